import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A card above the home screen's controls, which stay in use around it.
Item {
    anchors.fill: parent

    V3ToolTipIndicators {
        id: popup
        takesBackKey: false
        categoryTogglePrefab: CategoryChip { enabled: false }
        categoryToggleContent: strip.row
        legend: shown
    }
    Item {
        id: shown
        anchors.fill: parent

        TouchBlocker { anchors.fill: card }
        Card {
            id: card
            anchors { bottom: parent.bottom; bottomMargin: 3 * Theme.rowHeight; horizontalCenter: parent.horizontalCenter }
            width: Theme.screenWidth - 2 * Theme.margin
            raised: true
            padding: 0
            spacing: 0

            RowLayout {
                Layout.leftMargin: Theme.wideGap
                spacing: Theme.gap

                Strong { text: "What the pins mean" }
                IconButton { icon: "close"; iconColor: Theme.secondaryText; label: "Close the legend"; target: popup; action: "Close" }
            }
            ScrollRow { id: strip; Layout.bottomMargin: Theme.gap; sidePadding: Theme.wideGap }
        }
    }
}
