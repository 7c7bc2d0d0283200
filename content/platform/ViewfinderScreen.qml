import QtQuick
import Kit
import Tirvo

// The camera's picture over the whole app, with a shutter.
TouchBlocker {
    id: root

    required property QtObject model

    anchors.fill: parent
    visible: model.open

    Rectangle { anchors.fill: parent; color: Theme.black }
    Picture {
        id: picture
        anchors.fill: parent
        fillMode: Picture.Fit
        Component.onCompleted: root.model.ShowOn(picture)
    }

    IconButton {
        id: close
        anchors { left: parent.left; top: parent.top; margins: Theme.margin }
        icon: "close"; label: "Close the camera"; color: Theme.glass; iconColor: Theme.white
        target: root.model; action: "Cancel"
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: close.verticalCenter }
        width: 2 * Theme.chipHeight; height: Theme.chipHeight; radius: height / 2
        color: Theme.danger
        visible: root.model.recording

        Strong {
            anchors.centerIn: parent
            color: Theme.white
            text: Math.floor(root.model.seconds / 60) + ":" + String(root.model.seconds % 60).padStart(2, "0")
        }
    }

    IconButton {
        id: shutter
        objectName: "shutter"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
        size: 1.5 * Theme.buttonHeight
        iconSize: Theme.largeIcon
        icon: root.model.recording ? "stop" : root.model.forVideo ? "videocam" : "photo_camera"
        label: root.model.recording ? "Stop recording" : root.model.forVideo ? "Start recording" : "Take the photo"
        color: root.model.forVideo ? Theme.danger : Theme.white
        iconColor: root.model.forVideo ? Theme.white : Theme.text
        target: root.model; action: "PressShutter"
    }
    IconButton {
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: shutter.verticalCenter }
        icon: "cached"; label: "Switch camera"; color: Theme.glass; iconColor: Theme.white
        visible: root.model.canSwitch && !root.model.recording
        target: root.model; action: "SwitchCamera"
    }
}
