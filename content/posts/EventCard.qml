import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "attachments"

// An event in a list of posts.
Item {
    id: root

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight

    IntegrationPostItem {
        id: card
        likeRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        dislikeRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        hashtagDataRequest: Api.path("/v{version}/Search/Hashtags")
        activeEventSprite: "event"; retiredEventSprite: "event_busy"; eventActionSprite: "confirmation_number"
        activeTitleColor: Theme.brand; retiredTitleColor: Theme.secondaryText
        likeColor: Theme.accent; plainLikeColor: Theme.secondaryText
        authorThePost: title; postDate: date; text: details; carousel: pictures; wallDownLine: line; pulsar: glow
        integrationIcon: disc.picture; integrationLinkButton: book
        bottomLikePostsPanel: actions; likeLogo: actions.likeLogo
        likesCount: actions.likesCount; commentsCount: actions.commentsCount
    }
    Panel { id: glow; anchors.fill: parent; visible: false; color: Theme.brandSoft }
    ColumnLayout {
        id: column

        width: parent.width
        spacing: Theme.gap

        RowLayout {
            Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin; Layout.topMargin: Theme.gap
            spacing: Theme.gap

            IconDisc { id: disc; icon: "event"; color: Theme.alpha(title.color, 0.12); iconColor: title.color }
            ColumnLayout {
                spacing: Theme.step / 2

                Strong { id: title; maxLines: 2 }
                Caption { id: date; maxLines: 1 }
            }
        }
        Body { id: details; leftPadding: Theme.margin; rightPadding: Theme.margin; target: card; action: "OnPressHyperlink" }
        Carousel { id: pictures; Layout.fillWidth: true; implicitHeight: root.width / card.imageAspectRatio; crop: true }
        ColumnLayout {
            spacing: Theme.step

            PostActions {
                id: actions
                Layout.leftMargin: Theme.step; Layout.rightMargin: Theme.margin
                card: card

                TonalButton { id: book; small: true; target: card; action: "OnExternalLinkClicked" }
            }
            Panel { id: line; Layout.fillWidth: true; implicitHeight: Theme.step; color: Theme.ground }
        }
    }
}
