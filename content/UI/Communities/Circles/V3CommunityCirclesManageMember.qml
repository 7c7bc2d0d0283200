import QtQuick
import Tirvo
import Kit

Dialog {
    title: "Manage member"
    spacing: 0
    components: V3CommunityCircleManageMember {
        id: popup
        removeCircleMemberRequest: Api.path("/v{version}/Communities/{communityId}/Circles/{circleId}")
        deleteMemberRequest: Api.path("/v{version}/Communities/{communityId}/Members/{userId}")
    }

    ActionRow { icon: "remove_circle_outline"; text: "Remove from circle"; target: popup; action: "OnPressRemoveFromCircle" }
    ActionRow { danger: true; icon: "person_remove"; text: "Remove from community"; target: popup; action: "OnPressRemove" }
}
