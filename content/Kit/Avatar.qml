import QtQuick

// A person's round picture.
Photo {
    property real size: Theme.touch

    implicitWidth: size
    implicitHeight: size
    round: true
    placeholder: "person"
    placeholderColor: Theme.line
    placeholderTint: Theme.hint
}
