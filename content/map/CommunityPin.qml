import QtQuick
import Tirvo
import Kit

// The home of a community that the user runs: a drop in its colour that stands above the pin of its wall.
Item {
    UserCommunityPin { id: pin; body: body; rootParent: body; pinRawImage: photo; borderImage: border }

    Item {
        id: body
        y: -Theme.margin

        Rectangle {
            x: -width / 2
            y: -Theme.icon
            width: Theme.margin + Theme.step / 2
            height: width
            radius: Theme.step / 2
            rotation: 45
            antialiasing: true
            color: border.color
        }
        Button {
            x: -width / 2
            y: -height - 1.5 * Theme.step
            width: Theme.buttonHeight
            height: width
            label: "Your community"
            target: pin; action: "OnPressCommunityPin"

            PinRim {
                id: border
                size: parent.width

                Panel { anchors { fill: parent; margins: border.thickness } round: true }
                Photo { id: photo; anchors { fill: parent; margins: border.thickness + Theme.step / 2 } round: true; placeholder: "groups" }
            }
        }
    }
}
