import QtQuick
import QtQuick.Layouts
import Tirvo

// A strip of chips, tabs or tiles that scrolls sideways.
ScrollView {
    id: view

    default property alias items: row.data
    property list<QtObject> components
    readonly property alias row: row
    property alias spacing: row.spacing
    property real sidePadding: Theme.margin
    // What lies behind the row, into which an end fades while more of the row lies beyond it.
    property color behind: Theme.sheet

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight
    orientation: Qt.Horizontal
    content: strip

    Item {
        id: strip
        width: row.width + 2 * view.sidePadding
        height: view.height

        RowLayout {
            id: row
            x: view.sidePadding
            height: parent.height
            spacing: Theme.gap
        }
    }
    EdgeFades { parent: view; z: 1; view: view; behind: view.behind }
}
