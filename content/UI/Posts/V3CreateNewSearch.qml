import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../autocomplete"
import "../../feed/search"
import "../../rows"

Sheet {
    title: "Find a place"
    padding: 0
    spacing: Theme.step
    components: [
        CreateNewSearchPopup {
            search: search; rowTemplate: PlaceRow {}
            results: found.rows; loadingSkeleton: found.skeleton; noResultFound: found.nothing
            placesRequest: Api.path("/v{version}/Search/Places")
        },
        DebouncedSearch { id: search; searchInputField: field; searchHistoryAssist: history.assist }
    ]

    SearchField { id: field; Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin; label: "Search for"; placeholder: "Name of a place" }
    HistoryAssist { id: history; Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin }
    SearchResults { id: found }
}
