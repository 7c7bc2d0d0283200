import QtQuick
import Tirvo
import Kit

// Stands for posts that are on their way.
Panel {
    readonly property alias cell: cell

    color: Theme.text

    V3FeedViewLoadingCellController { id: cell }
    Spinner { anchors.centerIn: parent; color: Theme.white }
    Column {
        x: Theme.margin
        y: parent.height - height - Theme.headerHeight
        spacing: Theme.wideGap
        opacity: 0.2

        Bone { width: Theme.largeIcon; height: width; round: true }
        Bone { width: Theme.screenWidth / 2 }
        Bone { width: Theme.screenWidth * 0.7 }
    }
    MediaButton {
        x: Theme.gap; y: Theme.margin; icon: "arrow_back"; label: "Back"; target: cell; action: "OnCloseClicked"
    }
}
