import QtQuick
import Tirvo
import Kit

// A password, with an eye that shows it.
FormField {
    id: field

    contentType: InputField.Password
    trailing: IconButton {
        id: eye

        icon: "visibility"
        iconColor: Theme.hint
        label: "Show password"
        keepsFocus: true

        RevealPasswordButton { inputField: field; button: eye }
    }
}
