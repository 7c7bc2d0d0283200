import QtQuick
import Tirvo
import Kit

// A few words on a raised white pill, next to a pin.
Caption {
    leftPadding: Theme.gap
    rightPadding: Theme.gap
    topPadding: 0.75 * Theme.step
    bottomPadding: topPadding
    maxLines: 1
    color: Theme.text
    font.weight: Font.DemiBold

    ContentSizeFitterExtended { horizontalFit: ContentSizeFitterExtended.PreferredSize; maxWidth: Theme.screenWidth / 2 }
    Panel { anchors.fill: parent; z: -1; round: true; Shadow { radius: height / 2; blur: Theme.step } }
}
