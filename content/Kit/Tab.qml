import QtQuick
import QtQuick.Layouts
import Tirvo

// One of a row of tabs, underlined while it is on.
Toggle {
    id: tab

    readonly property Label textLabel: face.textLabel

    Layout.fillWidth: true
    implicitWidth: face.implicitWidth
    implicitHeight: Theme.touch
    color: Theme.brand
    textColor: Theme.secondaryText

    ButtonFace {
        id: face
        button: tab
        height: tab.height
        padding: Theme.gap
        textSize: Theme.secondarySize
        color: Theme.clear
        textColor: tab.isOn ? tab.color : tab.textColor
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: tab.isOn ? 2 * Theme.hairline : Theme.hairline
        color: tab.isOn ? tab.color : Theme.line
    }
}
