import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../rows"
import "../../walls/picker"

// There is no fade: the map behind must follow the finger.
PopupFrame {
    id: frame

    anchors.fill: parent
    panel: back
    fitContent: true
    undraggable: true

    CreateFreePostPopUp {
        id: popup
        addressText: address; pin: marker.controller; backstage: offstage; minimizedHeight: 0
        hideObjectsOnMinimize: [reminder, locate]
        createPostPanel: unfolding; createPostGroup: postGroup; createChatGroup: chatGroup
        createPostButton: post; createChatButton: chat; kindChips: kinds; friendChips: invited
        getWallDataRequest: Api.path("/v{version}/Walls")
        addNewConvoRequest: Api.path("/v{version}/Conversations")
    }
    PostKindChips {
        id: kinds
        communitiesScrollRect: communities; communityToggleContent: communities.row
        communityToggleTemplate: Chip { group: communityGroup }
        categoriesScrollRect: categories; categoryToggleContent: categories.row
        categoryToggleTemplate: CategoryChip { group: categoryGroup }
    }
    FriendChips {
        id: invited
        friendToggleTemplate: UserChip {}
        friendItemContent: friends.row; friendsScrollObject: friends; noFriendsNoticeObject: noFriends
    }
    ToggleGroup { id: communityGroup }
    ToggleGroup { id: categoryGroup }
    ExpandingRectTransform {
        id: unfolding
        target: choices
        expandedSize: Qt.size(-1, 2 * Theme.touch + Theme.buttonHeight + 3 * Theme.margin); shrinkedSize: Qt.size(-1, 0)
        duration: 0.2; easeType: Easing.OutQuad
    }

    Item { id: offstage; width: Theme.touch; height: width; opacity: 0; enabled: false }
    BobbingPin { id: marker }
    EventReminder { id: reminder; x: Theme.margin; y: Theme.margin; width: parent.width - 2 * x }
    TouchBlocker {
        id: back
        anchors.bottom: parent.bottom
        width: parent.width
        height: choices.y + choices.height

        Panel {
            anchors { fill: parent; bottomMargin: -radius }
            radius: choices.height > 0 ? Theme.sheetRadius : Theme.cardRadius
            color: Theme.sheet

            Shadow { radius: parent.radius }
        }
        RowLayout {
            id: bar
            x: Theme.gap; y: Theme.gap
            width: parent.width - 2 * x
            height: Theme.headerHeight
            spacing: Theme.step

            IconButton { icon: "close"; label: "Close"; target: frame; action: "GoBack" }
            Strong { id: address; maxLines: 2; centered: true; text: "Loading..." }
            IconButton { icon: "search"; label: "Search places"; target: popup; action: "OnPressSearch" }
        }
        Item {
            id: choices
            y: bar.y + bar.height
            width: parent.width
            clip: true

            ColumnLayout {
                id: postGroup
                anchors { fill: parent; bottomMargin: Theme.margin }
                spacing: Theme.step

                ScrollRow { id: communities }
                ScrollRow { id: categories }
                Spacer {}
                PrimaryButton {
                    id: post
                    Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin
                    text: "Continue"; target: popup; action: "OnPressSelectLocation"
                }
            }
            ColumnLayout {
                id: chatGroup
                anchors { fill: parent; bottomMargin: Theme.margin }
                spacing: Theme.step

                ScrollRow { id: friends; sidePadding: Theme.wideGap }
                Secondary { id: noFriends; visible: false; centered: true; topPadding: Theme.margin; text: "No friends yet. You can invite people with a link." }
                Spacer {}
                RowLayout {
                    Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin
                    spacing: Theme.gap

                    OutlinedButton { text: "My friends"; target: popup; action: "OnPressMyFriends" }
                    PrimaryButton { id: chat; text: "Create chat"; target: popup; action: "OnPressSelectLocation" }
                }
            }
        }
    }
    RoundButton {
        id: locate
        anchors { right: parent.right; bottom: back.top; margins: Theme.margin }
        icon: "my_location"; label: "My location"; target: popup; action: "OnPressGoToMyLocation"
    }
}
