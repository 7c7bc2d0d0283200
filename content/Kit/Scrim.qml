import QtQuick
import Tirvo

// Darkens the bottom or the top of its parent, so that white text reads over a picture.
Panel {
    property bool atTop: false

    y: atTop ? 0 : parent.height - height
    width: parent.width
    height: parent.height / 3
    // Qt skips a rectangle whose first colour is wholly clear, gradient or not.
    color: atTop ? Theme.scrim : Theme.alpha(Theme.black, 0.005)
    endColor: atTop ? Theme.clear : Theme.scrim
}
