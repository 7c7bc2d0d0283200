import QtQuick
import Tirvo
import Kit
import "../accounts"

Page {
    title: "Your phone"
    components: [EnterPhoneNumberPopup { id: popup; phoneNumber: phone.form }, EnterPressesButton { button: next }]
    footer: PrimaryButton { id: next; text: "Continue"; target: popup; action: "OnPressedContinue" }

    Body {
        text: "We will text you a code. A verified number helps your contacts find you."
        color: Theme.secondaryText
        bottomPadding: Theme.gap
    }
    PhoneInput { id: phone }
}
