import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A number over what it counts.
Tappable {
    id: count

    readonly property Label number: figure

    Layout.fillWidth: true
    implicitHeight: Theme.rowHeight
    label: text

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width

        Title { id: figure; width: parent.width; centered: true; text: "–" }
        Secondary { width: parent.width; centered: true; text: count.text }
    }
}
