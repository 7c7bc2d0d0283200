import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../accounts"

SignInScreen {
    icon: "place"
    title: "Join Tirvo"
    description: "Sign up to post, like and chat on the social map of the world."
    closes: true
    target: step
    backAction: "Stop"
    mainButton: signUp
    components: State2SignUp { id: step; emailInput: email; signUpBtn: signUp; appleBtn: apple }
    footer: RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: 0

        Body { Layout.fillWidth: false; text: "Already have an account?"; color: Theme.secondaryText }
        PlainButton { text: "Log in"; target: step; action: "OnLoginClick" }
    }

    EmailField { id: email; target: step; changeAction: "UpdateSignUpButton" }
    PrimaryButton { id: signUp; text: "Sign up"; target: step; action: "OnEmailSignUpClick" }
    OrDivider {}
    OutlinedButton { text: "Continue with Google"; target: step; action: "OnGoogleSignUpClick" }
    OutlinedButton { id: apple; text: "Continue with Apple"; target: step; action: "OnAppleSignUpClick" }
}
