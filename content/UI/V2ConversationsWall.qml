import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../autocomplete"
import "../chats"
import "../chats/cells"
import "../walls/composer"

Sheet {
    id: sheet
    showsHeader: false
    padding: 0
    spacing: 0
    topPadding: Theme.margin
    bottomPadding: 0
    components: [
        ConversationsWall {
            id: popup
            messages: messages; titleText: title; addressText: address; members: faces.summary
            mentionAssist: mentions.assist; inputField: input; sendButton: send; inputBlock: inputBlock
            maximizer: maximizer; minimizedHeight: Theme.margin + header.implicitHeight
            sendPostRequest: Api.path("/v{version}/Walls/{wallId}/Posts")
            getPostsDataRequest: Api.path("/v{version}/Walls/{wallId}/Posts")
            getPostsAroundPost: Api.path("/v{version}/Walls/{wallId}/PostsAround")
            getConversationDatasRequest: Api.path("/v{version}/Conversations/{conversationId}")
            getWallDataRequestFromWallId: Api.path("/v{version}/Walls/{wallId}")
        },
        ChatMessageList {
            id: messages
            list: list; olderIndicator: older; newerIndicator: newer
            bubbleTemplate: Bubble {}
            chatStartTemplate: StartLine {}
            locationChangeTemplate: PinLine {}
            addRemoveMemberTemplate: MemberLine {}
            inviteFriendsTemplate: InviteLine {}
        }
    ]
    overlay: IconButton {
        id: maximizer
        anchors { right: parent.right; top: parent.top; rightMargin: Theme.gap; topMargin: Theme.margin + Theme.step }
        color: Theme.ground
        icon: "expand_less"; label: "Back to the chat"; target: popup; action: "Maximize"
    }

    ColumnLayout {
        id: header
        spacing: 0

        RowLayout {
            Layout.preferredHeight: Theme.rowHeight
            Layout.leftMargin: Theme.step
            Layout.rightMargin: Theme.gap
            spacing: Theme.gap

            IconButton {
                Layout.rightMargin: -Theme.gap
                icon: "arrow_back"; label: "Back"; target: popup; action: "Close"

                AndroidButtonBackPressedUIButton {}
            }
            MemberFaces { id: faces; membersText: members }
            ColumnLayout {
                spacing: 0

                Title { id: title; maxLines: 1; minimumSize: Theme.bodySize }
                Caption { id: members; maxLines: 1 }
            }
            IconButton { icon: "more_vert"; label: "Chat settings"; target: popup; action: "OnPressedOpenChatSettings" }
        }
        Tappable {
            Layout.fillWidth: true
            implicitHeight: Theme.largeIcon
            label: "Show on map"; target: popup; action: "OnPressShowLocation"

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
                spacing: Theme.step

                Icon { size: Theme.smallIcon; icon: "place"; color: Theme.brand }
                Secondary { id: address; maxLines: 1; color: Theme.link }
            }
        }
    }
    Divider {}
    RecyclingList {
        id: list
        reverseDirection: true
        topPadding: Theme.gap
        bottomPadding: Theme.gap
        staticCells: [LoadingRow { id: older }, LoadingRow { id: newer }]

        RoundButton {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.wideGap }
            size: Theme.touch
            visible: messages.scrolledAway
            icon: "expand_more"; label: "Newest messages"; target: popup; action: "OnPressedPostsOnTop"
        }
    }
    // Lifts itself over the on-screen keyboard.
    ColumnLayout {
        id: writer
        objectName: "Writing panel"
        Layout.fillHeight: false
        spacing: 0

        InputFieldMover { movingPanel: writer }

        MentionAssist { id: mentions; Layout.leftMargin: Theme.gap; Layout.rightMargin: Theme.gap }
        Divider {}
        RowLayout {
            id: inputBlock
            Layout.fillHeight: false
            Layout.margins: Theme.gap
            Layout.bottomMargin: Theme.margin
            spacing: Theme.step

            IconButton {
                Layout.alignment: Qt.AlignBottom
                iconColor: Theme.brand
                icon: "add_circle"; label: "Attach"; target: popup; action: "OnPressedAddAttachment"
            }
            MentionField {
                id: input
                assist: mentions.assist
                submitOnEnter: true
                maxLines: 4
                placeholder: "Message"; target: popup; action: "OnPressedSendTextPost"
            }
            SendButton { id: send; target: popup; action: "OnPressedSendTextPost" }
        }
    }
}
