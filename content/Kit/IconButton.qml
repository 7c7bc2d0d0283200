import QtQuick
import Tirvo

// A button that is only an icon; give it a `label`.
Button {
    id: button

    property real size: Theme.touch
    property alias iconSize: glyph.size
    property alias iconColor: button.textColor
    property alias solid: disc.solid
    readonly property Picture picture: glyph
    readonly property Panel background: disc

    implicitWidth: size
    implicitHeight: size
    textColor: Theme.text
    opacity: enabled ? 1 : Theme.disabledOpacity

    Panel { id: disc; anchors.fill: parent; round: true; color: button.color }
    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.pressed; visible: button.pressed }
    Icon {
        id: glyph
        anchors.centerIn: parent
        icon: button.icon
        color: button.textColor
        opacity: button.pressed ? Theme.pressedOpacity : 1
    }
}
