import QtQuick
import Tirvo

// A pill that is selected or not; `color` is its fill when it is on.
Toggle {
    id: chip

    property color offColor: Theme.ground
    property color offTextColor: Theme.text
    readonly property Label textLabel: face.textLabel
    readonly property Picture picture: face.picture

    implicitWidth: Math.max(face.implicitWidth, Theme.touch)
    implicitHeight: Theme.touch
    color: Theme.brand
    textColor: Theme.white

    ButtonFace {
        id: face
        button: chip
        height: Theme.chipHeight
        padding: Theme.wideGap
        iconSize: Theme.smallIcon
        textSize: Theme.secondarySize
        color: chip.isOn ? chip.color : chip.offColor
        textColor: chip.isOn ? chip.textColor : chip.offTextColor
    }
}
