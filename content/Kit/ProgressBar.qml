import QtQuick
import QtQuick.Layouts
import Tirvo

// A track that is filled up to its value and takes no input.
Slider {
    id: bar

    property color color: Theme.brand
    property color trackColor: Theme.line
    property bool blocksRaycasts: false

    Layout.fillWidth: true
    implicitWidth: 3 * Theme.touch
    implicitHeight: Theme.step

    Panel {
        x: bar.inset
        anchors.verticalCenter: parent.verticalCenter
        width: bar.width - 2 * bar.inset
        height: Math.min(Theme.step, bar.height)
        round: true
        color: bar.trackColor

        Panel { width: parent.width * bar.fraction; height: parent.height; round: true; color: bar.color }
    }
}
