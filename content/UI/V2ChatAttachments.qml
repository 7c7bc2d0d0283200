import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    title: "Send"
    spacing: 0
    components: ChatAttachmentsPopup { id: popup }

    ActionRow { icon: "photo_camera"; text: "Camera"; target: popup; action: "OnPressedCamera" }
    ActionRow { icon: "photo_library"; text: "Photos"; target: popup; action: "OnPressPhotoFromGallery" }
    ActionRow { icon: "video_library"; text: "Videos"; target: popup; action: "OnPressVideosFromGallery" }
    ActionRow { icon: "place"; text: "Location"; target: popup; action: "OnPressLocation" }
}
