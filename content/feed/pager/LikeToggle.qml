import QtQuick
import Tirvo
import Kit

// The heart of a post.
Toggle {
    id: heart

    property real iconSize: Theme.icon

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    textColor: Theme.text
    label: "Like"; action: "OnLikeClick"

    Icon {
        anchors.centerIn: parent
        size: heart.iconSize
        icon: heart.isOn ? "favorite" : "favorite_border"
        color: heart.isOn ? Theme.accent : heart.textColor
        scale: heart.pressed ? 0.85 : 1
    }
}
