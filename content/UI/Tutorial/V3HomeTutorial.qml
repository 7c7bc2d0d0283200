import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../map/tutorial"

TouchBlocker {
    anchors.fill: parent

    V3HomeTutorial {
        id: popup
        backRect: card; fitContent: true; undraggable: true; stretchHorizontalInLandscape: true
        horizontalScrollSnap: pager; mapOverlays: [walls, posts, chats, communities]
    }

    TutorialScene {
        id: walls
        covered: card.height
        icon: "place"

        SamplePin { angle: 145; icon: "restaurant"; color: Theme.warning; text: "Best brunch" }
        SamplePin { angle: 40; icon: "event"; color: Theme.accent; text: "Jazz tonight" }
        SamplePin { angle: 285; icon: "landscape"; color: Theme.success; text: "Sunset spot" }
    }
    TutorialScene {
        id: posts
        covered: card.height
        icon: "add"
        color: Theme.accent

        SamplePin { angle: 115; icon: "photo_camera"; color: Theme.brand; text: "Photos" }
        SamplePin { angle: 5; icon: "videocam"; color: Theme.danger; text: "Live video" }
        SamplePin { angle: 230; icon: "lightbulb"; color: Theme.warning; text: "Local tips" }
    }
    TutorialScene {
        id: chats
        covered: card.height
        icon: "forum"
        color: Theme.success

        SamplePin { angle: 135; icon: "local_pizza"; color: Theme.warning; text: "Pizza at eight?" }
        SamplePin { angle: 315; icon: "directions_walk"; color: Theme.brand; text: "On my way!" }
    }
    TutorialScene {
        id: communities
        covered: card.height
        icon: "groups"
        color: Theme.warning

        SamplePin { angle: 65; icon: "directions_run"; color: Theme.brand; text: "Morning run" }
        SamplePin { angle: 175; icon: "menu_book"; color: Theme.accent; text: "Book club" }
        SamplePin { angle: 305; icon: "eco"; color: Theme.success; text: "Garden day" }
    }

    Item {
        id: card
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Theme.screenWidth
        height: column.y + column.height + Theme.gap

        Panel { anchors { fill: parent; bottomMargin: -radius } radius: Theme.sheetRadius; color: Theme.sheet }
        ColumnLayout {
            id: column
            y: 2 * Theme.margin
            width: parent.width
            spacing: Theme.step

            Pager {
                id: pager
                implicitHeight: 2.25 * Theme.touch

                TutorialPage { title: "Every place has a wall"; text: "Tap a pin, or any spot on the map, to see what people are sharing there." }
                TutorialPage { title: "Leave your mark"; text: "Tap the plus to post a photo, a video or a tip right where it happened." }
                TutorialPage { title: "Chat on the map"; text: "Pin a private chat to the place where you and your friends meet." }
                TutorialPage { title: "Find your people"; text: "Join communities near you, and never miss what they have planned." }
            }
            PageDots { Layout.bottomMargin: Theme.gap; count: pager.pageCount; current: pager.currentPage }
            PrimaryButton {
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.topMargin: Theme.gap
                text: pager.currentPage === pager.pageCount - 1 ? "Start exploring" : "Next"
                target: popup; action: "OnNextClicked"
            }
            PlainButton { Layout.fillWidth: true; text: "Skip"; textColor: Theme.secondaryText; target: popup; action: "OnSkipClicked" }
        }
    }
}
