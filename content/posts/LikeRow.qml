import QtQuick
import Tirvo
import Kit

// One like in a single line.
ListRow {
    id: row

    target: like; action: "OnPressed"
    leading: Avatar { id: avatar; size: Theme.chipHeight }

    PostLikesItem { id: like; name: row.titleLabel; avatar: avatar }
}
