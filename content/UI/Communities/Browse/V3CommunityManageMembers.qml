import QtQuick
import Tirvo
import Kit

Dialog {
    title: "Manage member"
    spacing: 0
    components: V3CommunityManageMembers {
        id: popup
        promoteButton: promote; demoteButton: demote
        promoteMemberRequest: Api.path("/v{version}/Communities/{communityId}/Members/{userId}/Promote")
        demoteMemberRequest: Api.path("/v{version}/Communities/{communityId}/Members/{userId}/Demote")
        deleteMemberRequest: Api.path("/v{version}/Communities/{communityId}/Members/{userId}")
    }

    ActionRow { id: promote; icon: "add_moderator"; text: "Make admin"; target: popup; action: "OnPressPromote" }
    ActionRow { id: demote; icon: "remove_moderator"; text: "Dismiss as admin"; target: popup; action: "OnPressDemote" }
    ActionRow { danger: true; icon: "person_remove"; text: "Remove from community"; target: popup; action: "OnPressRemove" }
}
