import QtQuick
import Tirvo
import Kit
import "../accounts"

Page {
    title: "Confirm your email"
    components: [
        VerificationCodePopup {
            id: popup
            sendCodeRequest: Api.path("/v{version}/Me/Email")
            codeField: code; descText: description; keyboardBlocker: blocker
        },
        EnterPressesButton { button: submit }
    ]
    footer: PrimaryButton { id: submit; text: "Verify"; target: popup; action: "OnPressedSubmit" }
    // Takes the taps beside the input, which put the keyboard away.
    backdrop: Tappable { id: blocker; anchors.fill: parent; visible: false }

    Body {
        id: description; text: "Enter the code that we sent to email."
        color: Theme.secondaryText; bottomPadding: Theme.gap
    }
    CodeField { id: code }
}
