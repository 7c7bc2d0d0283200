import QtQuick
import Tirvo
import Kit
import "../posts"

Sheet {
    id: sheet

    padding: 0
    components: HashtagPostPopup {
        id: popup
        getHashtagPostsData: Api.path("/v{version}/Hashtags/AllPosts")
        followHashtagRequest: Api.path("/v{version}/Hashtags/Follow")
        unfollowHashtagRequest: Api.path("/v{version}/Hashtags/Follow")
        scrollRectPosts: list; postItemTemplate: PostCard {}
        loadingPanel: footer; followButton: follow; unfollowButton: unfollow; tagText: sheet.titleLabel
    }
    actions: [
        PrimaryButton { id: follow; small: true; text: "Follow"; target: popup; action: "OnPressFollowButton" },
        OutlinedButton { id: unfollow; visible: false; small: true; text: "Unfollow"; target: popup; action: "OnPressUnfollowButton" }
    ]

    RecyclingList { id: list; staticCells: [ListFooter { id: footer; emptyText: "No posts with this hashtag yet." }] }
}
