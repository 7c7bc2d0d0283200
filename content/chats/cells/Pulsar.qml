import QtQuick
import Kit

// The wash of colour by which a cell draws the eye.
Rectangle {
    anchors.fill: parent
    z: 1
    visible: false
    color: Theme.brand
}
