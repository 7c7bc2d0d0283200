import QtQuick
import Tirvo
import Kit
import "../../accounts"

SignInScreen {
    title: "Complete your profile"
    description: "Tell your friends who you are."
    closes: true
    target: step
    backAction: "OnCloseClick"
    mainButton: save
    components: State2CompleteProfile {
        id: step
        fullnameInput: name; phoneNumber: phone.form; genderSelector: gender.selector
        avatarImage: avatar.picture; birthDateText: date.valueLabel; enteredColor: Theme.text
    }
    footer: PrimaryButton { id: save; text: "Save"; target: step; action: "OnSaveClick" }

    AvatarButton { id: avatar; target: step; action: "OnPressedSelectAvatar" }
    FormField { id: name; label: "Full name" }
    GenderChoice { id: gender }
    PickerField {
        id: date; label: "Birth date"; value: "Optional"; icon: "event"
        target: step; action: "OnPressBirthdayPicker"
    }
    PhoneInput { id: phone; label: "Phone number (optional)" }
}
