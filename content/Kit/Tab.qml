import QtQuick
import QtQuick.Layouts
import Tirvo

// One of a `TabBar`, underlined while it is on; its `controller` goes into the bar's `tabs`, whose colours it takes.
Toggle {
    id: tab

    property alias isDefault: selection.isDefault
    property alias panel: selection.tabPanel
    readonly property SingleTabController controller: selection
    readonly property Label textLabel: face.textLabel

    Layout.fillWidth: true
    implicitWidth: face.implicitWidth
    implicitHeight: Theme.touch

    SingleTabController { id: selection; objectsToEnable: [mark]; objectsToColor: [face.textLabel, face.picture, mark] }
    ButtonFace {
        id: face
        button: tab
        height: tab.height
        padding: Theme.gap
        textSize: Theme.secondarySize
        color: Theme.clear
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.hairline; color: Theme.line }
    Rectangle { id: mark; anchors.bottom: parent.bottom; width: parent.width; height: 2 * Theme.hairline }
}
