import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// Stands where a page of posts is on its way.
Item {
    Layout.fillWidth: true
    implicitHeight: Theme.rowHeight

    Spinner { anchors.centerIn: parent }
}
