import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../autocomplete"
import "../composer"

// The comments of a post above the panel for writing one.
ColumnLayout {
    id: box

    // Stays at the head of `column`, without the panel for writing.
    property bool folded: false
    readonly property WallComments controller: comments
    readonly property alias column: scroll.column

    spacing: 0

    WallComments {
        id: comments
        getRepliesRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Replies")
        sendPostRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Replies")
        deletePostRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}")
        scrollView: scroll; replyRoot: blocks; commentOrReplyBlockTemplate: CommentBlock {}
        totalComments: total; emptyState: empty; inputPanel: writer
    }
    ScrollColumn {
        id: scroll

        implicitHeight: 0
        scrollable: !box.folded
        sidePadding: 0; topPadding: 0; spacing: 0

        TouchKeyboardHideOnDrag { scrollRect: scroll }
        Secondary { id: total; leftPadding: Theme.margin; bottomPadding: Theme.gap; font.weight: Font.DemiBold }
        Divider {}
        Column { id: blocks; Layout.preferredWidth: scroll.width }
        EmptyState { id: empty; Layout.topMargin: Theme.margin; visible: false; icon: "chat_bubble_outline"; text: "No comments yet." }
    }
    ColumnLayout {
        Layout.fillHeight: false
        visible: !box.folded
        spacing: Theme.step

        CommentInput {
            id: writer
            enterUserCommentInputField: input; mentionSearchAssist: mentions.assist; attachmentRoot: picked
            replyCancelLayer: replyBar; replyingToText: replyingTo; spaceAboveInputField: keyboardRoom
        }
        MentionAssist { id: mentions; Layout.leftMargin: Theme.gap; Layout.rightMargin: Theme.gap }
        Divider {}
        RowLayout {
            id: replyBar

            Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.gap
            visible: false
            spacing: Theme.gap

            Secondary { id: replyingTo; maxLines: 1 }
            IconButton { icon: "close"; iconSize: Theme.smallIcon; label: "Cancel reply"; target: writer; action: "OnPressedCancelReply" }
        }
        AttachmentRow {
            id: picked
            Layout.fillWidth: true; Layout.leftMargin: Theme.gap; Layout.rightMargin: Theme.gap
            implicitHeight: 400 - Theme.step
            spacing: Theme.step
        }
        RowLayout {
            Layout.margins: Theme.step; Layout.rightMargin: Theme.gap
            spacing: 0

            IconButton { icon: "photo_camera"; iconColor: Theme.brand; label: "Camera"; target: writer; action: "OnPressedAddFromCaptureToPost" }
            IconButton { icon: "photo_library"; iconColor: Theme.brand; label: "Library"; target: writer; action: "OnPressedAddFromLibraryToPost" }
            MentionField {
                id: input
                assist: mentions.assist
                submitOnEnter: true
                placeholder: "Write a comment"; target: comments; action: "OnUserPostCreateNewText"
            }
            IconButton {
                Layout.leftMargin: Theme.step
                icon: "send"; color: Theme.brand; iconColor: Theme.white
                label: "Send"; target: comments; action: "OnUserPostCreateNewText"
            }
        }
        Item { id: keyboardRoom }
    }
}
