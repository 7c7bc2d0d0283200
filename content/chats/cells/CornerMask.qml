import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// Rounds the corners of what its parent shows, by drawing a frame in the colour around it.
Item {
    property alias color: frame.borderColor

    anchors.fill: parent
    clip: true

    Panel {
        id: frame
        anchors { fill: parent; margins: -borderWidth }
        radius: Theme.cardRadius + borderWidth
        color: Theme.clear
        borderWidth: Theme.gap
        borderColor: Theme.sheet
    }
}
