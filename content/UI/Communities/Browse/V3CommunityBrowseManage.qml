import QtQuick
import Tirvo
import Kit

Dialog {
    title: "Community settings"
    spacing: 0
    components: V3CommunityBrowseManage {
        id: popup
        adminButtons: [edit, types, privacy, members, invite, remove]
        leaveCommunityButton: leave
    }

    MenuRow { id: edit; icon: "edit"; text: "Edit details"; target: popup; action: "OnPressEditCommunity" }
    MenuRow { id: types; icon: "category"; text: "Experience types"; target: popup; action: "OnPressManageExperience" }
    MenuRow { id: privacy; icon: "lock"; text: "Privacy"; target: popup; action: "OnPressSetPrivacy" }
    MenuRow { id: members; icon: "groups"; text: "Members and circles"; target: popup; action: "OnPressManageMembers" }
    MenuRow { icon: "notifications"; text: "Notifications"; target: popup; action: "OnPressSetNotification" }
    MenuRow { id: invite; icon: "link"; text: "Invite by link"; target: popup; action: "OnPressInvite" }
    Divider {}
    ActionRow { id: remove; danger: true; icon: "delete"; text: "Delete community"; target: popup; action: "OnPressDeleteCommunity" }
    ActionRow { id: leave; danger: true; icon: "logout"; text: "Leave"; target: popup; action: "OnPressLeaveCommunity" }
}
