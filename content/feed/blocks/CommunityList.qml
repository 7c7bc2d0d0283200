import QtQuick
import Tirvo
import Kit

// The look of a block of communities.
BlockList {
    emptyIcon: "groups"; emptyText: "No communities here yet."
    cellTemplate: CommunityCard {}
    skeleton: Skeleton { anchors.fill: parent; padding: Theme.margin }
}
