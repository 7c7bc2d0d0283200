import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// Blocks the screens while media is sent.
TouchBlocker {
    objectName: "UploadingPopup"
    // Overhangs the screen on every side, so that nothing shows past it while the screens beneath move.
    anchors { fill: parent; margins: -100 }

    UserUploadingPopup { id: popup; cancelButton: cancel }
    Rectangle { anchors.fill: parent; color: Theme.fade }
    Card {
        anchors.centerIn: parent
        width: Theme.screenWidth / 2
        padding: Theme.margin
        spacing: Theme.wideGap
        raised: true

        Spinner {}
        Strong { text: "Uploading…"; centered: true }
        OutlinedButton { id: cancel; text: "Cancel"; target: popup; action: "OnCancel" }
    }
}
