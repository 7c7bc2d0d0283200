import QtQuick
import Tirvo

// Makes any area a button; what is inside dims while it is pressed.
Button {
    opacity: pressed ? Theme.pressedOpacity : 1
}
