import QtQuick
import QtQuick.Layouts

// An action that is only a text.
PrimaryButton {
    Layout.fillWidth: false
    implicitHeight: Theme.touch
    padding: Theme.gap
    color: Theme.clear
    textColor: Theme.brand
}
