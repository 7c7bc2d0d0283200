import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../../communities"

Sheet {
    id: sheet
    padding: 0
    components: V3CommunityCircleMembers {
        id: popup
        titleText: sheet.titleLabel; memberText: heading.titleLabel; memberCountText: heading.countLabel
        memberContent: members; userItem: MemberRow {}
        addMemberToCommunityButton: addToCommunity; addMemberToCircleButton: addToCircle; editCircleButton: edit
    }
    actions: IconButton { id: edit; icon: "edit"; label: "Edit circle"; target: popup; action: "OnPressEditCircle" }
    footer: [
        PrimaryButton { id: addToCommunity; icon: "person_add"; text: "Add to community"; target: popup; action: "OnPressAddMemberToCommunity" },
        PrimaryButton { id: addToCircle; icon: "person_add"; text: "Add members"; target: popup; action: "OnPressAddMemberToCircle" }
    ]

    ScrollColumn {
        topPadding: 0

        CountedHeader { id: heading }
        ColumnLayout { id: members; spacing: 0 }
        EmptyState { Layout.fillHeight: false; visible: heading.countLabel.text === "0"; icon: "workspaces"; text: "There is nobody to show in this circle." }
    }
}
