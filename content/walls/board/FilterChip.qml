import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// One category of the wall board's filter.
Toggle {
    id: chip

    property bool showsIcon: true

    implicitWidth: Math.max(face.implicitWidth + 2 * Theme.wideGap, Theme.rowHeight)
    implicitHeight: Theme.touch
    label: name.text; target: category; action: "OnClicked"

    WallSingleCategoryController {
        id: category
        defaultColor: Theme.white; allBGColor: Theme.brand; allTextColor: Theme.brand
        categoryToggle: chip; categoryText: name; categoryIcon: glyph
        categorySelectedShadow: glow; categoryBg: fill; categoryBorder: outline
    }
    Panel { id: glow; anchors { fill: outline; margins: -Theme.step / 2 } round: true }
    Panel { id: fill; anchors.fill: outline; round: true; opacity: 0.2 }
    Panel {
        id: outline
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width; height: Theme.chipHeight
        round: true; color: Theme.clear; borderWidth: Theme.hairline
        opacity: chip.isOn ? 1 : 0.3
    }
    RowLayout {
        id: face

        anchors.centerIn: parent
        spacing: Theme.step

        Icon { id: glyph; visible: chip.showsIcon; size: Theme.smallIcon }
        Secondary { id: name; Layout.fillWidth: false; font.weight: Font.DemiBold }
    }
}
