import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The own picture, with a camera badge that says it can be changed.
Tappable {
    readonly property Avatar picture: avatar

    Layout.alignment: Qt.AlignHCenter
    implicitWidth: avatar.size
    implicitHeight: avatar.size
    label: "Change picture"

    Avatar { id: avatar; size: 2.4 * Theme.touch }
    IconDisc {
        anchors { right: parent.right; bottom: parent.bottom }
        size: Theme.chipHeight
        icon: "photo_camera"
        color: Theme.brand
        iconColor: Theme.white
        borderWidth: 2 * Theme.hairline
        borderColor: Theme.sheet
    }
}
