import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    components: UILogoutPopup { id: popup }
    footer: [
        PrimaryButton { text: "Log out"; target: popup; action: "OnPressOk" },
        OutlinedButton { text: "Cancel"; target: popup; action: "Close" }
    ]

    IconDisc { Layout.alignment: Qt.AlignHCenter; size: 2 * Theme.chipHeight; icon: "logout" }
    Title { text: "Log out of Tirvo?"; centered: true }
    Body {
        text: "You can keep exploring as a guest."; centered: true
        color: Theme.secondaryText; bottomPadding: Theme.gap
    }
}
