import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The row of a list that stands for what is on its way.
Item {
    height: Theme.rowHeight

    Spinner { anchors.centerIn: parent }
}
