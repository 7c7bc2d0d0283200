import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The pin over the map and the panel of cards. Its user declares the controller inside it and hands it the parts.
Item {
    id: root

    required property QtObject popup
    required property QtObject controller
    readonly property RecyclableScrollRect pages: list
    readonly property Item loadingPage: loading
    readonly property Label loadingTitle: title
    readonly property Item mapArea: mapTap
    readonly property Item pin: mark
    readonly property Item panel: sheet

    anchors.fill: parent

    Button { id: mapTap; anchors.fill: parent; label: "Map"; target: root.popup; action: "OnPressMap" }
    Item {
        id: mark
        anchors.centerIn: parent
        visible: false

        HighlightPin { pinTransform: head; pinPointTransform: pulse }
        Panel { id: pulse; anchors.centerIn: parent; width: Theme.smallIcon; height: width; round: true; color: Theme.accent }
        Item { id: head; Icon { x: -width / 2; y: -height; size: Theme.rowHeight; icon: "place"; color: Theme.accent } }
    }
    Item {
        id: sheet
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }

        HighlightsDragController {
            highlightsPopup: root.controller; highlightsScrollRect: list
            restHeight: [Theme.headerHeight + Theme.gap, 0.45 * root.height, root.height][root.controller.viewState + 1]
        }
        Panel { id: paper; width: parent.width; height: parent.height + radius; radius: Theme.sheetRadius; Shadow { radius: paper.radius } }
        RecyclingList {
            id: list
            anchors.fill: parent
            orientation: Qt.Horizontal; paged: true
            staticCells: [
                Item {
                    id: loading

                    Title { id: title; x: Theme.margin; y: Theme.margin; width: parent.width - 2 * x; maxLines: 1 }
                    Spinner { anchors.centerIn: parent }
                }
            ]
        }
    }
}
