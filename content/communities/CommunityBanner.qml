import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A community's picture, over its colour while there is none.
Photo {
    property color tint

    Layout.fillWidth: true
    implicitHeight: 3.5 * Theme.touch
    radius: Theme.cardRadius
    placeholder: "groups"
    placeholderColor: tint
    placeholderTint: Theme.softWhite
}
