import QtQuick
import Tirvo
import Kit
import "../../accounts"

SignInScreen {
    icon: "badge"
    title: "What's your name?"
    description: "This is how your friends will find you."
    closes: true
    target: step
    backAction: "Close"
    mainButton: confirm
    components: State2CompleteName { id: step; firstNameInput: first; lastNameInput: last }
    footer: PrimaryButton { id: confirm; text: "Continue"; target: step; action: "OnConfirmClicked" }

    FormField { id: first; label: "First name" }
    FormField { id: last; label: "Last name"; placeholder: "Optional" }
}
