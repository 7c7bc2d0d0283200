import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../posts/attachments"
import "../pager"

// A post on the page of a place or a community.
Item {
    V3LocationWallPost { controls: controls; carousel: carousel; locationTextItem: textPage }
    PostControls {
        id: controls
        likeRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        dislikeRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        profileIcon: author.avatar; userName: author.name; postDateLabel: author.age
        likeToggle: like; likesCount: likes.textLabel; repliesCount: comments.textLabel
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillHeight: false
            Layout.margins: Theme.gap
            Layout.leftMargin: Theme.margin
            spacing: 0

            Author { id: author; target: controls }
            IconButton { icon: "more_horiz"; label: "More"; target: controls; action: "OnMoreClick" }
        }
        Carousel {
            id: carousel
            Layout.fillWidth: true
            Layout.fillHeight: true
            crop: true
            dots.offColor: Theme.disabled

            Panel {
                color: Theme.brandSoft

                V3LocationWallPostTextItem { id: textPage; text: words }
                Title {
                    id: words
                    anchors.centerIn: parent
                    width: parent.width - 4 * Theme.margin
                    centered: true; maxLines: 8; minimumSize: Theme.secondarySize
                    font.weight: Font.Medium
                }
            }
        }
        RowLayout {
            Layout.fillHeight: false
            Layout.leftMargin: Theme.step
            spacing: 0

            LikeToggle { id: like; target: controls }
            Count { id: likes; label: "Likes"; target: controls; action: "OnLikesCountClick" }
            IconButton { icon: "chat_bubble_outline"; label: "Comments"; target: controls; action: "OnCommentsClick" }
            Count { id: comments; target: controls; action: "OnCommentsClick" }
            Spacer {}
        }
        Panel { Layout.fillWidth: true; implicitHeight: Theme.step; color: Theme.ground }
    }

    component Count: Tappable {
        readonly property Label textLabel: number

        implicitWidth: Math.max(number.implicitWidth, Theme.icon)
        implicitHeight: Theme.touch
        Secondary { id: number; anchors.verticalCenter: parent.verticalCenter; color: Theme.text }
    }
}
