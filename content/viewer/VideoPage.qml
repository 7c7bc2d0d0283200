import QtQuick
import Tirvo
import Kit

// A video in the full-screen viewer.
ViewerPage {
    id: page

    content: [
        VideoDisplay { id: display; anchors.fill: parent; fillMode: Picture.Fit },
        Button { anchors.fill: parent; label: "Play or stop"; target: video; action: "OnPressedScreen" },
        IconDisc {
            id: playMark
            anchors.centerIn: parent
            size: 1.5 * Theme.touch
            color: Theme.glass
            icon: "play_arrow"
            iconColor: Theme.white
        }
    ]

    PreviewVideo {
        id: video
        draggingToCloseRT: page.stage; canvasGroup: page
        display: display; pauseIcon: playMark; volumeToggle: mute
    }
    MuteToggle {
        id: mute
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        target: video; action: "OnToggleVolume"
    }
}
