import QtQuick
import QtQuick.Layouts

// Takes the room that is left in a row or column.
Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: !(parent instanceof RowLayout)
}
