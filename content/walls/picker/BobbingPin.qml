import QtQuick
import Tirvo
import Kit

// The drop screen's pin. It has no size: its position is the point that it marks.
Item {
    readonly property DropPin controller: pin

    x: parent.width / 2
    y: parent.height * 0.3

    DropPin { id: pin; pinTransform: body; pinPointTransform: pulse; pinGradient: head; pinCategoryImage: head.picture }
    Panel { id: pulse; anchors.centerIn: parent; width: Theme.icon; height: width; round: true; color: head.color }
    Panel { anchors.centerIn: parent; width: Theme.gap; height: width; round: true; color: Theme.text }
    Item {
        id: body

        Panel { x: -width / 2; y: -height - Theme.step; width: Theme.step; height: Theme.icon; round: true; color: Theme.text }
        IconDisc {
            id: head
            x: -width / 2; y: -height - Theme.icon
            size: Theme.rowHeight
            icon: "forum"; color: Theme.accent; iconColor: Theme.white
            borderWidth: 3 * Theme.hairline; borderColor: Theme.white

            Shadow { radius: head.width / 2 }
        }
    }
}
