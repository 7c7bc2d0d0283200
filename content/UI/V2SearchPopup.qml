import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../autocomplete"
import "../feed/search"

Sheet {
    title: "Search"
    padding: 0
    spacing: Theme.step
    components: [
        SearchPopup {
            id: popup
            search: search; rowTemplate: SearchRow {}
            results: found.rows; loadingSkeleton: found.skeleton; noResultFound: found.nothing; foundTitle: found.countLabel
            minimizedHeight: 0
            placesRequest: Api.path("/v{version}/Search/Places")
            peopleRequest: Api.path("/v{version}/Search/Users")
            hashtagsRequest: Api.path("/v{version}/Search/Hashtags")
        },
        DebouncedSearch { id: search; searchInputField: field; searchHistoryAssist: history.assist }
    ]

    SearchField { id: field; Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin; label: "Search for"; placeholder: "Places, people or hashtags" }
    TabBar {
        tabs: [places.controller, people.controller, hashtags.controller]

        Tab { id: places; text: "Places"; isDefault: true; keepsFocus: true; target: popup; action: "OnPressedSelectPage"; argument: SearchPopup.Places }
        Tab { id: people; text: "People"; keepsFocus: true; target: popup; action: "OnPressedSelectPage"; argument: SearchPopup.People }
        Tab { id: hashtags; text: "Hashtags"; keepsFocus: true; target: popup; action: "OnPressedSelectPage"; argument: SearchPopup.Hashtags }
    }
    HistoryAssist { id: history; Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin }
    SearchResults { id: found }
}
