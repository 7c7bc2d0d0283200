import QtQuick
import Tirvo

// An animated picture in the full-screen viewer.
ViewerPage {
    id: page

    content: GifImage { id: image; anchors.fill: parent; fillMode: Picture.Fit }

    PreviewAnimation { draggingToCloseRT: page.stage; canvasGroup: page; image: image }
}
