import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../rows"

Sheet {
    id: sheet
    components: UserPopupFriendsListPopup {
        id: popup
        getInvitaionsRequest: Api.path("/v{version}/Me/FriendRequests")
        getUserFriendsRequest: Api.path("/v{version}/Users/{userId}/Friends")
        hideFriendsRequest: Api.path("/v{version}/Me/Values")
        title: sheet.titleLabel; searchInputField: search
        hideFriendsSelectorBlock: hide; friendInvitaionsBlock: requests
        friendsListRoot: list.column; rowTemplate: UserRow {}
        skeleton: bones; noResultMsg: empty
    }
    actions: IconButton { icon: "search"; label: "Search friends"; target: popup; action: "OnPressSearch" }

    SearchField { id: search; visible: false; placeholder: "Name"; target: popup; action: "OnConfirmSearch"; changeAction: "OnSearchTextChanged" }
    MenuRow { id: requests; visible: false; icon: "person_add"; iconColor: Theme.accent; target: popup; action: "OnPressedShowInvitationUsers" }
    SwitchRow { id: hide; icon: "visibility_off"; text: "Hide my friends from others"; target: popup; action: "OnPressedHideFriends" }
    Divider {}
    Skeleton { id: bones }
    EmptyState { id: empty; visible: false; icon: "people_outline"; text: "No friends to show." }
    ScrollColumn { id: list; visible: !bones.visible && !empty.visible; sidePadding: 0; topPadding: 0; spacing: 0 }
}
