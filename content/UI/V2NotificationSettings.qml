import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Page {
    title: "Settings"
    spacing: 0
    components: UINotificationSettings {
        getLikes: likes; getReplies: replies; getFriendRequest: requests; toggleShadow: shadows
    }

    SectionHeader { text: "Notify me about" }
    SwitchRow { id: likes; enabled: false; text: "Likes"; icon: "favorite_border" }
    SwitchRow { id: replies; enabled: false; text: "Replies"; icon: "chat_bubble_outline" }
    SwitchRow { id: requests; enabled: false; text: "Friend requests"; icon: "person_add" }
    SectionHeader { Layout.topMargin: Theme.wideGap; text: "Graphics" }
    SwitchRow {
        id: shadows; enabled: false; text: "Shadows"
        subtitle: "Turn them off on a slow device."; icon: "layers"
    }
}
