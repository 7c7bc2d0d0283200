import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A titled row of tiles that scrolls sideways; each tile is as wide as it says.
ColumnLayout {
    property alias title: heading.text
    property alias staticCells: tiles.staticCells
    readonly property alias list: tiles

    spacing: Theme.step

    Strong { id: heading; leftPadding: Theme.margin; topPadding: Theme.step }
    RecyclingList {
        id: tiles
        Layout.fillHeight: false
        Layout.preferredHeight: Theme.rowHeight + Theme.wideGap
        Layout.bottomMargin: Theme.gap
        orientation: Qt.Horizontal
        leftPadding: Theme.margin; rightPadding: Theme.margin; spacing: Theme.gap

        EdgeFades { view: tiles }
    }
}
