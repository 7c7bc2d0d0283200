import QtQuick
import Tirvo

// A pill with a magnifier, and a button that clears it.
PillField {
    id: field

    label: "Search"
    placeholder: "Search"
    leftPadding: Theme.touch
    rightPadding: Theme.touch

    Icon { x: Theme.wideGap; anchors.verticalCenter: parent.verticalCenter; icon: "search"; color: Theme.hint }
    IconButton {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        visible: field.text !== ""
        icon: "cancel"
        iconSize: Theme.smallIcon
        iconColor: Theme.hint
        label: "Clear"
        keepsFocus: true
        target: field
        action: "Clear"
    }
}
