import QtQuick
import Tirvo
import Kit

// A code that came by mail or text message.
FormField {
    label: "Verification code"
    placeholder: "Enter the code"
    icon: "pin"
}
