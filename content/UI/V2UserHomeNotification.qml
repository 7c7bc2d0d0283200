import QtQuick
import Tirvo
import Kit
import "../accounts"

Page {
    title: "Notifications"
    padding: 0
    components: UserHomeNotification { inbox: inbox.controller }

    Inbox { id: inbox }
}
