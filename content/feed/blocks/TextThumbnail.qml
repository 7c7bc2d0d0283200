import QtQuick
import Tirvo
import Kit

// A text post in a grid.
Tappable {
    label: "Open post"; target: cell; action: "OnClicked"; argument: false

    V3ExploreWallTextPost { id: cell; text: words; background: ground }
    Panel { id: ground; anchors.fill: parent; color: Theme.brand }
    Strong {
        id: words
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap
        centered: true; maxLines: 7; color: Theme.white
        font.pixelSize: Theme.secondarySize
    }
}
