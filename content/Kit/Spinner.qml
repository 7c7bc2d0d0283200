import QtQuick
import QtQuick.Layouts
import Tirvo

// Turns while it is visible, and fills one way and empties the other.
Arc {
    id: spinner

    property real size: Theme.chipHeight

    Layout.alignment: Qt.AlignCenter
    implicitWidth: size
    implicitHeight: size
    thickness: size / 10
    color: Theme.brand

    QuickLoadingIndicator { icon: spinner }

    NumberAnimation on rotation {
        running: spinner.visible
        from: 0
        to: 360
        duration: 8 * Theme.quick
        loops: Animation.Infinite
    }
}
