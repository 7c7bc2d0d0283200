import QtQuick
import Tirvo
import Kit

// The user's own position.
Item {
    UserLocationPin {
        id: pin
        body: body; rootParent: body; pinRawImage: avatar
        noticeText: notice; noticeObj: notice; cameraObj: camera
        locationRadiusObj: accuracy; locationPulseTr: pulse
        noLocationImage: "location_disabled"
    }

    Item {
        id: body
        visible: false

        // Its scale is the accuracy in metres; the ring grows with that, but never too small to see or beyond the screen.
        Item {
            id: accuracy
            visible: false

            Panel {
                anchors.centerIn: parent
                width: Math.min(2.5 * Theme.touch + accuracy.scale * Theme.step, Theme.screenWidth)
                height: width
                scale: 1 / accuracy.scale
                round: true
                color: Theme.alpha(Theme.brand, 0.1)
                borderWidth: Theme.hairline
                borderColor: Theme.alpha(Theme.brand, 0.4)

                Panel { id: pulse; anchors.fill: parent; round: true; color: Theme.alpha(Theme.brand, 0.2) }
            }
        }
        Panel {
            anchors.centerIn: parent
            width: Theme.touch + Theme.icon
            height: width
            round: true
            color: Theme.alpha(Theme.brand, 0.2)
        }
        Button {
            anchors.centerIn: parent
            width: Theme.touch
            height: width
            label: "Your position"
            target: pin; action: "OnPressPin"

            PinRim {
                id: rim

                Panel { anchors { fill: parent; margins: rim.thickness } round: true; color: Theme.brand }
                Avatar {
                    id: avatar
                    anchors { fill: parent; margins: rim.thickness + Theme.step / 2 }
                    placeholderColor: Theme.brand
                    placeholderTint: Theme.white
                }
            }
        }
        // Placed across by the pin, which keeps it inside the map.
        PinLabel {
            id: notice
            visible: false
            y: -height - Theme.chipHeight
            transformOrigin: Item.Bottom
            font.pixelSize: Theme.secondarySize
        }
        RoundButton {
            id: camera
            visible: false
            x: Theme.chipHeight
            y: -height / 2
            size: Theme.touch
            transformOrigin: Item.Left
            icon: "photo_camera"
            iconColor: Theme.brand
            label: "Post a photo here"
            target: pin; action: "OnPressCamera"
        }
    }
}
