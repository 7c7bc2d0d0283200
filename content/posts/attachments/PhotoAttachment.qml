import QtQuick
import Tirvo
import Kit

// The view of a photo.
Button {
    label: "Photo"
    target: view; action: "OnPressedPreviewMe"

    PostGraphicItemImage {
        id: view
        image: image; deleteButton: remove
        uploadAttachmentRequest: Api.path("/v{version}/Attachments")
    }

    Photo { id: image; anchors.fill: parent; fillMode: Picture.Fit }
    RemoveButton { id: remove; target: view }
}
