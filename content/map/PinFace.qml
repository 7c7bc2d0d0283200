import QtQuick
import Tirvo
import Kit

// The rim, the disc and the icon of a wall's pin, drawn as one picture with the rim's shadow.
PinDisc {
    property real size: Theme.largeIcon

    anchors { centerIn: parent; alignWhenCentered: false }
    width: size
    height: size
    thickness: 0.75 * Theme.step
    shadowColor: Theme.shadow
    shadowBlur: 1.5 * Theme.step
    shadowDrop: Theme.step / 2
}
