import QtQuick
import Tirvo
import Kit

// The view of an animated picture.
Button {
    label: "Animation"
    target: view; action: "OnPressedPreviewMe"

    PostGraphicItemGif {
        id: view
        image: image; deleteButton: remove
        uploadAttachmentRequest: Api.path("/v{version}/Attachments")
    }

    GifImage {
        id: image
        anchors.fill: parent
        fillMode: Picture.Fit
        placeholder: "gif"; placeholderColor: Theme.ground; placeholderTint: Theme.disabled
    }
    RemoveButton { id: remove; target: view }
}
