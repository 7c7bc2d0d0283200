import QtQuick
import Tirvo
import Kit

// The pin of a wall, centred on its place. What few walls show (a friend's face, the live pulse and badge, a
// landmark) is made when a wall first needs it, so that a pin is its disc and little more.
Item {
    WallActivityPin {
        id: pin
        body: body; rootParent: scaled; pinEdge: rim; face: face; parts: parts
        livePulseTemplate: Component {
            Panel {
                objectName: "_live_pulse_"
                z: -1
                anchors.centerIn: parent
                width: 2 * rim.size
                height: width
                round: true
                color: Theme.alpha(Theme.danger, 0.6)
            }
        }
        liveBadgeTemplate: Component {
            Badge { z: 2; x: -width / 2; y: -rim.size / 2 - height + Theme.step; text: "LIVE"; fill: Theme.danger }
        }
        landmarkTemplate: Component {
            Item {
                id: landmark
                z: 1
                visible: false

                LandmarkPin { body: scaled; pinRawImage: photo; landmarkCG: name; landmarkName: name }
                // A landmark is tapped on its picture, which is larger than a disc.
                Binding { target: body; property: "width"; value: frame.size; when: landmark.visible }
                PinRim {
                    id: frame
                    size: Theme.rowHeight + Theme.gap

                    Photo { id: photo; anchors { fill: parent; margins: frame.thickness } round: true; placeholder: "account_balance" }
                }
                // Placed across by the pin, which keeps it inside the map.
                PinLabel { id: name; y: frame.size / 2 - Theme.gap; opacity: 0 }
            }
        }
    }
    WallPinFace {
        id: face
        disc: rim
        friendIconTemplate: Component { Avatar { anchors { fill: parent; margins: rim.thickness } } }
    }

    Button {
        id: body
        visible: false
        anchors.centerIn: parent
        width: Theme.touch
        height: width
        label: "Pin"
        target: pin; action: "OnPostsPressed"

        Item {
            id: scaled
            anchors.centerIn: parent

            // Undoes the pin's normal scale, so that what follows has its true size.
            Item {
                id: parts
                scale: (body.pressed ? 0.9 : 1) / 3

                PinFace {
                    id: rim
                    transform: Scale { origin.x: rim.size / 2; xScale: pin.flip }
                }
            }
        }
    }
}
