import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../feed/blocks"

Sheet {
    id: sheet
    panelHeight: 1000
    undraggable: true
    showsHeader: false
    padding: 0; topPadding: 0
    dims: false
    components: [
        V3LocationPopup {
            id: popup
            getWallDataFromWallId: Api.path("/v{version}/Walls/{wallId}")
            header: heading.controller; pages: pages; marker: marker; draggableResizer: resizer
            verticalLayoutGroup: paddings; targetTopPadding: Theme.gap; fadeDuration: 0.2
            itemsToFade: [handle, floatingBack]; itemsToShow: [back, corners]
        },
        BlockPages {
            id: pages
            blocks: [wallBlock, experiencesBlock, communitiesBlock]; selector: tabs.selector
            horizontalScrollSnap: pager
        },
        MapMarker { id: marker; marker: pin }
    ]
    backdrop: Panel { id: corners; visible: false; width: parent.width; height: sheet.radius; color: sheet.color }
    overlay: [
        Icon { id: pin; icon: "place"; size: Theme.touch; color: Theme.accent; transformOrigin: Item.Bottom },
        Panel {
            id: handle
            anchors { top: parent.top; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            width: Theme.largeIcon; height: Theme.step; round: true; color: Theme.disabled
        },
        RoundButton {
            id: floatingBack
            x: Theme.margin; y: -height - Theme.gap
            icon: "arrow_back"; label: "Back"; target: popup; action: "Close"
        }
    ]

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Column {
            id: head
            width: parent.width
            topPadding: Theme.icon

            TweenableVerticalLayoutGroup { id: paddings }
            DraggableResizer { id: resizer; rectTransform: sheet.panel; duration: 0.2; percentageToTriggerEventAt: 0.9 }
            PlaceHeading {
                id: heading
                width: parent.width
                IconButton {
                    id: back; visible: false; icon: "arrow_back"; label: "Back"; target: popup; action: "Close"
                }
            }
            BlockTabs {
                id: tabs
                width: parent.width
                toggles: [wallTab.selector, experiencesTab.selector, communitiesTab.selector]
                tabs: [wallTab.controller, experiencesTab.controller, communitiesTab.controller]

                BlockTab { id: wallTab; text: "Wall"; blockType: "Wall" }
                BlockTab { id: experiencesTab; text: "Experiences"; blockType: "Experiences" }
                BlockTab { id: communitiesTab; text: "Communities"; blockType: "Communities" }
            }
        }
        Pager {
            id: pager
            anchors { fill: parent; topMargin: head.height }

            PostCardList {
                id: wall

                V3LocationWallBlock { id: wallBlock; view: wall; blockType: "Wall"; postsRequestManager: general }
                WallPosts { id: general }
            }
            PostGrid {
                id: experiences
                emptyIcon: "local_activity"; emptyText: "No experiences here yet."

                V3LocationExperiencesBlock {
                    id: experiencesBlock
                    view: experiences; blockType: "Experiences"; postsRequestManager: categorised
                }
                WallPosts { id: categorised }
            }
            CommunityList {
                id: communities

                V3LocationCommunitiesBlock {
                    id: communitiesBlock
                    view: communities; blockType: "Communities"; communitiesRequestManager: residents
                }
                LocationCommunitiesRequestManager {
                    id: residents
                    getUserPostsRequest: Api.path("/v{version}/Communities")
                    publicCommunitiesRequest: Api.path("/v{version}/PublicCommunities")
                    canFetchAtPullToRefresh: true
                }
            }
        }
    }

    component WallPosts: PostsRequestManager {
        getUserPostsRequest: Api.path("/v{version}/Walls/{wallId}/Posts")
        canFetchAtPullToRefresh: true
    }
}
