import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A friend request to accept or discard.
ListRow {
    id: row

    target: item; action: "Report"; argument: "ShowPendingProfile"
    leading: Avatar { id: picture; size: Theme.touch }
    trailing: [
        IconButton { icon: "close"; label: "Discard"; target: item; action: "Report"; argument: "Discard" },
        PrimaryButton { small: true; text: "Accept"; target: item; action: "Report"; argument: "Accept" }
    ]

    UserPopupFriendsPendingItem { id: item; name: row.titleLabel; nickname: row.subtitleLabel; avatar: picture }
}
