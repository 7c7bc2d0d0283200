import QtQuick
import Tirvo
import Kit

// The raised white circle that frames a pin's icon or picture.
Panel {
    property real size: Theme.largeIcon
    readonly property real thickness: 0.75 * Theme.step

    anchors { centerIn: parent; alignWhenCentered: false }
    width: size
    height: size
    round: true

    Shadow { radius: width / 2; blur: 1.5 * Theme.step }
}
