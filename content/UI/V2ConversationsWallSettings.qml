import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../rows"

Sheet {
    title: "Chat settings"
    padding: 0
    components: ConversationsWallSettings {
        id: popup
        memberRowTemplate: UserRow {}
        friendsContentParent: members; addFriendButton: add; deleteWallButton: remove
        titleInputField: name; locationText: place.subtitleLabel; wallLocationBtn: place; muteNotificationToggle: mute
        invitationLink: link; invitePanel: invitation
        minimizedHeight: 0
        addTitleRequest: Api.path("/v{version}/Conversations/{conversationId}/Title")
        addMuteNotificationRequest: Api.path("/v{version}/Conversations/{conversationId}/Mute")
        addUnmuteNotificationRequest: Api.path("/v{version}/Conversations/{conversationId}/Unmute")
        addMemberRequest: Api.path("/v{version}/Conversations/{conversationId}/Members")
        deleteMemberRequest: Api.path("/v{version}/Conversations/{conversationId}/Members")
        deleteWallRequest: Api.path("/v{version}/Conversations/{conversationId}")
        renewChatLinkRequest: Api.path("/v{version}/Conversations/{conversationId}/RenewLink")
    }

    ScrollColumn {
        spacing: 0

        FormField { id: name; label: "Title"; characterLimit: 60 }
        MenuRow {
            id: place; icon: "place"; text: "Place"; chevron: enabled; target: popup; action: "OnPressWallLocation"
        }
        SwitchRow {
            id: mute; icon: "notifications_off"; text: "Mute notifications"
            target: popup; action: "SetNotificationToggle"
        }
        Card {
            id: invitation
            Layout.topMargin: Theme.step

            Strong { text: "Invitation link" }
            Secondary { id: link; maxLines: 1 }
            RowLayout {
                spacing: Theme.gap

                TonalButton {
                    small: true; icon: "content_copy"; text: "Copy"; target: popup; action: "OnPressCopyInvitationLink"
                }
                PlainButton { small: true; icon: "autorenew"; text: "Renew"; target: popup; action: "OnPressRenewLink" }
            }
        }
        SectionHeader { Layout.topMargin: Theme.gap; text: "Members" }
        ColumnLayout { id: members; spacing: 0 }
        ActionRow { id: add; icon: "person_add"; text: "Add friends"; target: popup; action: "OnPressAddFriend" }
        ActionRow {
            id: remove; danger: true; icon: "delete"; text: "Delete chat"; target: popup; action: "OnPressDeleteWall"
        }
    }
}
