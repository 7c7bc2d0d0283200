import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A pin whose tip marks the middle of its parent.
Icon {
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter }
    size: Theme.touch
    icon: "location_on"
    color: Theme.accent
}
