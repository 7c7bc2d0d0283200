import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

TouchBlocker {
    anchors.fill: parent

    HomeTutorial {
        id: popup
        stretchHorizontalInLandscape: true
        maskFocus: spot; bubbleTransform: bubble; titleLabel: heading; textLabel: body
        bubbleXOffset: Theme.icon; bubbleYOffset: Theme.screenWidth / 2
        tutorialBubble: [
            TutorialBubbble {
                title: "Your menu"; text: "Your profile, friends and notifications are here."
                focusObjectName: "Menu button"; focusPosition: TutorialBubbble.NW; focusSize: spot.roomy
            },
            TutorialBubbble {
                title: "Leave your mark"; text: "Tap the plus to post at any spot on the map."
                focusObjectName: "Plus button"; focusPosition: TutorialBubbble.SE; focusSize: spot.roomy
            },
            TutorialBubbble { title: "Go exploring"; text: "Tap any pin to see what is happening there." }
        ]
    }

    Item {
        id: spot

        readonly property size roomy: Qt.size(2 * Theme.touch, 2 * Theme.touch)

        anchors.centerIn: parent

        // A ring so wide that it shades the whole screen but the focus.
        Rectangle {
            anchors { fill: parent; margins: -border.width }
            radius: width / 2
            color: Theme.clear
            border { width: 3 * Theme.screenWidth; color: Theme.scrim }
        }
    }
    Card {
        id: bubble
        anchors.centerIn: parent
        width: Theme.screenWidth - 2 * Theme.largeIcon
        padding: Theme.margin

        Title { id: heading }
        Body { id: body; bottomPadding: Theme.step; color: Theme.secondaryText }
        PrimaryButton { text: "Next"; target: popup; action: "OnPressNext" }
    }
}
