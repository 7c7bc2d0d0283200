import QtQuick
import QtQuick.Layouts
import Tirvo

// Stands in for a list while it loads: rows with an avatar and two lines, and for cards a picture too.
Item {
    id: skeleton

    property int count: 6
    property bool cards: false
    property real padding: 0

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: rows.implicitHeight
    clip: height < implicitHeight

    Column {
        id: rows
        x: skeleton.padding
        width: skeleton.width - 2 * skeleton.padding

        Repeater {
            model: skeleton.count

            Item {
                required property int index
                readonly property real indent: Theme.touch + Theme.wideGap

                width: rows.width
                height: picture.y + (skeleton.cards ? picture.height + Theme.gap : 0)

                Bone { y: Theme.gap; width: Theme.touch; height: width; round: true }
                Bone { x: parent.indent; y: Theme.wideGap; width: rows.width * (0.35 + parent.index % 3 * 0.1) }
                Bone { x: parent.indent; y: 8 * Theme.step; width: rows.width * (0.7 - parent.index % 2 * 0.15) }
                Bone {
                    id: picture
                    visible: skeleton.cards
                    y: Theme.touch + 2 * Theme.gap
                    width: rows.width
                    height: width / 2
                    radius: Theme.cardRadius
                }
            }
        }
    }
}
