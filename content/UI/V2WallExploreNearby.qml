import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../walls/hashtags"
import "../posts"

Sheet {
    title: "Nearby"
    padding: 0
    components: WallExploreNearbyPopup {
        id: popup
        getWallDiscoverRequest: Api.path("/v{version}/Nearby/Posts")
        getWallDiscoverTopRequest: Api.path("/v{version}/Nearby/TopPosts")
        getTrendingHashtagRequest: Api.path("/v{version}/Hashtags/Trending")
        getHashtagPostRequest: Api.path("/v{version}/Hashtags/Posts")
        scrollRectPosts: list; postItemTemplate: PostCard {}
        tabsLayer: tabs; hashtagLayer: hashtags; headerLoadingPanel: newer; loadingPanel: footer
        hashtagToggleGroup: chips; exploreHashtagTemplate: HashtagChip {}
    }
    actions: IconButton { icon: "vertical_align_top"; label: "Back to top"; target: popup; action: "OnPressedPostsOnTop" }

    RecyclingList {
        id: list

        staticCells: [
            TabBar {
                id: tabs
                tabs: [top.controller, recent.controller]
                Tab { id: top; Layout.preferredWidth: 1; text: "Top"; isDefault: true; target: popup; action: "OnPressTopPosts" }
                Tab { id: recent; Layout.preferredWidth: 1; text: "Recent"; target: popup; action: "OnPressRecentPosts" }
            },
            ScrollRow {
                id: hashtags
                implicitHeight: Theme.rowHeight
                RowLayout { spacing: Theme.gap; ToggleGroup { id: chips; allowSwitchOff: true } }
            },
            LoadingRow { id: newer },
            ListFooter { id: footer; emptyText: "Nobody has posted around here yet." }
        ]
    }
}
