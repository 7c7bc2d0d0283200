import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    components: UIDeleteAccountPopup {
        id: popup
        deleteAccountRequest: Api.path("/v{version}/Me/Delete"); profileImage: avatar
    }
    footer: [
        DangerButton { text: "YES, DELETE MY ACCOUNT"; target: popup; action: "OnDeleteAccountConfirmed" },
        OutlinedButton { text: "Cancel"; target: popup; action: "Close" }
    ]

    Avatar { id: avatar; Layout.alignment: Qt.AlignHCenter; size: 2 * Theme.largeIcon }
    Title { text: "Delete your account?"; centered: true }
    Body {
        text: "Are you sure you want to permanently delete your account? Notice that this process will take around "
              + "30 days to complete. We will send you an email when your account is deleted."
        centered: true
        color: Theme.secondaryText
        bottomPadding: Theme.gap
    }
}
