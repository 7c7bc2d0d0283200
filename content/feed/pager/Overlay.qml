import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// What lies over a post in the feed. Its user declares the panel, which gets the parts named here, and may add rows.
Item {
    id: overlay

    required property QtObject panel
    // Whether it lies over a video, whose own controls take the strip under the block.
    property bool overVideo: false
    property alias badges: badges.data
    property alias rows: rows.data
    readonly property alias animator: animator
    readonly property alias links: links
    readonly property alias author: author
    readonly property alias disc: disc
    readonly property alias title: title
    readonly property alias words: words
    readonly property alias textBlock: textBlock
    readonly property alias readMore: readMore
    readonly property alias like: like
    readonly property alias likes: likes
    readonly property alias comments: comments
    readonly property alias details: details
    readonly property real actionIcon: 7 * Theme.step

    anchors.fill: parent

    V3FeedFrontPanelAnimationController { id: animator; animationTime: 0.25; animationEase: Easing.OutCubic }
    V3FeedAddressLinkHandler { id: links; titleText: title }

    Scrim { atTop: true; height: 2 * Theme.headerHeight; opacity: 0.6 }
    // Over a video it ends where the block does, and leaves the strip under the block to the video's own controls,
    // which would not read under it.
    Scrim {
        y: overlay.height - height - (overlay.overVideo ? Theme.touch : 0)
        height: details.height + (overlay.overVideo ? 4 : 5) * Theme.touch; endColor: Theme.alpha(Theme.black, 0.95)
        opacity: 1 - animator.minimization
    }
    Panel { anchors.fill: parent; visible: opacity > 0; opacity: animator.expansion; color: Theme.scrim }

    MediaButton {
        x: Theme.gap; y: Theme.margin
        rotation: -90 * animator.expansion
        icon: "arrow_back"; label: "Back"; target: overlay.panel; action: "OnBackClick"
    }
    MediaButton {
        x: parent.width - width - Theme.gap; y: Theme.margin
        icon: "more_horiz"; label: "More"; target: overlay.panel; action: "OnMoreClick"
    }
    MediaButton {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.icon }
        visible: opacity > 0; opacity: animator.minimization
        icon: "expand_less"; label: "Show details"; target: animator; action: "OnMaximizePostInfoClicked"
    }

    Item {
        id: block
        // A video's own controls lie under the block.
        y: overlay.height - Theme.touch - height + animator.minimization * (height + Theme.touch)
        width: parent.width
        height: Math.max(details.height + animator.expansion * like.parent.height, 3 * like.parent.height)
        visible: animator.minimization < 1

        Column {
            id: details
            x: Theme.margin
            y: block.height - height - animator.expansion * like.parent.height
            width: block.width - 2 * x - (1 - animator.expansion) * Theme.touch
            spacing: Theme.step

            ColumnLayout { id: badges; width: parent.width; spacing: Theme.step }
            Author { id: author; width: parent.width; dark: true; target: overlay.panel }
            RowLayout {
                width: parent.width
                spacing: Theme.gap

                IconDisc { id: disc; size: 6 * Theme.step; color: Theme.glass; iconColor: Theme.white }
                Strong {
                    id: title
                    topPadding: Theme.step; bottomPadding: Theme.step
                    maxLines: 3; color: Theme.white
                    font.pixelSize: Theme.secondarySize
                }
            }
            Column {
                id: textBlock
                width: parent.width

                ScrollView {
                    width: parent.width
                    height: Math.min(words.height, (4 + 16 * animator.expansion) * 1.3 * Theme.bodySize)
                    content: words

                    Body {
                        id: words; width: parent.width; maxLines: animator.expansion > 0 ? 0 : 3; color: Theme.white
                    }
                }
                Tappable {
                    id: readMore
                    visible: false
                    width: parent.width; height: (1 - animator.expansion) * (Theme.icon + Theme.step)
                    clip: true
                    target: overlay.panel; action: "OnReadMoreClicked"

                    Secondary { y: Theme.step; text: "Read more"; color: Theme.softWhite }
                }
            }
            ColumnLayout { id: rows; width: parent.width; spacing: 0 }
        }
        Action {
            place: 0
            LikeToggle { id: like; iconSize: overlay.actionIcon; textColor: Theme.white; target: overlay.panel }
            Tappable {
                y: like.height - Theme.gap; width: parent.width; height: parent.height - y
                label: "Likes"; target: overlay.panel; action: "OnLikesCountClick"
                Caption { id: likes; width: parent.width; centered: true; color: Theme.white }
            }
        }
        Action {
            place: 1
            IconButton {
                icon: "chat_bubble_outline"; iconSize: overlay.actionIcon; iconColor: Theme.white
                label: "Comments"; target: overlay.panel; action: "OnCommentsClick"
            }
            Caption {
                id: comments; y: Theme.touch - Theme.gap; width: parent.width; centered: true; color: Theme.white
            }
        }
        Action {
            place: 2
            IconButton {
                icon: "share"; iconSize: overlay.actionIcon; iconColor: Theme.white
                label: "Share"; target: overlay.panel; action: "OnShareClick"

                TrackEventOnButtonClick { eventID: "Share Clicked"; source: overlay.panel }
            }
        }
    }

    // One of three buttons that stand in a column on the right, and in a row under the expanded text.
    component Action: Item {
        required property int place
        readonly property real columnX: parent.width - width - Theme.gap
        readonly property real rowX: parent.width * (place + 1) / 4 - width / 2

        x: columnX + animator.expansion * (rowX - columnX)
        y: parent.height - height * (1 + (2 - place) * (1 - animator.expansion))
        width: Theme.touch
        height: Theme.touch + Theme.margin
    }
}
