import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A pin in the middle of the map, over a panel with the address there. Children stand under the address.
PopupFrame {
    id: frame

    default property alias content: column.data
    property list<QtObject> components
    property alias title: header.title
    property alias addressText: address.text
    readonly property Label addressLabel: address
    readonly property Item backstage: backstage

    anchors.fill: parent
    panel: back
    fitContent: true
    undraggable: true
    data: [
        PlacePin {},
        Item { id: backstage; width: Theme.touch; height: width; opacity: 0; enabled: false },
        TouchBlocker {
            id: back
            anchors.bottom: parent.bottom
            width: parent.width
            height: column.y + column.implicitHeight + Theme.margin

            Panel {
                anchors { fill: parent; bottomMargin: -radius }
                radius: Theme.sheetRadius
                color: Theme.sheet

                Shadow { radius: parent.radius }
            }
            Header { id: header; y: Theme.gap; width: parent.width; icon: "close"; target: frame; action: "GoBack" }
            ColumnLayout {
                id: column
                x: Theme.margin
                y: header.y + header.height
                width: parent.width - 2 * x
                spacing: Theme.wideGap

                RowLayout {
                    Layout.minimumHeight: Theme.largeIcon
                    spacing: Theme.gap

                    Icon { icon: "place"; color: Theme.brand }
                    Body { id: address; maxLines: 2; text: "Loading..." }
                }
            }
        }
    ]
}
