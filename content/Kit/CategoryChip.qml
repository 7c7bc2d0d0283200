import QtQuick
import Tirvo

// A post category or an experience type: its icon on a disc and its name, which take its colour while it is on.
Toggle {
    id: chip

    readonly property WallPostCategoryToggle controller: category
    readonly property real fullWidth: name.x + name.width + marker.width + Theme.wideGap

    implicitWidth: fullWidth * unfolded.width / Theme.screenWidth
    implicitHeight: Theme.touch
    clip: width < fullWidth - 1
    opacity: pressed ? Theme.pressedOpacity : 1
    icon: "apps"
    color: Theme.brand

    WallPostCategoryToggle { id: category; icon: disc.picture; gradient: disc; communityActiveIcon: marker; expandingRectTransform: folding }
    // The chip's width depends on its name, so what folds is a gauge that the width follows.
    ExpandingRectTransform {
        id: folding
        target: unfolded
        expandedSize: Qt.size(Theme.screenWidth, -1); shrinkedSize: Qt.size(0, -1)
        duration: 0.3
    }
    Item { id: unfolded; visible: false; width: Theme.screenWidth }

    Panel {
        id: pill
        anchors.verticalCenter: parent.verticalCenter
        width: chip.fullWidth
        height: Theme.chipHeight + Theme.step
        round: true
        color: chip.isOn ? Theme.alpha(chip.color, 0.14) : Theme.field
        borderWidth: Theme.hairline
        borderColor: chip.isOn ? chip.color : Theme.field
    }
    IconDisc {
        id: disc
        x: Theme.step
        anchors.verticalCenter: parent.verticalCenter
        size: pill.height - 2 * Theme.step
        icon: chip.icon
        color: Theme.brand
        iconColor: Theme.white
    }
    Strong {
        id: name
        x: disc.x + disc.width + 1.5 * Theme.step
        anchors.verticalCenter: parent.verticalCenter
        maxLines: 1
        text: chip.text
        color: chip.isOn ? Qt.darker(chip.color, 1.2) : Theme.text
        font.pixelSize: Theme.secondarySize

        ContentSizeFitterExtended { horizontalFit: ContentSizeFitterExtended.PreferredSize; maxWidth: Theme.screenWidth / 2 }
    }
    Icon {
        id: marker
        visible: false
        anchors { left: name.right; verticalCenter: parent.verticalCenter }
        size: visible ? Theme.smallIcon : 0
        icon: "chevron_right"
        color: name.color
    }
}
