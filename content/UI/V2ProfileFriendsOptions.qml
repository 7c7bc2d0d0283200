import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    components: UserPopupFriendsOptionsPopup {
        id: popup
        getCancelFriendRequest: Api.path("/v{version}/Users/{userId}/Friendship")
        unfriendUserBlock: unfriend; userIcon: avatar; userName: name
    }
    footer: OutlinedButton { text: "Cancel"; target: popup; action: "Close" }

    Avatar { id: avatar; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.gap; size: 2 * Theme.chipHeight }
    Title { id: name; centered: true; maxLines: 1 }
    ActionRow { id: unfriend; icon: "person_remove"; text: "Unfriend"; target: popup; action: "OnPressedUnfriend" }
    ActionRow { icon: "block"; danger: true; text: "Block this user"; target: popup; action: "OnPressedBlockThisUser" }
}
