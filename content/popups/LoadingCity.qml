import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// Covers the map while it jumps to another city.
TouchBlocker {
    objectName: "LoadingCity"
    // Overhangs the screen on every side, so that nothing shows past it while the screens beneath move.
    anchors { fill: parent; margins: -100 }

    Panel { anchors.fill: parent; color: Theme.brandSoft; endColor: Theme.sheet }
    ColumnLayout {
        anchors.centerIn: parent
        width: Theme.screenWidth - 2 * Theme.margin
        spacing: Theme.margin

        IconDisc {
            Layout.alignment: Qt.AlignHCenter
            size: 2 * Theme.touch
            icon: "location_city"
            color: Theme.brand
            iconColor: Theme.white
        }
        Title { text: "Loading the city…"; centered: true }
        Spinner {}
    }
}
