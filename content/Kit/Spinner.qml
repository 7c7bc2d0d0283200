import QtQuick
import QtQuick.Layouts
import Tirvo

// Turns while it can be seen, and fills one way and empties the other.
Arc {
    id: spinner

    property real size: Theme.chipHeight

    Layout.alignment: Qt.AlignCenter
    implicitWidth: size
    implicitHeight: size
    thickness: size / 10
    color: Theme.brand

    QuickLoadingIndicator { icon: spinner; turnDuration: 8 * Theme.quick / 1000 }
}
