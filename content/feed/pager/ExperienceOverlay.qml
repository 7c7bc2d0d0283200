import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The overlay of a community's experience.
Overlay {
    id: overlay

    panel: V3ExperienceFeedFrontPanel {
        id: experience
        likeRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        dislikeRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        experienceDataRequest: Api.path("/v{version}/Walls/{wallId}/ExperienceType")
        communityDataRequest: Api.path("/v{version}/Walls/{wallId}/Community")
        feedAnimatorController: overlay.animator; addressLinkHandler: overlay.links
        profileIcon: overlay.author.avatar; userName: overlay.author.name; postDateLabel: overlay.author.age
        likeToggle: overlay.like; likesCount: overlay.likes; repliesCount: overlay.comments
        categoryBg: overlay.disc; categoryIcon: overlay.disc.picture; titleText: overlay.title
        addressColor: Theme.white
        postText: overlay.words; postTextGo: overlay.textBlock; readMoreLessButton: overlay.readMore
        rsvp: rsvp; circleVisibilityGo: circles; moreDetailsButton: more
        communityTitle: name; communityBg: pill; communityImage: picture
        joinCommunityObjects: [joinHint, join]; experienceLoading: [typeBone]; communityLoading: [communityBone]
    }

    ExperienceRsvp {
        id: rsvp
        myPostStatusRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Status")
        setPostStatusRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Status")
        othersPostStatusRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/StatusCounts")
        joinButtonGo: answer; statusButton: status; goingPeopleCountGo: people; goingPeopleCountText: peopleText
        statusLoading: [statusBone]; rsvpLoading: [countBone]
    }

    badges: [
        Badge { id: circles; text: "Chosen circles only"; fill: Theme.glass },
        Loading { id: communityBone; implicitHeight: Theme.chipHeight },
        Tappable {
            visible: name.text !== ""
            implicitWidth: name.x + name.width + Theme.wideGap
            implicitHeight: Theme.touch
            target: experience; action: "OpenCommunityHome"

            Panel {
                id: pill; y: (parent.height - height) / 2; width: parent.width; height: Theme.chipHeight; round: true
            }
            Avatar {
                id: picture; x: Theme.step; y: (parent.height - height) / 2; size: 6 * Theme.step; placeholder: "groups"
            }
            Strong {
                id: name
                anchors.verticalCenter: parent.verticalCenter
                x: Theme.chipHeight + Theme.step
                maxLines: 1; color: Theme.white
                font.pixelSize: Theme.secondarySize

                ContentSizeFitterExtended { horizontalFit: ContentSizeFitterExtended.PreferredSize; maxWidth: Theme.screenWidth / 2 }
            }
        }
    ]
    rows: [
        Loading { id: typeBone },
        Loading { id: countBone },
        Tappable {
            id: people
            Layout.fillWidth: true
            implicitHeight: Theme.chipHeight
            label: "Attendees"; target: experience; action: "OpenAttendeesList"

            Icon {
                anchors.verticalCenter: parent.verticalCenter; icon: "people"; size: Theme.smallIcon; color: Theme.white
            }
            Secondary {
                id: peopleText; anchors.verticalCenter: parent.verticalCenter; x: Theme.icon; color: Theme.white
            }
        },
        Secondary { id: joinHint; text: "Join the community to take part."; color: Theme.softWhite },
        RowLayout {
            spacing: Theme.gap

            Loading { id: statusBone; implicitHeight: Theme.chipHeight }
            PrimaryButton { id: join; small: true; text: "Join community"; target: experience; action: "JoinCommunity" }
            PrimaryButton {
                id: answer; small: true; icon: "event"; text: "RSVP"; target: experience; action: "OpenRSVPPanel"
            }
            TonalButton { id: status; small: true; icon: "check"; target: experience; action: "OpenRSVPPanel" }
            PlainButton {
                id: more
                opacity: 1 - overlay.animator.expansion; enabled: overlay.animator.expansion === 0
                small: true; text: "More details"; textColor: Theme.white; target: experience
                action: "OnReadMoreClicked"
            }
        }
    ]

    component Loading: Bone { visible: false; implicitWidth: 3 * Theme.touch; round: true; color: Theme.glass }
}
