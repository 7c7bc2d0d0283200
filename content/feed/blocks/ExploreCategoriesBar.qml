import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A centred row of category icons, of which the selected one shows its name.
Item {
    id: root

    readonly property alias bar: bar

    Layout.fillWidth: true
    implicitHeight: Theme.touch

    ToggleGroup { id: group }
    V3ExploreWallCategoriesBar {
        id: bar
        mainRectTransform: root; categoriesScrollContent: row; categoriesToggleGroup: group
        leftViewPortOffsetWhileFixed: Theme.touch; leftPaddingWhileFixed: Theme.gap
        rightPaddingWhileFixed: Theme.margin
        exploreWallCategoryTemplateText: Chip {
            id: all
            target: allItem; action: "OnClicked"
            V3ExploreWallSingleCategoryController { id: allItem; categoryToggle: all }
        }
        exploreWallCategoryTemplateTextIcon: Toggle {
            id: chip
            implicitWidth: Theme.chipHeight + (isOn ? name.implicitWidth + Theme.wideGap : 0)
            implicitHeight: Theme.touch
            label: text; target: item; action: "OnClicked"

            V3ExploreWallSingleCategoryController {
                id: item; categoryToggle: chip; categoryIcon: glyph; gradient: pill
            }
            Panel {
                id: pill
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width; height: Theme.chipHeight; round: true

                Icon { id: glyph; x: Theme.gap; y: x; size: Theme.smallIcon; color: Theme.white }
                Secondary {
                    id: name
                    anchors.verticalCenter: parent.verticalCenter
                    x: Theme.chipHeight; visible: chip.isOn
                    text: chip.text; color: Theme.white
                }
            }
        }
    }
    ScrollView {
        anchors { fill: parent; leftMargin: bar.viewPortOffset }
        orientation: Qt.Horizontal
        content: strip

        Item {
            id: strip
            width: bar.leftPadding + row.width + bar.rightPadding; height: root.height
            Row { id: row; x: bar.leftPadding; spacing: Theme.step }
        }
    }
}
