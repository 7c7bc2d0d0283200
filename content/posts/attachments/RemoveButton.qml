import QtQuick
import Kit

// Takes a picked medium out of the post that is being written.
MediaButton {
    anchors { right: parent.right; top: parent.top }
    visible: false
    icon: "close"
    label: "Remove attachment"
    action: "OnPressedDeleteMe"
}
