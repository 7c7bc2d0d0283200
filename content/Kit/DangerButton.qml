import QtQuick

// An action that destroys something.
PrimaryButton {
    color: Theme.danger
}
