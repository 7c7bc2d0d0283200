import QtQuick
import Tirvo
import Kit

// The overlay of an ordinary post.
Overlay {
    id: overlay

    panel: V3FeedFrontPanel {
        likeRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        dislikeRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        feedAnimatorController: overlay.animator; addressLinkHandler: overlay.links
        profileIcon: overlay.author.avatar; userName: overlay.author.name; postDateLabel: overlay.author.age
        likeToggle: overlay.like; likesCount: overlay.likes; repliesCount: overlay.comments
        categoryBg: overlay.disc; categoryIcon: overlay.disc.picture; titleText: overlay.title
        addressColor: Theme.white
        postText: overlay.words; postTextGo: overlay.textBlock; readMoreLessButton: overlay.readMore
    }
}
