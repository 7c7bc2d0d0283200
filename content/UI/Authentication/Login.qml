import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../accounts"

SignInScreen {
    icon: "waving_hand"
    title: "Welcome back"
    description: "Log in to see your friends, chats and places."
    target: step
    backAction: "Stop"
    mainButton: login
    components: State2Login {
        id: step
        emailInput: email; passwordInput: password
        loginBtn: login; appleBtn: apple
        objectsForDisable: [email, password, login]
    }

    EmailField { id: email; target: step; changeAction: "UpdateLoginButton" }
    PasswordField {
        id: password; label: "Password"; icon: "lock_outline"
        target: step; changeAction: "UpdateLoginButton"
    }
    PlainButton {
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: -Theme.gap
        Layout.bottomMargin: -Theme.gap
        text: "Forgot password?"
        target: step
        action: "OnForgetPasswordClick"
    }
    PrimaryButton { id: login; text: "Log in"; target: step; action: "OnEmailLoginClick" }
    OrDivider {}
    OutlinedButton { text: "Continue with Google"; target: step; action: "OnGoogleLoginClick" }
    OutlinedButton { id: apple; text: "Continue with Apple"; target: step; action: "OnAppleLoginClick" }
}
