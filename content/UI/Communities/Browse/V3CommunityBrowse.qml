import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../../communities"
import "../../../feed/blocks"

Page {
    id: page

    component Fading: Item {
        readonly property FadeInOutCanvasGroup group: fading
        property bool blocksRaycasts: opacity > 0

        FadeInOutCanvasGroup { id: fading; duration: 0.3 }
    }
    component Action: PrimaryButton {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
    }
    component HomePosts: PostsRequestManager {
        canFetchAtPullToRefresh: true
        getUserPostsRequest: Api.path("/v{version}/Walls/{wallId}/Posts")
    }

    showsHeader: false
    padding: 0
    topPadding: 0
    spacing: 0
    components: V3CommunityBrowse {
        id: popup
        banner: banner; communityTitleText: name; addressText: address; descriptionText: description
        memberCountBadge: members; memberCountText: members.textLabel
        privacyIcon: [hidden, closed, open]
        nonMemberObjects: [joining]; memberObjects: [manage, newPost]; adminObjects: [addType, newExperience]
        postContent: posts; privateCommunityNotice: notice
        askToJoinButton: ask; requestSentButton: asked; publicJoinButton: join; publicRequestSentButton: joined
        experiencePostsRect: experiencesView.group; wallPostsRect: wallView.group; newPostButtonRect: newPostView.group
        experienceToggleRect: opening; typeFilter: filter
        experiencesBlock: experiencesBlock; wallBlock: wallBlock
        getWallDataFromWallId: Api.path("/v{version}/Walls/{wallId}")
        getCommunityMembersRequest: Api.path("/v{version}/Communities/{communityId}/Members")
        leaveMemberRequest: Api.path("/v{version}/Communities/{communityId}/Leave")
        postJoinRequest: Api.path("/v{version}/Communities/{communityId}/Join")
    }

    CommunityBanner {
        id: banner
        radius: 0
        tint: popup.communityColor

        MediaButton { x: Theme.gap; y: Theme.margin; icon: "arrow_back"; label: "Back"; target: page; action: "GoBack" }
        MediaButton {
            id: manage
            x: parent.width - width - Theme.gap; y: Theme.margin
            icon: "settings"; label: "Manage community"; target: popup; action: "OnPressManage"
        }
    }
    ColumnLayout {
        Layout.margins: Theme.margin
        Layout.topMargin: Theme.gap
        Layout.bottomMargin: Theme.step
        spacing: Theme.step

        RowLayout {
            spacing: Theme.gap

            Headline { id: name; maxLines: 2; minimumSize: Theme.titleSize }
            TonalButton {
                id: members
                small: true; icon: "people"; label: "Members"
                color: Theme.alpha(popup.communityColor, 0.12); textColor: popup.communityColor
                target: popup; action: "OnPressMembers"
            }
        }
        RowLayout {
            spacing: Theme.step

            PrivacyTag { id: hidden; objectName: "Hidden"; icon: "visibility_off"; color: popup.communityColor }
            PrivacyTag { id: closed; objectName: "Private"; icon: "lock"; color: popup.communityColor }
            PrivacyTag { id: open; objectName: "Public"; icon: "public"; color: popup.communityColor }
            Icon { Layout.leftMargin: Theme.gap; visible: address.text !== ""; icon: "place"; size: Theme.smallIcon; color: popup.communityColor }
            Secondary { id: address; maxLines: 1 }
        }
        Body { id: description; topPadding: Theme.step; maxLines: 4 }
        ColumnLayout {
            id: joining
            Layout.topMargin: Theme.gap
            spacing: 0

            PrimaryButton { id: join; text: "Join"; color: popup.communityColor; target: popup; action: "OnPressJoin" }
            PrimaryButton { id: joined; icon: "check"; text: "Request sent"; enabled: false }
        }
    }
    EmptyState {
        id: notice
        visible: false
        icon: "lock"; title: "This community is private"
        text: "Ask to join to see its experiences and its wall."

        PrimaryButton { id: ask; text: "Ask to join"; color: popup.communityColor; target: popup; action: "OnPressAskToJoin" }
        PrimaryButton { id: asked; visible: false; icon: "check"; text: "Request sent"; enabled: false }
    }
    Item {
        id: posts
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            TabBar {
                tabs: [experiencesTab.controller, wallTab.controller]
                enabledColor: popup.communityColor

                Tab { id: experiencesTab; Layout.preferredWidth: 1; text: "Experiences"; isDefault: true; target: popup; action: "OnToggleExperiences" }
                Tab { id: wallTab; Layout.preferredWidth: 1; text: "Wall"; target: popup; action: "OnToggleWalls" }
            }
            // The type strip, whose room in the column opens with the experiences and closes with the wall.
            Item {
                id: strip
                objectName: "Experience types"
                Layout.fillWidth: true
                implicitHeight: chips.implicitHeight + 2 * Theme.step
                clip: true

                LayoutElementExtended { id: room }
                ExpandingLayoutRect {
                    id: opening
                    target: room; duration: 0.3
                    expandedSize: Qt.size(-1, strip.implicitHeight); shrinkedSize: Qt.size(-1, 0)
                }
                ScrollRow {
                    id: chips
                    y: Theme.step
                    width: strip.width
                    visible: strip.height > 0
                    spacing: Theme.step
                    components: [
                        ExperienceTypeFilter {
                            id: filter
                            allToggle: all.controller; experienceToggleContent: chips.row
                            categoryToggleTemplate: CategoryChip { group: types }
                        },
                        ToggleGroup { id: types }
                    ]

                    CategoryChip { id: all; text: "All"; group: types; color: popup.communityColor }
                    IconButton { id: addType; icon: "add"; label: "Add experience type"; iconColor: popup.communityColor; target: popup; action: "OnPressAddExperienceType" }
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Fading {
                    id: experiencesView
                    anchors.fill: parent

                    ColumnLayout {
                        anchors.fill: parent
                        spacing: Theme.gap

                        Card {
                            id: about
                            Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin
                            visible: false
                            color: Theme.field; borderWidth: 0; spacing: 0

                            Strong { id: typeTitle; maxLines: 1 }
                            Secondary { id: typeDescription; maxLines: 4 }
                        }
                        PostGrid {
                            id: grid
                            emptyIcon: "event"; emptyText: "No experiences here yet."

                            V3CommunityBrowseExperiencesBlock {
                                id: experiencesBlock
                                view: grid; blockType: "Experiences"; postsRequestManager: experiences
                                experiencePanel: about; experienceTitle: typeTitle; experienceDescription: typeDescription
                            }
                            HomePosts { id: experiences }
                        }
                    }
                    Action { id: newExperience; icon: "add"; text: "New experience"; color: popup.communityColor; target: popup; action: "OnPressCreateNewExperience" }
                }
                Fading {
                    id: wallView
                    anchors.fill: parent
                    opacity: 0

                    PostCardList {
                        id: cards
                        anchors.fill: parent

                        V3CommunityBrowseWallBlock { id: wallBlock; view: cards; blockType: "Wall"; postsRequestManager: wallPosts }
                        HomePosts { id: wallPosts }
                    }
                }
                Fading {
                    id: newPostView
                    anchors.fill: parent
                    opacity: 0

                    Action { id: newPost; icon: "edit"; text: "New post"; color: popup.communityColor; target: popup; action: "OnPressNewPost" }
                }
            }
        }
    }
}
