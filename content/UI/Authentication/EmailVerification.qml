import QtQuick
import Tirvo
import Kit
import "../../accounts"

SignInScreen {
    id: screen

    icon: "mark_email_unread"
    title: "Check your email"
    description: "Enter the code that we sent to {0}."
    closes: true
    target: step
    backAction: "OnCloseClick"
    mainButton: submit
    components: State2EmailVerification {
        id: step
        codeInput: code; submitBtn: submit; descriptionText: screen.descriptionLabel
    }
    footer: PrimaryButton { id: submit; text: "Verify"; target: step; action: "OnSubmitClick" }

    CodeField { id: code; target: step; changeAction: "OnCodeValueChanged" }
}
