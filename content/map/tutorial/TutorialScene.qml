import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import ".."

// The picture of one page of the tutorial: a wash of colour over the map, and a large pin with others around it.
Item {
    id: scene

    default property alias pins: middle.data
    // The height at the bottom that the tutorial's card covers.
    required property real covered
    property alias icon: glyph.icon
    property color color: Theme.brand

    anchors.fill: parent
    opacity: 0

    data: [
        Panel {
            anchors.fill: parent
            color: Theme.alpha(scene.color, 0.9)
            endColor: Theme.alpha(scene.color, 0.62)
        },
        Item {
            id: middle
            x: scene.width / 2
            y: (scene.height - scene.covered) / 2

            Repeater {
                model: [7.25, 5.5, 3.75]

                Panel {
                    required property real modelData

                    anchors.centerIn: middle
                    width: modelData * Theme.touch
                    height: width
                    round: true
                    color: Theme.alpha(Theme.white, 0.16)
                }
            }
            PinRim {
                size: 2.25 * Theme.touch

                Icon { id: glyph; anchors.centerIn: parent; size: parent.size * 0.56; color: scene.color }
            }
        }
    ]
}
