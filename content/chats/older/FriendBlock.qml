import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A person with the one action that fits.
ListRow {
    id: row
    leading: Avatar { id: face }
    trailing: [
        TonalButton { id: add; small: true; text: "Add friend"; target: block; action: "OnPressAddFriend" },
        Secondary { id: pending; text: "Pending" },
        TonalButton { id: invite; small: true; text: "Invite"; target: block; action: "OnPressInvite" },
        OutlinedButton { id: remove; small: true; text: "Remove"; target: block; action: "OnPressRemove" }
    ]

    UIFriendBlock {
        id: block
        name: row.titleLabel; picture: face
        addFriendButton: add; pendingMark: pending; inviteButton: invite; removeButton: remove
    }
}
