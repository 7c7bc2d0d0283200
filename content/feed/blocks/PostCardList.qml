import QtQuick
import Tirvo
import Kit

// The look of a block of post cards.
BlockList {
    emptyIcon: "forum"; emptyText: "No posts here yet."
    cellTemplate: PlacePostCard {}
    skeleton: Skeleton { anchors.fill: parent; count: 3; cards: true; padding: Theme.margin }
}
