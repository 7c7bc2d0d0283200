import QtQuick
import Tirvo

// The sound of a video; on is muted.
Toggle {
    id: toggle

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    label: isOn ? "Unmute" : "Mute"
    opacity: pressed ? Theme.pressedOpacity : 1

    IconDisc {
        anchors.centerIn: parent
        size: Theme.chipHeight
        color: Theme.glass
        icon: toggle.isOn ? "volume_off" : "volume_up"
        iconColor: Theme.white
    }
}
