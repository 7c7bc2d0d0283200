import QtQuick
import Tirvo
import Kit

// One episode of a wall's history.
Tappable {
    implicitWidth: 3 * Theme.touch
    implicitHeight: Theme.rowHeight + Theme.wideGap
    label: title.text; target: tile; action: "OnTapToEpisode"

    WallPopupEpisodeItem { id: tile; image: picture; text: title }
    Photo { id: picture; anchors.fill: parent; radius: Theme.cardRadius }
    Panel { anchors.fill: parent; radius: Theme.cardRadius; color: Theme.alpha(Theme.black, 0.2); endColor: Theme.alpha(Theme.black, 0.7) }
    Secondary {
        id: title
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        maxLines: 2; color: Theme.white; font.weight: Font.DemiBold
    }
}
