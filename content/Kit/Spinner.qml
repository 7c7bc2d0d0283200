import QtQuick
import QtQuick.Layouts
import Tirvo

// Turns while it is visible.
Arc {
    id: spinner

    property real size: Theme.chipHeight

    Layout.alignment: Qt.AlignCenter
    implicitWidth: size
    implicitHeight: size
    thickness: size / 10
    fillAmount: 0.72
    color: Theme.brand

    NumberAnimation on rotation {
        running: spinner.visible
        from: 0
        to: 360
        duration: 8 * Theme.quick
        loops: Animation.Infinite
    }
}
