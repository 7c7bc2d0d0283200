import QtQuick
import Tirvo
import Kit
import "../../accounts"

SignInScreen {
    id: screen

    icon: "lock_reset"
    title: "Set a new password"
    description: "Enter the code that we sent to <email>."
    target: step
    backAction: "OnCloseClick"
    mainButton: submit
    components: State2LoginResetPassword {
        id: step
        titleFieldCode: screen.descriptionLabel
        codeInput: code; passwordInput: password; passwordRetryInput: repeated
    }
    footer: PrimaryButton { id: submit; text: "Reset password"; target: step; action: "OnSubmitClick" }

    CodeField { id: code }
    PasswordField { id: password; label: "New password" }
    PasswordField { id: repeated; label: "Repeat new password" }
}
