import QtQuick
import Tirvo
import Kit
import "../posts"

Sheet {
    id: sheet

    padding: 0
    components: IntegrationsPopup {
        getPostSyndicationRequest: Api.path("/v{version}/Walls/{wallId}/Events")
        headerLabel: sheet.titleLabel; detailsLabel: sheet.header.subtitleLabel
        scrollRectPosts: list; loadingPanel: footer; postItemTemplate: EventCard {}
    }

    RecyclingList { id: list; staticCells: [ListFooter { id: footer; emptyText: "No events here." }] }
}
