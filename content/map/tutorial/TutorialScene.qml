import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import ".."

// The picture of one page of the tutorial: a large pin on rings, with its children placed around it.
Item {
    id: scene

    property alias icon: disc.icon
    property color color: Theme.brand

    anchors.centerIn: parent
    opacity: 0

    Repeater {
        model: [7, 5.25, 3.5]

        Panel {
            required property real modelData

            anchors.centerIn: parent
            width: modelData * Theme.touch
            height: width
            round: true
            color: Theme.alpha(scene.color, 0.22)
        }
    }
    PinRim {
        size: 2.25 * Theme.touch

        IconDisc { id: disc; anchors.centerIn: parent; size: parent.size - Theme.wideGap; color: scene.color; iconColor: Theme.white }
    }
}
