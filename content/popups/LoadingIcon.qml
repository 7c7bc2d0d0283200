import QtQuick
import Tirvo
import Kit

// Blocks the whole screen while something loads.
TouchBlocker {
    objectName: "LoadingIcon"
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.shadow }
    Panel {
        anchors.centerIn: parent
        width: 2 * Theme.largeIcon
        height: width
        radius: Theme.sheetRadius
        color: Theme.sheet

        Shadow { radius: parent.radius }
        Spinner { anchors.centerIn: parent }
    }
}
