import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../accounts/profile"
import "../posts"

Page {
    id: page
    padding: 0
    spacing: 0
    components: [
        UserPopup {
            id: popup
            postsRequestManager: loader
            getFriendsDataRequest: Api.path("/v{version}/Users/{userId}")
            sendAddFriendRequest: Api.path("/v{version}/Users/{userId}/Friendship")
            unblockUserRequest: Api.path("/v{version}/Users/{userId}/Block")
            scrollRectPosts: list; postTemplate: PostCard {}
            loadingPanel: listEnd
            profileName: page.titleLabel; userName: page.header.subtitleLabel; userProfileImage: avatar
            friendCount: friends.number; postCount: posts.number
            userControls: [share, friends]; ownPageObjects: [edit, journey, find]
            buttonAddFriend: add; buttonRequestPending: pending; buttonFriendBlock: friend
            buttonProfileMore: more; buttonUnblockUser: unblock
        },
        PostsRequestManager { id: loader; getUserPostsRequest: Api.path("/v{version}/Users/{userId}/Posts") }
    ]
    actions: [
        IconButton { id: find; visible: false; icon: "person_search"; label: "Find friends"; target: popup; action: "OnPressedSuggestedFriendsListPopup" },
        IconButton {
            id: share
            icon: "share"; label: "Share profile"; target: popup; action: "OnPressedShare"

            TrackEventOnButtonClick { eventID: "Share Clicked"; source: popup }
        },
        IconButton { id: more; visible: false; icon: "more_horiz"; label: "More about this user"; target: popup; action: "OnPressedMore" }
    ]

    RowLayout {
        Layout.margins: Theme.margin
        Layout.topMargin: Theme.gap
        Layout.bottomMargin: Theme.gap
        spacing: Theme.gap

        Avatar {
            id: avatar
            size: 2 * Theme.largeIcon
            fullSize: true
            Tappable { anchors.fill: parent; label: "Profile picture"; target: popup; action: "OnPressedPhoto" }
        }
        Count { id: posts; text: "Posts"; property bool blocksRaycasts: false }
        Count { id: friends; text: "Friends"; target: popup; action: "OnPressedOpenFriendsListPopup" }
    }
    RowLayout {
        Layout.margins: Theme.margin
        Layout.topMargin: 0
        Layout.bottomMargin: Theme.wideGap
        spacing: Theme.gap

        OutlinedButton { id: edit; visible: false; text: "Edit profile"; target: popup; action: "OnPressedOpenUserProfileEditor" }
        TonalButton {
            id: journey
            visible: false
            text: "Journey"; icon: "timeline"; target: popup; action: "OnPressedShowJourney"

            TrackEventOnButtonClick { eventID: "Clicked Journey" }
        }
        PrimaryButton { id: add; visible: false; text: "Add friend"; icon: "person_add"; target: popup; action: "FriendRequest" }
        OutlinedButton { id: pending; visible: false; enabled: false; text: "Request pending"; icon: "schedule" }
        TonalButton { id: friend; visible: false; text: "You are friends"; icon: "check"; target: popup; action: "OnPressedMore" }
        DangerButton { id: unblock; visible: false; text: "Unblock"; target: popup; action: "OnPressedUnblockUser" }
    }
    Divider {}
    RecyclingList {
        id: list
        spacing: Theme.gap
        topPadding: Theme.gap
        staticCells: ListFooter { id: listEnd; emptyText: "No posts yet." }
    }
}
