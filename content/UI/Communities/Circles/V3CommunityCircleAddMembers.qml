import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../../communities"

Sheet {
    id: sheet
    padding: 0
    components: V3CommunityCircleAddMembers {
        id: popup
        headerText: sheet.titleLabel; countText: count; saveMembersButton: save; nobodyNotice: nobody
        rowTemplate: MemberRow {}
        availableMembersContent: members
        chipTemplate: MemberChip {}
        addedMembersSV: chips; addedMembersSVContent: chips.row
        editCircleDetailsRequest: Api.path("/v{version}/Communities/{communityId}/Circles/{circleId}")
        promoteMemberRequest: Api.path("/v{version}/Communities/{communityId}/Members/{userId}/Promote")
    }
    footer: [
        Divider {},
        Secondary { id: count; centered: true },
        ScrollRow { id: chips; sidePadding: 0; spacing: Theme.step },
        PrimaryButton { id: save; target: popup; action: "OnSaveClicked" }
    ]

    SearchField {
        Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin
        placeholder: "Search members"
        target: popup; changeAction: "SetFilteredMembers"
    }
    ScrollColumn {
        topPadding: 0

        ColumnLayout { id: members; spacing: 0 }
        EmptyState { id: nobody; Layout.fillHeight: false; icon: "person_search"; text: "There is nobody else to add." }
    }
}
