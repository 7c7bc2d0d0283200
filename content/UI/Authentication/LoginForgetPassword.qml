import QtQuick
import Tirvo
import Kit
import "../../accounts"

SignInScreen {
    icon: "lock_reset"
    title: "Forgot your password?"
    description: "Enter your account's email and we will send you a code to set a new one."
    target: step
    backAction: "OnCloseClick"
    mainButton: submit
    components: State2LoginForgetPassword { id: step; emailInput: email; submitBtn: submit }
    footer: PrimaryButton { id: submit; text: "Send code"; target: step; action: "OnSubmitClick" }

    EmailField { id: email; target: step; changeAction: "OnInputValueChanged" }
}
