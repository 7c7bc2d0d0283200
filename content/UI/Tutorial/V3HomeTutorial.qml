import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../map/tutorial"

Dialog {
    id: sheet

    readonly property bool isLastPage: pager.currentPage === pager.pageCount - 1

    undraggable: true
    padding: 0
    topPadding: 2 * Theme.margin
    components: V3HomeTutorial { id: popup; horizontalScrollSnap: pager; mapOverlays: [walls, posts, chats, communities] }
    footer: [
        PrimaryButton { text: sheet.isLastPage ? "Start exploring" : "Next"; target: popup; action: "OnNextClicked" },
        PlainButton { Layout.fillWidth: true; text: "Skip"; textColor: Theme.secondaryText; target: popup; action: "OnSkipClicked" }
    ]
    overlay: Item {
        anchors.bottom: parent.top
        width: parent.width
        height: sheet.height - parent.height

        TutorialScene {
            id: walls
            icon: "place"

            SamplePin { angle: 145; icon: "restaurant"; color: Theme.warning; text: "Best brunch" }
            SamplePin { angle: 40; icon: "event"; color: Theme.accent; text: "Jazz tonight" }
            SamplePin { angle: 285; icon: "landscape"; color: Theme.success; text: "Sunset spot" }
        }
        TutorialScene {
            id: posts
            icon: "add"
            color: Theme.accent

            SamplePin { angle: 115; icon: "photo_camera"; color: Theme.brand; text: "Photos" }
            SamplePin { angle: 5; icon: "videocam"; color: Theme.danger; text: "Live video" }
            SamplePin { angle: 230; icon: "lightbulb"; color: Theme.warning; text: "Local tips" }
        }
        TutorialScene {
            id: chats
            icon: "forum"
            color: Theme.success

            SamplePin { angle: 135; icon: "local_pizza"; color: Theme.warning; text: "Pizza at eight?" }
            SamplePin { angle: 315; icon: "directions_walk"; color: Theme.brand; text: "On my way!" }
        }
        TutorialScene {
            id: communities
            icon: "groups"
            color: Theme.warning

            SamplePin { angle: 65; icon: "directions_run"; color: Theme.brand; text: "Morning run" }
            SamplePin { angle: 175; icon: "menu_book"; color: Theme.accent; text: "Book club" }
            SamplePin { angle: 305; icon: "eco"; color: Theme.success; text: "Garden day" }
        }
    }

    Pager {
        id: pager
        implicitHeight: 2.25 * Theme.touch

        TutorialPage { title: "Every place has a wall"; text: "Tap a pin, or any spot on the map, to see what people are sharing there." }
        TutorialPage { title: "Leave your mark"; text: "Tap the plus to post a photo, a video or a tip right where it happened." }
        TutorialPage { title: "Chat on the map"; text: "Pin a private chat to the place where you and your friends meet." }
        TutorialPage { title: "Find your people"; text: "Join communities near you, and never miss what they have planned." }
    }
    PageDots { Layout.bottomMargin: Theme.gap; count: pager.pageCount; current: pager.currentPage }
}
