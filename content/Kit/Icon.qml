import QtQuick
import Tirvo

// A Material icon by its name.
Picture {
    property string icon
    property real size: Theme.icon

    implicitWidth: size
    implicitHeight: size
    sprite: icon
    fillMode: Picture.Fit
    color: Theme.text
}
