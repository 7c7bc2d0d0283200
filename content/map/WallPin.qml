import QtQuick
import Tirvo
import Kit

// The pin of a wall, centred on its place.
Item {
    WallActivityPin {
        id: pin
        body: body; rootParent: scaled; pinEdge: rim; face: face
        liveBadge: live; livePulseEffect: pulse; landmarkPin: landmarkPin
    }
    WallPinFace {
        id: face
        disc: rim; friendIcon: avatar
        pinMode: [
            PinLook { icon: "fiber_manual_record"; iconColor: Theme.brand },
            PinLook { icon: "star"; color: Theme.warning },
            PinLook { icon: "whatshot"; color: Theme.danger; endColor: Theme.warning },
            PinLook {},
            PinLook { icon: "local_activity"; color: Theme.text; endColor: Theme.secondaryText },
            PinLook { icon: "forum"; color: Theme.brand; endColor: Qt.lighter(Theme.brand, 1.25) },
            PinLook { icon: "account_balance"; color: Theme.secondaryText },
            PinLook { icon: "videocam"; color: Theme.danger; endColor: Theme.accent },
            PinLook { icon: "place"; color: Theme.brand },
            PinLook { icon: "groups"; color: Theme.brand },
            PinLook { icon: "event"; color: Theme.brand }
        ]
    }

    Button {
        id: body
        visible: false
        anchors.centerIn: parent
        width: landmark.visible ? frame.size : Theme.touch
        height: width
        label: "Pin"
        target: pin; action: "OnPostsPressed"

        Item {
            id: scaled
            anchors.centerIn: parent

            // Undoes the pin's normal scale, so that what follows has its true size.
            Item {
                scale: (body.pressed ? 0.9 : 1) / 3

                Panel {
                    id: pulse
                    visible: false
                    anchors.centerIn: parent
                    width: 2 * rim.size
                    height: width
                    round: true
                    color: Theme.alpha(Theme.danger, 0.6)
                }
                PinFace {
                    id: rim
                    transform: Scale { origin.x: rim.size / 2; xScale: pin.flip }

                    Avatar { id: avatar; visible: false; anchors { fill: parent; margins: rim.thickness } }
                }
                Item {
                    id: landmark
                    visible: false

                    LandmarkPin { id: landmarkPin; body: scaled; pinRawImage: photo; landmarkCG: name; landmarkName: name }
                    PinRim {
                        id: frame
                        size: Theme.rowHeight + Theme.gap

                        Photo { id: photo; anchors { fill: parent; margins: frame.thickness } round: true; placeholder: "account_balance" }
                    }
                    PinLabel { id: name; x: -width / 2; y: frame.size / 2 - Theme.gap; opacity: 0 }
                }
                Badge { id: live; visible: false; x: -width / 2; y: -rim.size / 2 - height + Theme.step; text: "LIVE"; fill: Theme.danger }
            }
        }
    }
}
