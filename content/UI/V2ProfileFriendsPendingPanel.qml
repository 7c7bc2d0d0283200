import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../accounts/profile"

Sheet {
    id: sheet
    panelHeight: 1300
    components: UserPopupFriendsPendingPopup {
        getAcceptRequest: Api.path("/v{version}/Users/{userId}/Friendship/Accept")
        getCancelRequest: Api.path("/v{version}/Users/{userId}/Friendship")
        title: sheet.titleLabel; usersListRoot: list.column; rowTemplate: RequestRow {}
        emptyState: empty
    }

    EmptyState { id: empty; icon: "done_all"; text: "No requests are waiting." }
    ScrollColumn { id: list; visible: !empty.visible; sidePadding: 0; spacing: 0 }
}
