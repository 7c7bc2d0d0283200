import QtQuick
import Tirvo
import Kit

// Switches the microphone or the camera off; on is off.
Toggle {
    id: toggle

    property string offIcon

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    opacity: pressed ? Theme.pressedOpacity : 1

    IconDisc {
        anchors.centerIn: parent
        size: Theme.largeIcon
        color: toggle.isOn ? Theme.white : Theme.glass
        icon: toggle.isOn ? toggle.offIcon : toggle.icon
        iconColor: toggle.isOn ? Theme.text : Theme.white
    }
}
