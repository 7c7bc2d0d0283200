import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../feed/blocks"

Page {
    title: "Explore"
    padding: 0
    components: [
        V3ExploreWall { id: popup; pages: pages },
        BlockPages {
            id: pages
            blocks: [areaBlock, friendsBlock, communitiesBlock]; selector: tabs.selector; horizontalScrollSnap: pager
        }
    ]
    actions: [
        IconButton { icon: "vertical_align_top"; label: "Scroll to top"; target: popup; action: "ScrollToTop" },
        IconButton { icon: "search"; label: "Search"; target: popup; action: "ShowSearchPopup" }
    ]
    overlay: RoundButton {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        size: Theme.rowHeight; color: Theme.brand; iconColor: Theme.white
        icon: "add"; label: "New post"; target: popup; action: "OnClickCreateNewPost"
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true

        Pager {
            id: pager
            anchors.fill: parent

            PostGrid {
                id: area
                topInset: tabs.height + categories.height
                emptyText: "No posts in this part of the map yet."

                V3ExploreCategorizedPostsBlock {
                    id: areaBlock; view: area; blockType: "Area"; postsRequestManager: areaPosts
                }
                PostsRequestManager {
                    id: areaPosts
                    getUserPostsRequest: Api.path("/v{version}/Area/Posts"); canFetchAtPullToRefresh: true
                }
            }
            PostGrid {
                id: friends
                topInset: tabs.height + separator.height
                emptyIcon: "people"; emptyText: "Your friends' posts will show up here."
                emptyActions: TonalButton { text: "Find friends"; target: friendsBlock; action: "OpenSuggestedFriends" }

                V3ExploreFriendsPostsBlock {
                    id: friendsBlock; view: friends; blockType: "Friends"; postsRequestManager: friendsPosts
                }
                PostsRequestManager { id: friendsPosts; getUserPostsRequest: Api.path("/v{version}/Me/Friends/Posts") }
            }
            CommunityList {
                id: communities
                topInset: tabs.height + separator.height
                emptyText: "No communities in this part of the map yet."

                V3ExploreWallCommunitiesBlock {
                    id: communitiesBlock
                    view: communities; blockType: "Communities"; communitiesRequestManager: nearby
                }
                CommunitiesRequestManager {
                    id: nearby
                    getUserPostsRequest: Api.path("/v{version}/Communities")
                    publicCommunitiesRequest: Api.path("/v{version}/PublicCommunities")
                    canFetchAtPullToRefresh: true
                }
            }
        }
        Panel {
            width: parent.width
            height: tabs.height + (categories.visible ? categories.height : separator.height)
            color: Theme.sheet

            V3ExploreScrollHeaderController {
                areaList: area.list; categoriesBar: categories; noCategoriesSeparator: separator
                exploreWallBlockTypeSelector: tabs.selector
            }
            BlockTabs {
                id: tabs
                width: parent.width
                toggles: [areaTab.selector, friendsTab.selector, communitiesTab.selector]
                tabs: [areaTab.controller, friendsTab.controller, communitiesTab.controller]

                BlockTab { id: areaTab; text: "Area"; blockType: "Area" }
                BlockTab { id: friendsTab; text: "Friends"; blockType: "Friends" }
                BlockTab { id: communitiesTab; text: "Communities"; blockType: "Communities" }
            }
            Caption {
                id: categories
                y: tabs.height; width: parent.width; height: Theme.chipHeight
                centered: true; verticalAlignment: Text.AlignVCenter
                text: "Posts of all categories in this part of the map"
            }
            Divider { id: separator; visible: false; y: tabs.height; width: parent.width }
        }
    }
}
