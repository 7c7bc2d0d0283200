import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../accounts"

Page {
    title: "Verify your number"
    components: [
        PhoneVerificationPopup {
            id: popup
            requestVerificationCodeForPhoneNubmer: Api.path("/v{version}/Me/Phone/Code")
            verifyPhoneNubmerRequest: Api.path("/v{version}/Me/Phone")
            codeInputField: code; resendingTxt: countdown
            resendBtn: resend; skipBtn: skip; submitBtn: submit
        },
        EnterPressesButton { button: submit }
    ]
    actions: PlainButton { id: skip; text: "Skip"; target: popup; action: "SkippAddingPhone" }
    footer: PrimaryButton { id: submit; text: "Verify"; target: popup; action: "SubmitCode" }

    Body { text: "Enter the code from the text message."; color: Theme.secondaryText; bottomPadding: Theme.gap }
    CodeField { id: code; contentType: InputField.Integer; target: popup; changeAction: "OnSMSCodeChanged" }
    PlainButton {
        id: resend; Layout.alignment: Qt.AlignHCenter; text: "Resend code"
        target: popup; action: "ResendCode"
    }
    Secondary { id: countdown; visible: false; centered: true; topPadding: Theme.wideGap }
}
