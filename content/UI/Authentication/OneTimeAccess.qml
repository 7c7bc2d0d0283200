import QtQuick
import Tirvo
import Kit
import "../../accounts"

SignInScreen {
    icon: "vpn_key"
    title: "Access code"
    description: "Enter the code from your invitation."
    target: step
    backAction: "OnCloseClick"
    mainButton: submit
    components: State2OneTimeAccess { id: step; codeInput: code }
    footer: PrimaryButton { id: submit; text: "Continue"; target: step; action: "OnSubmitClick" }

    CodeField {
        id: code
        label: "Code"
        trailing: IconButton {
            icon: "cancel"; iconColor: Theme.hint; label: "Clear"
            target: step; action: "OnCodeCancel"
        }
    }
}
