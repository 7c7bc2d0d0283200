import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A contact who has an account.
ListRow {
    id: row

    target: item; action: "Report"; argument: "ShowFriendProfile"
    leading: Avatar { id: picture; size: Theme.touch }
    trailing: [
        Icon { icon: "people"; size: Theme.smallIcon; color: Theme.hint },
        Secondary { id: count; rightPadding: Theme.step },
        PrimaryButton { id: add; small: true; text: "Add"; target: item; action: "Report"; argument: "AddFriend" },
        OutlinedButton { id: undo; small: true; text: "Undo"; target: item; action: "Report"; argument: "UndoAddFriend" }
    ]

    SuggestedFriendItem {
        id: item
        name: row.titleLabel; nickname: row.subtitleLabel; avatar: picture
        followers: count; addFriendButton: add; requestPending: undo
    }
}
