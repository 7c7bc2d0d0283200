import QtQuick
import Tirvo
import Kit

// A few words on a raised white pill, next to a pin.
Caption {
    width: Math.min(implicitWidth, Theme.screenWidth / 2)
    leftPadding: Theme.gap
    rightPadding: Theme.gap
    topPadding: 0.75 * Theme.step
    bottomPadding: topPadding
    maxLines: 1
    color: Theme.text
    font.weight: Font.DemiBold

    Panel { anchors.fill: parent; z: -1; round: true; Shadow { radius: height / 2; blur: Theme.step } }
}
