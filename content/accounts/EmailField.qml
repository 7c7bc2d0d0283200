import QtQuick
import Tirvo
import Kit

FormField {
    label: "Email"
    placeholder: "name@example.com"
    icon: "mail_outline"
    contentType: InputField.Email
}
