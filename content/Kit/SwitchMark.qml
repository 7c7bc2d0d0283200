import QtQuick
import Tirvo

// The track and knob of a switch.
Panel {
    id: track

    property bool isOn

    implicitWidth: Theme.buttonHeight
    implicitHeight: 7 * Theme.step
    round: true
    color: isOn ? Theme.brand : Theme.disabled

    Panel {
        readonly property real inset: Theme.step * 0.75

        x: track.isOn ? track.width - width - inset : inset
        y: inset
        width: height
        height: track.height - 2 * inset
        round: true
        color: Theme.white

        Behavior on x {
            enabled: track.visible
            NumberAnimation { duration: Theme.quick }
        }
    }
}
