import QtQuick
import Tirvo

// An icon button over a picture or a video; give it a `label`.
IconButton {
    id: button

    property real discSize: Theme.chipHeight

    iconColor: Theme.white
    iconSize: discSize * 0.6

    Panel { z: -1; anchors.centerIn: parent; width: button.discSize; height: width; round: true; color: Theme.glass }
}
