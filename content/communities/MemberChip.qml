import QtQuick
import Tirvo
import Kit

// A picked member; a tap takes them out again.
Tappable {
    implicitWidth: 1.5 * Theme.touch
    implicitHeight: name.y + name.implicitHeight
    label: "Remove " + name.text
    target: chip
    action: "OnRemoveClicked"

    V3CommunityCircleAddedMembersController { id: chip; name: name; avatar: avatar }

    Avatar { id: avatar; anchors.horizontalCenter: parent.horizontalCenter }
    IconDisc {
        anchors { right: avatar.right; rightMargin: -Theme.step }
        size: Theme.smallIcon + Theme.step
        icon: "close"
        color: Theme.secondaryText
        iconColor: Theme.white
    }
    Caption { id: name; y: avatar.height + Theme.step; width: parent.width; centered: true; maxLines: 1 }
}
