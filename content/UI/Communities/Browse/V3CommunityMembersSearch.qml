import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../../communities"
import "../../../autocomplete"

Sheet {
    title: "Add people"
    padding: 0
    spacing: Theme.step
    components: [
        V3CommunityMembersSearch {
            id: popup
            search: search; searchContent: results; userItem: MemberRow {}
            addSelectedButton: add; noResultFound: nobody; enterSomethingObject: hint
            searchUserRequest: Api.path("/v{version}/Search/Users")
            addMemberRequest: Api.path("/v{version}/Communities/{communityId}/Members/{userId}")
        },
        DebouncedSearch { id: search; searchInputField: field; searchHistoryAssist: history.assist }
    ]
    footer: PrimaryButton { id: add; text: "Add selected"; target: popup; action: "OnPressAddSelected" }

    SearchField { id: field; Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin; placeholder: "Search by name" }
    HistoryAssist { id: history; Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin }
    ScrollColumn {
        topPadding: 0

        ColumnLayout { id: results; spacing: 0 }
        EmptyState { id: hint; Layout.fillHeight: false; Layout.topMargin: 2 * Theme.touch; icon: "person_search"; text: "Type a name to find people." }
        EmptyState { id: nobody; Layout.fillHeight: false; Layout.topMargin: 2 * Theme.touch; visible: false; icon: "search_off"; text: "Nobody else goes by that name." }
    }
}
