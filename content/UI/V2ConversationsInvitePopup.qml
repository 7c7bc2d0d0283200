import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../rows"

Sheet {
    title: "Choose friends"
    padding: 0
    components: ConversationsInvitePopup {
        id: popup
        friendRowTemplate: UserRow {}
        chipTemplate: UserChip {}
        friendsContent: rows.column; friendsToggleContent: chips.row
        friendsViewObject: friends; noFriendsObject: empty; loadingObject: loading
    }
    footer: PrimaryButton { enabled: !loading.visible; text: "Done"; target: popup; action: "OnPressedFinishAndPost" }

    Skeleton { id: loading; padding: Theme.margin }
    EmptyState { id: empty; visible: false; icon: "group"; text: "Add some friends first, or share the chat's link." }
    ColumnLayout {
        id: friends
        visible: false
        spacing: 0

        ScrollRow { id: chips }
        CheckRow { padding: Theme.margin; text: "Select all"; target: popup; action: "OnPressedSelectAllToggle" }
        Divider {}
        ScrollColumn { id: rows; spacing: 0 }
    }
}
