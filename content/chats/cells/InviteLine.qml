import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// Asks a lone creator to invite friends.
SystemLine {
    id: line
    text: "It is only you here so far."
    components: V2ChatInviteFriendsItem { id: cell; pulsar: line.pulsar; timestampText: line.time }

    TonalButton {
        Layout.alignment: Qt.AlignHCenter
        small: true
        icon: "person_add"; text: "Invite friends"; target: cell; action: "OnInviteFriendsClicked"
    }
}
