import QtQuick
import Tirvo

// The top of a popup's panel. It lies under the content, so the buttons of a header keep their taps.
Item {
    objectName: "PopupDragPanel"
    z: -1
    width: parent.width
    height: 228

    BackKeyHandler { id: backKey }
    PopupDragPanelController { androidBackButton: backKey }
}
