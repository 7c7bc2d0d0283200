import QtQuick
import Tirvo

// A photo in the full-screen viewer.
ViewerPage {
    id: page

    content: ZoomablePicture { id: zoom }

    PreviewImage { draggingToCloseRT: page.stage; canvasGroup: page; zoom: zoom }
}
