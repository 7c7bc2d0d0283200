import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A column that `rect` opens and closes.
Item {
    id: fold

    default property alias content: column.data
    property alias spacing: column.spacing
    property bool startsOpen: false
    readonly property ExpandingRectTransform rect: expanding
    readonly property real openness: gauge.height

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight * openness
    clip: openness < 1

    data: [
        // The fraction is animated, so that an open fold follows the height of its content.
        Item {
            id: gauge
            Component.onCompleted: height = fold.startsOpen ? 1 : 0
            ExpandingRectTransform {
                id: expanding
                target: gauge; duration: 0.3
                expandedSize: Qt.size(-1, 1); shrinkedSize: Qt.size(-1, 0)
            }
        },
        ColumnLayout { id: column; visible: fold.openness > 0; width: fold.width; spacing: Theme.gap }
    ]
}
