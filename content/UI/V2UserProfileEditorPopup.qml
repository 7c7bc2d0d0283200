import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../accounts"

Page {
    title: "Edit profile"
    padding: 0
    components: [
        UserProfileEditor {
            id: popup
            userAvatar: avatar.picture; fieldName: name; fieldUserName: userName
            genderSelector: gender.selector; birthDateText: date.valueLabel
            phoneText: phone.valueLabel; emailText: email.valueLabel; passwordText: password.valueLabel
            saveButton: save; selectedColor: Theme.text; unSelectedColor: Theme.hint
        },
        EnterPressesButton { button: save }
    ]
    footer: PrimaryButton { id: save; text: "Save"; target: popup; action: "ApplyProfileChanges" }

    ScrollColumn {
        spacing: Theme.wideGap

        AvatarButton { id: avatar; target: popup; action: "OnPressedChangeAvatar" }
        FormField { id: name; label: "Name"; target: popup; changeAction: "Validate" }
        FormField {
            id: userName
            label: "User name"; icon: "alternate_email"
            target: popup; changeAction: "Validate"; endEditAction: "OnUserNameEdited"
        }
        GenderChoice { id: gender }
        PickerField { id: date; label: "Birth date"; icon: "event"; target: popup; action: "OnPressBirthdayPicker" }
        ColumnLayout {
            spacing: 0

            MenuRow { id: phone; text: "Phone"; icon: "smartphone"; target: popup; action: "OnPressedChangePhone" }
            MenuRow { id: email; text: "Email"; icon: "mail_outline"; target: popup; action: "OnPressedChangeEmail" }
            MenuRow {
                id: password; text: "Password"; icon: "lock_outline"
                target: popup; action: "OnPressedChangePassword"
            }
        }
    }
}
