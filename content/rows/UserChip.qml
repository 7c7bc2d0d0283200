import QtQuick
import Tirvo
import Kit

// A friend who can be ticked.
Toggle {
    id: chip
    implicitWidth: Theme.touch + 2 * Theme.wideGap
    implicitHeight: name.y + name.implicitHeight + Theme.step
    opacity: pressed ? Theme.pressedOpacity : 1
    label: name.text
    target: user; action: "OnToggle"

    UserDataToggle { id: user; toggle: chip; profileImage: face; profileNameText: name }
    Avatar { id: face; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.step }
    IconDisc {
        anchors { right: face.right; bottom: face.bottom; margins: -Theme.step / 2 }
        visible: chip.isOn
        size: Theme.icon - Theme.step
        icon: "check"; color: Theme.brand; iconColor: Theme.white
    }
    Caption {
        id: name
        y: face.y + face.height + Theme.step
        width: chip.width
        centered: true
        maxLines: 1
        color: chip.isOn ? Theme.brand : Theme.secondaryText
    }
}
