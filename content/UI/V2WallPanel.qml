import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../walls/board"
import "../posts"

Sheet {
    showsHeader: false
    padding: 0
    spacing: Theme.step
    components: WallPopup {
        id: popup
        getWallDataRequest: Api.path("/v{version}/Walls")
        getWallDataRequestFromWallId: Api.path("/v{version}/Walls/{wallId}")
        getPostsDataRequest: Api.path("/v{version}/Walls/{wallId}/Posts")
        getPostsDataForEpisodeRequest: Api.path("/v{version}/Walls/{wallId}/Posts")
        getPostsAroundPost: Api.path("/v{version}/Walls/{wallId}/PostsAround")
        postItemTemplate: PostCard {}
        integrationPostItemTemplate: EventCard {}
        header: header.controller; scrollRectPosts: list; newPostBlock: newPost.controller
        liveStreamsBlock: live; wallPopupLiveStreams: liveStreams
        integrationsBlock: events; integrationsTabController: integrations
        categoriesBar: bar; categoriesBarController: categories; categoriesBarContainer: barRow; categoriesBarFixedHolder: pinned
        headerLoadingPanel: newer; loadingPanel: footer
        searchBlockElement: search; maximizer: search; hideObjectsOnMinimize: [posts]
        minimizedHeight: header.height + Theme.margin
    }

    BoardHeader { id: header; popup: popup }
    RowLayout {
        id: search

        Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin; Layout.topMargin: Theme.step
        visible: false
        spacing: Theme.gap

        OutlinedButton { Layout.preferredWidth: 1; text: "See posts"; target: popup; action: "Maximize" }
        PrimaryButton { Layout.preferredWidth: 1; text: "Post here"; target: popup; action: "OnPressPostHere" }
    }
    Item {
        id: posts

        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList {
            id: list

            anchors.fill: parent
            staticCells: [
                Strip {
                    id: live
                    title: "Live now"
                    WallPopupLiveStreams {
                        id: liveStreams
                        getLiveStreamsRequest: Api.path("/v{version}/Walls/{wallId}/LivePosts")
                        scrollRect: live.list; wallLiveStreamTemplate: LiveStreamCell {}
                    }
                },
                Strip {
                    id: events
                    title: "Events"
                    staticCells: [Item {
                        id: more
                        implicitWidth: moreButton.implicitWidth
                        TonalButton {
                            id: moreButton
                            anchors.verticalCenter: parent.verticalCenter
                            small: true; text: "More events"; target: integrations; action: "OnPressedMoreIntegrations"
                        }
                    }]
                    IntegrationsTabController {
                        id: integrations
                        getEventsRequest: Api.path("/v{version}/Walls/{wallId}/Events")
                        scrollRect: events.list; moreEventsGO: more; integrationTabItemTemplate: EventCell {}
                    }
                },
                NewPostRow { id: newPost },
                LoadingRow { id: newer },
                Item {
                    id: barRow
                    implicitHeight: bar.height
                    Panel {
                        id: bar
                        width: list.width; height: Theme.rowHeight
                        color: Theme.sheet
                        WallToggleCategoriesBar {
                            id: categories
                            categoriesScrollContent: chips.row; categoriesToggleGroup: group
                            exploreWallCategoryTemplateText: FilterChip { showsIcon: false }
                            exploreWallCategoryTemplateTextIcon: FilterChip {}
                        }
                        ToggleGroup { id: group }
                        ScrollRow { id: chips; anchors.fill: parent }
                        Divider { anchors.bottom: parent.bottom; width: parent.width }
                    }
                },
                ListFooter { id: footer }
            ]
        }
        TouchBlocker { id: pinned; width: parent.width; height: bar.parent === pinned ? bar.height : 0; opacity: list.opacity }
        NewPostBlockMover { newPostPanel: newPost; postButtonPanel: postStrip; inputText: newPost.input; parentScroll: list; wallPopup: popup }
        RoundButton {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            visible: bar.parent === pinned
            icon: "arrow_upward"; label: "Back to top"; target: popup; action: "OnPressedPostsOnTop"
        }
        // Rides on the on-screen keyboard while the user writes, and waits below the edge otherwise.
        Panel {
            id: postStrip
            objectName: "Post button strip"
            anchors.bottom: parent.bottom
            width: parent.width; height: Theme.buttonHeight + 2 * Theme.step
            color: Theme.sheet

            PrimaryButton {
                anchors { fill: parent; margins: Theme.step; leftMargin: Theme.margin; rightMargin: Theme.margin }
                text: "Post"; target: newPost.controller; action: "OnPressedSendTextPost"
            }
        }
    }
}
