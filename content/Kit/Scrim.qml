import QtQuick
import Tirvo

// Darkens the bottom or the top of its parent, so that white text reads over a picture.
Panel {
    property bool atTop: false

    y: atTop ? 0 : parent.height - height
    width: parent.width
    height: parent.height / 3
    color: atTop ? Theme.scrim : Theme.clear
    endColor: atTop ? Theme.clear : Theme.scrim
}
