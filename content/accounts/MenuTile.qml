import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// An icon over a word.
Tappable {
    id: tile

    Layout.fillWidth: true
    implicitWidth: Theme.touch
    implicitHeight: caption.y + caption.height

    IconDisc { id: disc; anchors.horizontalCenter: parent.horizontalCenter; icon: tile.icon }
    Caption {
        id: caption; y: disc.height + Theme.step; width: tile.width
        centered: true; maxLines: 1; text: tile.text; color: Theme.text
    }
}
