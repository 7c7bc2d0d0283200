import QtQuick
import QtQuick.Layouts
import Tirvo

// The list for anything long. Its children lie still above the cells: the skeleton, the empty state.
RecyclableScrollRectExtended {
    Layout.fillWidth: true
    Layout.fillHeight: orientation === Qt.Vertical
}
