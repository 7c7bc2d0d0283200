import QtQuick
import Tirvo
import Kit
import "../viewer"

TouchBlocker {
    anchors.fill: parent

    FullscreenViewerPopup {
        id: popup
        previewImageTemplate: ImagePage {}
        previewVideoTemplate: VideoPage {}
        previewAnimationTemplate: AnimationPage {}
        scrollSnap: pager
        gosToHideOnDragClose: [ground, back, counter]
    }

    Rectangle { id: ground; anchors.fill: parent; color: Theme.black }
    SnapPager { id: pager; anchors.fill: parent }
    MediaButton { id: back; x: Theme.gap; y: Theme.margin; icon: "arrow_back"; label: "Back"; target: popup; action: "Close" }
    PageCounter {
        id: counter
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        pager: pager
    }
}
