import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The heading of a list, with the number of its entries.
RowLayout {
    property alias text: heading.text
    readonly property Label titleLabel: heading
    readonly property Label countLabel: count

    spacing: Theme.gap

    SectionHeader { id: heading; maxLines: 1 }
    SectionHeader { id: count; Layout.fillWidth: false }
}
