import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The row of highlights under the home screen's avatar. Children stand before the posts.
Item {
    id: root

    default property alias leading: first.data
    property alias allowSwitchOff: toggles.allowSwitchOff
    readonly property HighlightStrip controller: strip

    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.rowHeight + 2 * Theme.margin }
    height: Theme.touch + 2 * Theme.gap + 2.6 * Theme.captionSize

    data: [
        ToggleGroup { id: toggles },
        ExpandingRectTransform { id: fold; target: tray; expandedSize: Qt.size(0, -1); shrinkedSize: Qt.size(0, -1); duration: 0.8 },
        HighlightStrip {
            id: strip
            highlightStripScroll: scroll; itemsRoot: items; highlightItemTemplate: StripItem { group: toggles }
            quickLoading: loading; expandHighlightBtn: expand; highlightsToggleGroup: toggles; highlightExpandTransform: fold
            itemSize: Theme.rowHeight + Theme.margin; sideOffsets: 0
        },
        Panel {
            id: tray
            height: root.height
            scale: row.width > 0 ? 1 : 0
            radius: Theme.cardRadius

            Shadow { radius: tray.radius }
            ScrollView {
                id: scroll
                anchors.fill: parent
                orientation: Qt.Horizontal; alwaysBounces: true
                content: row

                Row {
                    id: row
                    height: scroll.height

                    Row { id: first; height: row.height }
                    Row { id: items; height: row.height }
                    Item { id: loading; visible: false; width: Theme.touch; height: row.height; Spinner { anchors.centerIn: parent } }
                }
                EdgeFades { view: scroll; behind: tray.color; radius: tray.radius }
            }
            RoundButton {
                id: expand
                anchors { horizontalCenter: parent.right; horizontalCenterOffset: Theme.step; verticalCenter: parent.verticalCenter }
                size: Theme.icon + Theme.step; iconSize: Theme.smallIcon
                icon: "chevron_right"; label: "More highlights"; target: strip; action: "OnPressExpand"
            }
        }
    ]
}
