import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// What lies under a search box: the count, the rows, their placeholder, or the word that there are none.
ScrollColumn {
    readonly property Label countLabel: count
    readonly property Item rows: rows
    readonly property Item skeleton: skeleton
    readonly property Item nothing: nothing

    topPadding: 0
    spacing: 0

    Caption { id: count; visible: false; topPadding: Theme.gap; bottomPadding: Theme.step }
    ColumnLayout { id: rows; spacing: 0 }
    Skeleton { id: skeleton; Layout.fillHeight: false; Layout.preferredHeight: 5 * Theme.rowHeight; count: 4; padding: 0 }
    EmptyState { id: nothing; Layout.fillHeight: false; Layout.topMargin: 2 * Theme.touch; icon: "search_off"; text: "No results found." }
}
