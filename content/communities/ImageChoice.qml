import QtQuick
import Tirvo
import Kit

// A community's picture; a tap replaces it.
Tappable {
    readonly property CommunityImagePicker picker: images
    property real size: 2 * Theme.largeIcon

    implicitWidth: size
    implicitHeight: size
    label: "Change picture"
    target: images
    action: "OnPressChangeCommunityImage"

    CommunityImagePicker {
        id: images
        communityImage: photo
        postCommunityImageRequest: Api.path("/v{version}/Communities/{communityId}/Image")
    }

    Photo { id: photo; anchors.fill: parent; round: true; placeholder: "groups" }
    IconDisc {
        anchors { right: parent.right; bottom: parent.bottom }
        size: Theme.chipHeight - Theme.step
        icon: "photo_camera"
        color: Theme.brand
        iconColor: Theme.white
        borderWidth: 2 * Theme.hairline
        borderColor: Theme.sheet
    }
}
