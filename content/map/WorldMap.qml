import QtQuick
import Tirvo
import Kit

// The map with its gestures. Its children lie on it.
MapView {
    id: view

    readonly property SmoothMapInertia inertia: glide

    MapControl { id: control }
    MapTouchConnector {}
    SmoothMapInertia { id: glide; map: view; control: control }
    MapCameraSize { map: view }

    Rectangle { anchors.fill: parent; z: -1; color: Theme.ground }
    Caption {
        visible: text !== ""
        anchors { right: parent.right; bottom: parent.bottom }
        z: 1
        leftPadding: Theme.step
        rightPadding: Theme.step
        text: view.attribution

        Rectangle { anchors.fill: parent; z: -1; color: Theme.softWhite }
    }
}
