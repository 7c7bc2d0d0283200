import QtQuick
import Tirvo

// The pill with an icon and a text that buttons and chips show.
Panel {
    id: face

    required property Button button
    property color textColor: button.textColor
    property int textSize: Theme.bodySize
    property real iconSize: Theme.smallIcon + Theme.step / 2
    property real padding: Theme.margin
    readonly property Label textLabel: caption
    readonly property Picture picture: glyph
    readonly property real iconRoom: button.icon === "" ? 0 : iconSize + (caption.text === "" ? 0 : Theme.step)

    implicitWidth: iconRoom + caption.implicitWidth + 2 * padding
    anchors.verticalCenter: parent.verticalCenter
    width: parent.width
    round: true
    color: button.color
    opacity: button.pressed || !button.enabled ? Theme.pressedOpacity : 1

    Icon {
        id: glyph
        x: caption.x - face.iconRoom
        anchors.verticalCenter: parent.verticalCenter
        size: face.iconSize
        icon: face.button.icon
        color: face.textColor
    }
    Strong {
        id: caption
        x: (face.width - width + face.iconRoom) / 2
        width: Math.min(implicitWidth, face.width - face.iconRoom - face.padding)
        anchors.verticalCenter: parent.verticalCenter
        maxLines: 1
        text: face.button.text
        color: face.textColor
        font.pixelSize: face.textSize
    }
}
