import QtQuick
import Tirvo
import Kit

// A person, a place or a hashtag that a search has found.
ListRow {
    id: row

    target: item
    action: "OnClick"
    leading: [
        Avatar { id: face; size: Theme.largeIcon },
        IconDisc { id: place; icon: "place"; size: Theme.largeIcon },
        IconDisc { id: tag; icon: "tag"; size: Theme.largeIcon }
    ]

    SearchItem { id: item; userProfileIcon: face; buildingIcon: place; tagIcon: tag; title: row.titleLabel; desc: row.subtitleLabel }
}
