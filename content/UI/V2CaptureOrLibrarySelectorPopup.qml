import QtQuick
import Tirvo
import Kit

Dialog {
    title: "Add media"
    spacing: 0
    components: CaptureOrLibrarySelectorPopup { id: popup; photoButton: photo; videoButton: video }

    ActionRow { id: photo; icon: "image"; text: "PHOTO"; target: popup; action: "OnPressedSelectPhoto" }
    ActionRow { id: video; icon: "videocam"; text: "VIDEO"; target: popup; action: "OnPressedSelectVideo" }
}
