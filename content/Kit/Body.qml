import QtQuick
import QtQuick.Layouts
import Tirvo

// Running text, and the base of the other text styles.
Label {
    property bool centered: false

    Layout.fillWidth: true
    horizontalAlignment: centered ? Text.AlignHCenter : 0
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
}
