import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    undraggable: true
    components: RequestContactsPopup { id: popup; getConnectedFriends: Api.path("/v{version}/Me/Contacts"); skipButton: skip }
    footer: [
        PrimaryButton { text: "Share my contacts"; target: popup; action: "RequestContacts" },
        PlainButton { id: skip; Layout.fillWidth: true; target: popup; action: "SkipContactsRequest" }
    ]

    EmptyState { icon: "contacts"; title: "Find your friends"; text: "Share your contacts to see who is on Tirvo already." }
}
