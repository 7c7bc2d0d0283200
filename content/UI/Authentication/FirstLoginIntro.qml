import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../accounts"

Item {
    component Slide: ColumnLayout {
        property alias title: headline.text
        property alias text: details.text

        spacing: Theme.gap

        Spacer { Layout.fillHeight: true }
        Headline { id: headline; centered: true }
        Body {
            id: details
            Layout.preferredHeight: 3 * Theme.touch
            leftPadding: 2 * Theme.margin; rightPadding: 2 * Theme.margin
            centered: true; color: Theme.secondaryText
        }
    }

    anchors.fill: parent

    StateFirstLoginIntro {
        id: step
        videoFrame: first; videoFrame2: second; pager: pager
        videos: [places.videos, posts.videos, chats.videos]
    }
    IntroClips { id: places; name: "places" }
    IntroClips { id: posts; name: "posts" }
    IntroClips { id: chats; name: "chats" }
    VideoDisplay {
        id: first
        anchors { centerIn: parent; verticalCenterOffset: -2 * Theme.touch }
        width: 6 * Theme.touch; height: width; round: true
    }
    VideoDisplay { id: second; anchors.fill: first; round: true }
    ColumnLayout {
        anchors { fill: parent; topMargin: Theme.wideGap; bottomMargin: Theme.margin }
        spacing: Theme.margin

        PlainButton {
            Layout.alignment: Qt.AlignRight; Layout.rightMargin: Theme.gap
            text: "Skip"
            target: step; action: "OnPressedSkip"
        }
        Pager {
            id: pager

            Layout.fillHeight: true

            Slide { title: "Every place has a wall"; text: "Tap a pin to see what people share there." }
            Slide { title: "Leave your mark"; text: "Post photos, videos and tips right where you are." }
            Slide { title: "Meet on the map"; text: "Chat with friends and join the communities around you." }
        }
        PageDots { Layout.alignment: Qt.AlignHCenter; count: pager.pageCount; current: pager.currentPage }
        PrimaryButton {
            Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin
            text: "Get started"; target: step; action: "OnPressedSkip"
        }
    }
}
