import QtQuick
import Tirvo
import Kit
import "../viewer"

TouchBlocker {
    anchors.fill: parent

    PreviewImagePopup { id: popup; zoom: zoom }

    Rectangle { anchors.fill: parent; color: Theme.black }
    ZoomablePicture { id: zoom; clip: true }
    MediaButton { x: Theme.gap; y: Theme.margin; icon: "arrow_back"; label: "Back"; target: popup; action: "OnPressBackButton" }
}
