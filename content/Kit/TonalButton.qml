import QtQuick

// A softly filled action.
PrimaryButton {
    color: Theme.brandSoft
    textColor: Theme.brand
}
