import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    components: V2ChatInviteFriendsPopup { id: popup }
    footer: [
        PrimaryButton { text: "Invite friends"; target: popup; action: "OnInviteFriendsClicked" },
        PlainButton { Layout.fillWidth: true; text: "Skip"; target: popup; action: "OnSkipClicked" }
    ]

    EmptyState { icon: "group_add"; title: "Chats are better together"; text: "Invite your friends to this chat pin." }
}
