import QtQuick

// An action beside the main one.
PrimaryButton {
    color: Theme.clear
    textColor: Theme.text
    borderColor: Theme.disabled
    borderWidth: Theme.hairline
}
