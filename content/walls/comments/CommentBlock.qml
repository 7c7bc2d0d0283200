import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A comment with its replies, or one reply.
Column {
    width: parent ? parent.width : 0

    WallPopupCommentBlock {
        id: block
        likeRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        dislikeRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        profileImage: avatar; author: name; text: words; postTime: age; attachments: media; highlight: glow
        deleteButton: remove; likeToggle: like; likesCountText: likes; repliesRoot: replies
    }
    Item {
        width: parent.width
        height: row.implicitHeight + Theme.gap

        Panel { id: glow; anchors.fill: parent; visible: false; color: Theme.brandSoft }
        RowLayout {
            id: row

            x: Theme.margin + (block.itsReply ? Theme.touch : 0); y: Theme.gap
            width: parent.width - x - Theme.gap
            spacing: Theme.gap

            Tappable {
                Layout.alignment: Qt.AlignTop
                implicitWidth: avatar.size; implicitHeight: avatar.size
                label: "Author"; target: block; action: "OnPressUserProfile"

                Avatar { id: avatar; size: block.itsReply ? Theme.chipHeight - Theme.step : Theme.touch - Theme.gap }
            }
            ColumnLayout {
                spacing: Theme.step / 2

                Secondary { id: name; maxLines: 1; horizontalAlignment: Text.AlignLeft; color: Theme.text; font.weight: Font.DemiBold }
                Body { id: words; target: block; action: "OnClickHyperlink" }
                AttachmentRow { id: media; Layout.fillWidth: true; implicitHeight: 3 * Theme.touch; spacing: Theme.step }
                // The age takes what the others leave, so that the likes and "Reply" stand in one column on every row.
                RowLayout {
                    spacing: Theme.gap

                    Caption { id: age; maxLines: 1 }
                    Tappable {
                        implicitWidth: Theme.touch; implicitHeight: Theme.chipHeight
                        label: "Comment likes"; target: block; action: "OnLikesCountClick"

                        RowLayout {
                            anchors.centerIn: parent
                            spacing: Theme.step / 2

                            Icon { icon: "favorite"; size: Theme.captionSize; color: Theme.hint }
                            Caption { id: likes; text: "0" }
                        }
                    }
                    Item {
                        implicitWidth: Theme.touch; implicitHeight: Theme.chipHeight

                        Tappable {
                            anchors.fill: parent
                            visible: !block.itsReply
                            target: block; action: "OnWriteReply"

                            Caption { anchors.centerIn: parent; text: "Reply"; color: Theme.link; font.weight: Font.DemiBold }
                        }
                    }
                }
            }
            Toggle {
                id: like
                Layout.alignment: Qt.AlignTop
                implicitWidth: Theme.touch; implicitHeight: Theme.touch
                label: "Like comment"; target: block; action: "OnLikeClick"

                Icon {
                    anchors.centerIn: parent
                    size: Theme.smallIcon
                    icon: like.isOn ? "favorite" : "favorite_border"
                    color: like.isOn ? Theme.accent : Theme.secondaryText
                }
            }
            IconButton {
                id: remove
                Layout.alignment: Qt.AlignTop
                icon: "delete_outline"; iconSize: Theme.smallIcon; iconColor: Theme.secondaryText
                label: "Delete comment"; target: block; action: "OnPressedDelete"
            }
        }
    }
    Column { id: replies; width: parent.width }
}
