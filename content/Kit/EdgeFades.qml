import QtQuick
import Tirvo

// Fades a sideways row into what lies behind it at each end beyond which the row goes on, so that a tile cut at rest
// reads as more to come. It belongs inside the row's view, above the content.
Item {
    id: fades

    required property ScrollView view
    property color behind: Theme.sheet
    // That of the surface's corners, where the view fills it.
    property real radius: 0

    anchors.fill: parent

    Panel {
        visible: fades.view.moreLeft
        width: Theme.touch; height: parent.height
        radius: fades.radius
        horizontal: true
        color: fades.behind
        endColor: Theme.alpha(fades.behind, 0)
    }
    Panel {
        anchors.right: parent.right
        visible: fades.view.moreRight
        width: Theme.touch; height: parent.height
        radius: fades.radius
        horizontal: true
        // Qt skips a rectangle whose first colour is wholly clear, gradient or not.
        color: Theme.alpha(fades.behind, 0.005)
        endColor: fades.behind
    }
}
