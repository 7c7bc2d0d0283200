import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A trending hashtag with the number of its posts.
Toggle {
    id: chip

    implicitWidth: face.implicitWidth + 2 * Theme.wideGap
    implicitHeight: Theme.touch
    label: tag.text; target: item; action: "OnValueChange"

    WallExploreHashtagItem { id: item; toggle: chip; tagText: tag; numberText: number }
    Panel {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width; height: Theme.chipHeight
        round: true
        color: chip.isOn ? Theme.brand : Theme.white
        borderWidth: chip.isOn ? 0 : Theme.hairline; borderColor: Theme.line
    }
    RowLayout {
        id: face

        anchors.centerIn: parent
        spacing: Theme.step

        Secondary { id: tag; Layout.fillWidth: false; color: chip.isOn ? Theme.white : Theme.text; font.weight: Font.Medium }
        Caption { id: number; Layout.fillWidth: false; color: chip.isOn ? Theme.white : Theme.secondaryText }
        Icon { visible: chip.isOn; icon: "close"; size: Theme.smallIcon; color: Theme.white }
    }
}
