import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "attachments"

// A post in a list.
Item {
    id: root

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight

    WallPostItem {
        id: card
        likeRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        dislikeRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        hashtagDataRequest: Api.path("/v{version}/Search/Hashtags")
        authorThePost: author; text: body; carousel: carousel; wallDownLine: line; pulsar: pulsar
        bottomLikePostsPanel: actions; likeLogo: actions.likeLogo; shareButton: actions.shareButton
        likesCount: actions.likesCount; commentsCount: actions.commentsCount
        likeColor: Theme.accent; plainLikeColor: Theme.secondaryText
        postUserProfileImage: avatar; postBuildingLabel: place; postDateLabel: age; goThereButton: goThere
        tagProfileImage: ring; tagTitleImage: tag.background; tagTitleText: tag
        sharingReminderBlock: ToolTip { y: atTop ? actions.y + actions.height : 0; width: root.width; height: actions.y }
    }
    Panel { id: pulsar; anchors.fill: parent; visible: false; color: Theme.brandSoft }
    ColumnLayout {
        id: column

        width: parent.width
        spacing: 0

        RowLayout {
            Layout.margins: Theme.gap
            Layout.leftMargin: Theme.margin
            spacing: Theme.gap

            Tappable {
                implicitWidth: Theme.touch; implicitHeight: Theme.touch
                label: "Author"; target: card; action: "OnPressedOpenUserProfile"

                Panel { id: ring; anchors.fill: parent; round: true }
                Avatar { id: avatar; anchors.centerIn: parent; size: Theme.largeIcon }
            }
            ColumnLayout {
                spacing: Theme.step / 2

                Strong { id: author; maxLines: 1; horizontalAlignment: Text.AlignLeft }
                RowLayout {
                    spacing: Theme.step

                    RowLayout {
                        Layout.fillWidth: false
                        spacing: Theme.step

                        Caption { id: place; Layout.maximumWidth: root.width * 0.38; maxLines: 1; color: Theme.link }
                        Caption { Layout.fillWidth: false; text: "·" }
                    }
                    Caption { id: age; maxLines: 1 }
                }
            }
            Badge { id: tag; visible: text !== "" && ring.visible }
            IconButton {
                icon: "more_horiz"; iconColor: Theme.secondaryText
                label: "Post options"; target: card; action: "OnPressedOpenPostProperties"
            }
        }
        Body {
            id: body
            Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin
            Layout.bottomMargin: carousel.visible ? Theme.gap : 0
            target: card; action: "OnPressHyperlink"
        }
        Carousel { id: carousel; Layout.fillWidth: true; implicitHeight: root.width * 0.75; crop: true }
        PostActions {
            id: actions
            Layout.leftMargin: Theme.step; Layout.rightMargin: Theme.gap
            card: card

            PlainButton {
                id: goThere
                small: true; icon: "near_me"; text: "Take Me There"; target: card; action: "OnPressedGoThere"

                TrackEventOnButtonClick { eventID: "Take Me There"; source: card }
            }
        }
        Panel { id: line; Layout.fillWidth: true; implicitHeight: Theme.step; color: Theme.ground }
    }
}
