import QtQuick
import QtQuick.Layouts
import Tirvo

// A rounded surface that lays its children out in a column and is as tall as they are.
Panel {
    id: card

    default property alias content: column.data
    property list<QtObject> components
    // Children that are placed freely, over the column.
    property alias overlay: cover.data
    property real padding: Theme.wideGap
    property alias spacing: column.spacing
    // A shadow in place of the outline.
    property bool raised: false

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.cardRadius
    color: Theme.sheet
    borderWidth: raised ? 0 : Theme.hairline
    borderColor: Theme.line
    // Raised, it floats over other content.
    solid: raised

    data: [
        Shadow { visible: card.raised; radius: card.radius },
        ColumnLayout {
            id: column
            x: card.padding
            y: card.padding
            width: card.width - 2 * card.padding
            spacing: Theme.gap
        },
        Item { id: cover; anchors.fill: parent }
    ]
}
