import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The card of a picker. It hangs from its parent's top edge, or with `upwards` stands on it.
Card {
    default property alias rows: list.items
    readonly property Item column: list.column
    property bool upwards: false

    y: upwards ? -height : 0
    width: parent ? parent.width : 0
    visible: false
    raised: true
    padding: Theme.step

    content: ScrollColumn {
        id: list
        Layout.preferredHeight: Math.min(implicitHeight, 5.5 * Theme.rowHeight)
        spacing: 0; sidePadding: Theme.gap; topPadding: 0; bottomPadding: 0
    }
}
