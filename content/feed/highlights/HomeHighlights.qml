import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The home screen's strip and the pager that it opens.
Item {
    anchors.fill: parent

    HighlightHomePopup {
        id: highlights
        getPostRootDataRequest: Api.path("/v{version}/Highlights")
        getWallDataRequest: Api.path("/v{version}/Walls/{wallId}")
        getWallPostsRequest: Api.path("/v{version}/Walls/{wallId}/Posts")
        strip: row.controller; postController: posts; tirvoHighlightItem: official; backKey: key
    }
    CardPager {
        id: cards
        visible: false
        popup: highlights; controller: posts

        BackKeyHandler { id: key }
        HighlightHomePostController {
            id: posts
            isHighlight: true
            highlightsScrollRect: cards.pages; highlightPostItemTemplate: HighlightCard {}
            postDummy: cards.loadingPage; dummyTitle: cards.loadingTitle; mapBackButton: cards.mapArea; pinGO: cards.pin
        }
    }
    Strip {
        id: row
        visible: posts.viewState !== 1
        allowSwitchOff: true

        Tappable {
            id: official
            visible: false
            width: Theme.rowHeight + Theme.margin; height: row.height
            label: "Official wall"; target: highlights; action: "OnPressedOfficialWall"

            IconDisc { anchors.centerIn: parent; size: Theme.touch; icon: "auto_awesome" }
        }
    }
}
