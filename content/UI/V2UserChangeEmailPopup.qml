import QtQuick
import Tirvo
import Kit
import "../accounts"

Page {
    title: "Change email"
    components: [
        UserChangeMailPopup {
            id: popup
            sendCheckEmailRequest: Api.path("/v{version}/Me/Email/Code")
            emailField: email
        },
        EnterPressesButton { button: submit }
    ]
    footer: PrimaryButton { id: submit; text: "Send code"; target: popup; action: "OnPressedSubmit" }

    Body {
        text: "We will send a code to the new address to confirm it."
        color: Theme.secondaryText; bottomPadding: Theme.gap
    }
    EmailField { id: email; label: "New email" }
}
