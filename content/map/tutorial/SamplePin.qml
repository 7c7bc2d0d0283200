import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import ".."

// A pin with a few words under it, at an angle in degrees from the middle of a tutorial's picture.
Item {
    required property real angle
    property real distance: 2.75 * Theme.touch
    property alias icon: disc.icon
    property alias color: disc.color
    property alias text: words.text

    x: distance * Math.cos(angle * Math.PI / 180)
    y: -distance * Math.sin(angle * Math.PI / 180)

    PinRim {
        id: rim
        size: Theme.rowHeight

        IconDisc { id: disc; anchors.centerIn: parent; size: rim.size - 2 * rim.thickness; iconColor: Theme.white }
    }
    PinLabel { id: words; x: -width / 2; y: rim.size / 2 + Theme.step }
}
