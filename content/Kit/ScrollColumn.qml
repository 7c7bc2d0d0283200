import QtQuick
import QtQuick.Layouts
import Tirvo

// A column that scrolls when it is taller than its room: for forms and short lists.
ScrollView {
    id: view

    default property alias items: column.data
    property list<QtObject> components
    readonly property alias column: column
    property alias spacing: column.spacing
    property real sidePadding: Theme.margin
    property real topPadding: Theme.gap
    property real bottomPadding: Theme.margin

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: page.height
    content: page

    Item {
        id: page
        width: view.width
        height: view.topPadding + column.height + view.bottomPadding

        ColumnLayout {
            id: column
            x: view.sidePadding
            y: view.topPadding
            width: parent.width - 2 * view.sidePadding
            spacing: Theme.gap
        }
    }
}
