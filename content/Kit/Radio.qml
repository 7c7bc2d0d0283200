import QtQuick

// One choice of several; give it a `group`.
Checkbox {
    iconOn: "radio_button_checked"
    iconOff: "radio_button_unchecked"
}
