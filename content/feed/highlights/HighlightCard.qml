import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../posts/attachments"
import "../../walls/comments"
import "../../posts"

// A page of the highlight pager.
Item {
    id: root

    readonly property bool expanded: card.state === 1
    readonly property bool minimized: card.state === -1

    HighlightPostItem {
        id: card
        likeRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        dislikeRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        hashtagDataRequest: Api.path("/v{version}/Search/Hashtags")
        authorThePost: author; text: body; carousel: carousel; postDateBuilding: place; collapsedAttachmentsCounterText: counter
        bottomLikePostsPanel: actions; likeLogo: actions.likeLogo; likesCount: actions.likesCount; commentsCount: actions.commentsCount
        likeColor: Theme.accent; plainLikeColor: Theme.secondaryText
        titleLabel: title; preheaderLayer: title; normalHeader: heading
        mainPanel: main; commentsContent: box.column; wallComments: box.controller
    }

    RowLayout {
        id: header
        x: Theme.step; y: Theme.step; width: parent.width - 2 * x
        spacing: 0

        IconButton {
            icon: root.minimized ? "expand_less" : "arrow_back"
            label: "Back"; target: card; action: "OnPressBack"
        }
        Title { id: heading; text: "Highlights" }
        Title { id: title; maxLines: 1 }
        IconButton { visible: root.minimized; icon: "close"; label: "Exit"; target: card; action: "OnPressExit" }
        IconButton {
            visible: !root.minimized
            icon: "more_horiz"; iconColor: Theme.secondaryText
            label: "Post options"; target: card; action: "OnPressedOpenPostProperties"
        }
    }
    CommentBox {
        id: box
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        opacity: root.minimized ? 0 : 1
        enabled: !root.minimized
        folded: !root.expanded
    }

    // Unless expanded it fills the box, which keeps the comments below it out of view.
    Item {
        id: main
        implicitWidth: root.width
        implicitHeight: post.height

        ColumnLayout {
            id: post
            width: root.width
            height: root.expanded ? implicitHeight : box.height
            spacing: Theme.step

            Strong {
                id: author
                leftPadding: Theme.margin; rightPadding: Theme.margin; maxLines: 1

                Tappable { anchors.fill: parent; label: "Author"; target: card; action: "OnPressedOpenUserProfile" }
            }
            Caption {
                id: place
                leftPadding: Theme.margin; rightPadding: Theme.margin; maxLines: 1; color: Theme.link

                Tappable { anchors.fill: parent; label: "Place"; target: card; action: "OnPressWallAddress" }
            }
            Body {
                id: body
                Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin
                maxLines: root.expanded ? 0 : carousel.visible ? 2 : 6
                target: card; action: "OnPressHyperlink"
            }
            Carousel {
                id: carousel
                Layout.fillWidth: true; Layout.fillHeight: !root.expanded
                Layout.leftMargin: root.expanded ? 0 : Theme.margin; Layout.rightMargin: Layout.leftMargin
                implicitHeight: root.expanded ? root.width : 0
                crop: true
                dots.opacity: root.expanded ? 1 : 0
                counter.visible: root.expanded

                Button { anchors.fill: parent; visible: !root.expanded; label: "Preview"; target: card; action: "OnPressImageOverride" }
                Badge {
                    id: counter
                    anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                    visible: !root.expanded && carousel.pager.pageCount > 1
                    fill: Theme.glass
                }
            }
            Item { Layout.fillHeight: true; visible: !carousel.visible }
            PostActions {
                id: actions
                Layout.fillHeight: false; Layout.leftMargin: Theme.step; Layout.rightMargin: Theme.gap
                card: card

                PlainButton { visible: body.visible && body.truncated; small: true; text: "more"; target: card; action: "OnPressedComment" }
            }
        }
    }
}
