import QtQuick
import Tirvo

// A track with a knob to drag.
ProgressBar {
    id: slider

    property real knobSize: Theme.icon

    implicitHeight: Theme.touch
    blocksRaycasts: true
    inset: knobSize / 2
    opacity: enabled ? 1 : Theme.disabledOpacity

    Panel {
        x: (slider.width - width) * slider.fraction
        anchors.verticalCenter: parent.verticalCenter
        width: slider.knobSize
        height: width
        scale: slider.pressed ? 1.2 : 1
        round: true
        color: slider.color
    }
}
