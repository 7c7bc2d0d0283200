import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The logo that is laid over a screen while it is captured.
Panel {
    objectName: "Watermark"
    anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
    width: logo.implicitWidth + 2 * Theme.wideGap
    height: Theme.touch
    round: true
    color: Theme.brand

    RowLayout {
        id: logo
        anchors.centerIn: parent
        spacing: Theme.step

        Icon { icon: "place"; color: Theme.white }
        Title { text: "Tirvo"; color: Theme.white }
    }
}
