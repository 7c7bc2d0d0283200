import QtQuick
import Tirvo
import Kit

// The view of a video.
Rectangle {
    color: Theme.black

    PostGraphicItemVideo {
        id: view
        display: display; deleteButton: remove
        playButton: play; previewButton: preview; stopButton: stop; volumeToggle: mute
        uploadAttachmentRequest: Api.path("/v{version}/Attachments")
    }

    VideoDisplay { id: display; anchors.fill: parent; fillMode: Picture.Fit; placeholderColor: Theme.text }
    Button { id: preview; anchors.fill: parent; label: "Video"; target: view; action: "OnPressedPreviewMe" }
    MediaButton {
        id: play
        anchors.centerIn: parent
        discSize: Theme.touch
        icon: "play_arrow"; label: "Play"; target: view; action: "OnPressedPlay"
    }
    MediaButton {
        id: stop
        anchors { left: parent.left; bottom: parent.bottom }
        icon: "stop"; label: "Stop"; target: view; action: "OnPressedStop"
    }
    MuteToggle { id: mute; anchors { right: parent.right; bottom: parent.bottom } target: view; action: "OnToggleVolume" }
    RemoveButton { id: remove; target: view }
}
