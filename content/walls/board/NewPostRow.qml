import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../composer"

// Where the user writes on a wall.
ColumnLayout {
    readonly property WallNewPostBlock controller: block
    readonly property InputField input: input

    spacing: 0

    WallNewPostBlock {
        id: block
        sendPostRequest: Api.path("/v{version}/Walls/{wallId}/Posts")
        profileIconForNewPost: avatar; textInputField: input; sendPostButton: send
    }
    RowLayout {
        Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin; Layout.topMargin: Theme.gap
        spacing: Theme.gap

        Avatar { id: avatar; size: Theme.largeIcon }
        MentionField { id: input; submitOnEnter: true; placeholder: "Write on this wall"; target: block; action: "OnPressedSendTextPost" }
        IconButton {
            id: send
            icon: "send"; color: Theme.brand; iconColor: Theme.white
            label: "Send"; target: block; action: "OnPressedSendTextPost"
        }
    }
    RowLayout {
        Layout.leftMargin: Theme.gap; Layout.rightMargin: Theme.gap
        spacing: 0

        PlainButton { small: true; icon: "where_to_vote"; text: "Check in"; target: block; action: "OnPressedCheckIn" }
        Spacer {}
        IconButton { icon: "photo_camera"; iconColor: Theme.brand; label: "Camera"; target: block; action: "OnPressedNewCapturePost" }
        IconButton { icon: "photo_library"; iconColor: Theme.brand; label: "Library"; target: block; action: "OnPressedNewLibraryPost" }
        IconButton { icon: "edit"; iconColor: Theme.brand; label: "New post"; target: block; action: "OnPressedCreateNewPost" }
    }
    Panel { Layout.fillWidth: true; implicitHeight: Theme.step; color: Theme.ground }
}
