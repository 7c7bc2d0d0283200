import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The row under a post: like, comment and share. Children stand at its right end.
RowLayout {
    id: row

    required property QtObject card
    default property alias extras: end.data
    property color color: Theme.secondaryText
    readonly property Picture likeLogo: like.picture
    readonly property Label likesCount: likes
    readonly property Label commentsCount: comments
    readonly property Button shareButton: share

    spacing: 0

    data: [
        IconButton { id: like; icon: "favorite_border"; label: "Like"; target: row.card; action: "OnPressedLike" },
        Tappable {
            implicitWidth: Math.max(likes.implicitWidth + Theme.gap, Theme.chipHeight)
            implicitHeight: Theme.touch
            label: "Likes"; target: row.card; action: "OnPressedLikesCount"

            Secondary { id: likes; anchors.verticalCenter: parent.verticalCenter; color: row.color }
        },
        IconButton {
            icon: "chat_bubble_outline"; iconColor: row.color
            label: "Comments"; target: row.card; action: "OnPressedComment"
        },
        Secondary { id: comments; Layout.fillWidth: false; Layout.minimumWidth: Theme.chipHeight; color: row.color },
        IconButton {
            id: share
            icon: "share"; iconColor: row.color; label: "Share"; target: row.card; action: "OnPressedShare"

            TrackEventOnButtonClick { eventID: "Share Clicked"; source: row.card }
        },
        Spacer {},
        RowLayout { id: end; Layout.fillWidth: false; spacing: Theme.step }
    ]
}
