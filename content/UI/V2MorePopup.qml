import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    title: "More"
    components: MorePopup { id: popup; profileImage: avatar; nameLabel: name }
    footer: PrimaryButton {
        text: "Invite friends"; icon: "person_add"; target: popup; action: "OnPressInviteFriends"

        TrackEventOnButtonClick { eventID: "Share Clicked"; source: popup }
    }

    Avatar { id: avatar; Layout.alignment: Qt.AlignHCenter; size: 2 * Theme.touch }
    Title { id: name; centered: true; maxLines: 2 }
    Body { bottomPadding: Theme.gap; centered: true; color: Theme.secondaryText; text: "The map is better with your friends on it." }
}
