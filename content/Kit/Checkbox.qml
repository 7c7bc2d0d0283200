import QtQuick
import QtQuick.Layouts
import Tirvo

// A box to tick, with an optional text beside it.
Toggle {
    id: toggle

    property string iconOn: "check_box"
    property string iconOff: "check_box_outline_blank"
    readonly property Label textLabel: caption

    Layout.fillWidth: text !== ""
    implicitWidth: text === "" ? Theme.touch : caption.implicitWidth
    implicitHeight: Math.max(Theme.touch, caption.implicitHeight + Theme.gap)
    color: Theme.brand
    textColor: Theme.text
    opacity: !enabled ? Theme.disabledOpacity : pressed ? Theme.pressedOpacity : 1

    Icon {
        x: toggle.text === "" ? (toggle.width - width) / 2 : 0
        anchors.verticalCenter: parent.verticalCenter
        icon: toggle.isOn ? toggle.iconOn : toggle.iconOff
        color: toggle.isOn ? toggle.color : Theme.hint
    }
    Body {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        width: toggle.width
        leftPadding: Theme.icon + Theme.gap
        text: toggle.text
        color: toggle.textColor
    }
}
