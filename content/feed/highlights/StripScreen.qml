import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The frame of a highlights screen that lies on the popup stack.
Item {
    id: root

    required property QtObject popup
    readonly property HighlightStrip strip: row.controller
    readonly property BaseHighlightPostController pager: posts
    readonly property Item panel: cards.panel

    anchors.fill: parent

    CardPager {
        id: cards
        popup: root.popup; controller: posts

        BaseHighlightPostController {
            id: posts
            highlightsScrollRect: cards.pages; highlightPostItemTemplate: HighlightCard {}
            postDummy: cards.loadingPage; dummyTitle: cards.loadingTitle; mapBackButton: cards.mapArea; pinGO: cards.pin
        }
    }
    Strip { id: row; visible: posts.viewState !== 1 }
}
