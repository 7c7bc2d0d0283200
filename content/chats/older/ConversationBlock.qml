import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A chat that slides aside to show its buttons.
Item {
    Layout.fillWidth: true
    implicitHeight: info.implicitHeight
    clip: true

    UIConversationBlock {
        id: block
        title: info.titleLabel; membersText: info.subtitleLabel; infoPanel: info; background: ground
        actionButtons: buttons; muteIcon: mute; unmuteIcon: unmute
    }
    Panel { id: ground; anchors.fill: parent; color: Theme.ground }
    Row {
        id: buttons
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }

        IconButton { icon: "place"; label: "Show the pin"; target: block; action: "OnPressedPin" }
        IconButton {
            id: mute; visible: false; icon: "notifications_off"; label: "Unmute"; target: block; action: "OnPressedMute"
        }
        IconButton { id: unmute; icon: "notifications"; label: "Mute"; target: block; action: "OnPressedMute" }
        IconButton {
            icon: "logout"; iconColor: Theme.danger; label: "Leave"; target: block; action: "OnPressedExitConvo"
        }
    }
    ListRow {
        id: info
        width: parent.width
        leading: IconDisc { icon: "forum" }

        Panel { anchors.fill: parent; z: -1; color: Theme.sheet }
    }
}
