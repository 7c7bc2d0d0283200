import QtQuick
import Tirvo
import Kit
import "../../feed/blocks"

Sheet {
    title: "My communities"
    padding: 0
    components: V3CommunityUserMenu { id: popup; communitiesBlock: block }
    footer: PrimaryButton { icon: "explore"; text: "Discover communities nearby"; target: popup; action: "OnPressShowNearbyCommunities" }

    CommunityList {
        id: list
        emptyText: "You have not joined a community yet."

        V3CommunityUserMenuBlock { id: block; view: list; blockType: "Communities"; communitiesRequestManager: loader }
        CommunitiesRequestManager {
            id: loader
            canFetchAtPullToRefresh: true
            getUserPostsRequest: Api.path("/v{version}/Communities")
            publicCommunitiesRequest: Api.path("/v{version}/PublicCommunities")
        }
    }
}
