import QtQuick
import Tirvo

// A soft shadow behind its parent.
SoftShadow {
    anchors.fill: parent
    z: -1
    radius: Theme.cardRadius
    blur: Theme.gap
    drop: Theme.step / 2
    color: Theme.shadow
}
