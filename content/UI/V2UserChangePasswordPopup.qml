import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../accounts"

Page {
    title: "Change password"
    components: [
        UserChangePasswordPopup {
            id: popup
            errorText: error; errorLogLayer: errorBox; contentLayer: form
            currentPasswordField: current; newPasswordField: next; confirmPasswordField: confirmation
        },
        EnterPressesButton { button: submit }
    ]
    footer: PrimaryButton { id: submit; text: "Save password"; target: popup; action: "OnPressedSubmit" }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Card {
            id: errorBox

            width: parent.width
            color: Theme.alpha(Theme.danger, 0.1)

            Secondary { id: error; color: Theme.danger }
        }
        ColumnLayout {
            id: form

            width: parent.width
            spacing: Theme.wideGap

            PasswordField { id: current; label: "Current password" }
            PasswordField { id: next; label: "New password"; placeholder: "8 characters or more" }
            PasswordField { id: confirmation; label: "Repeat new password" }
        }
    }
}
