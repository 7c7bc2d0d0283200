import QtQuick
import QtQuick.Layouts
import Tirvo

// The bar at the top of a screen: the way back, a title, and its children as actions on the right.
Item {
    id: header

    default property alias actions: actionRow.data
    property alias title: heading.text
    property alias subtitle: details.text
    // "arrow_back", "close", or empty for no button.
    property string icon: "arrow_back"
    property QtObject target
    property string action: "Close"
    property color color: Theme.text
    readonly property Label titleLabel: heading
    readonly property Label subtitleLabel: details
    readonly property Button backButton: back

    Layout.fillWidth: true
    implicitHeight: Theme.headerHeight

    data: RowLayout {
        anchors { fill: parent; leftMargin: header.icon === "" ? Theme.margin : Theme.step; rightMargin: Theme.gap }
        spacing: Theme.step

        IconButton {
            id: back
            visible: icon !== ""
            icon: header.icon
            iconColor: header.color
            label: icon === "close" ? "Close" : "Back"
            target: header.target
            action: header.target ? header.action : ""
        }
        ColumnLayout {
            spacing: 0

            Title { id: heading; maxLines: 1; minimumSize: Theme.bodySize; color: header.color }
            Caption { id: details; visible: text !== ""; maxLines: 1; color: Theme.alpha(header.color, 0.7) }
        }
        RowLayout { id: actionRow; Layout.fillWidth: false; spacing: 0 }
    }
}
