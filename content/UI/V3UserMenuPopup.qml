import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../accounts"

Sheet {
    id: sheet

    readonly property real loweredHeight: 2 * Theme.touch

    title: "Notifications"
    padding: 0
    actions: IconButton {
        icon: "done_all"; label: "Mark all as read"
        target: inbox.controller; action: "RequestNotificationsReadAll"
    }
    components: UserMenuPopup {
        id: popup
        inbox: inbox.controller
        profileImage: avatar; nameText: name; userSkeleton: bone
        menuRect: menu; menuDragPanel: dragPanel; menuTapBlocker: blocker
        menuMinimizeSize: menu.height - sheet.loweredHeight
    }
    overlay: TouchBlocker {
        id: menu

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: entries.y + entries.implicitHeight + Theme.gap

        Panel {
            anchors { fill: parent; bottomMargin: -radius }
            radius: Theme.sheetRadius
            color: Theme.sheet
            borderWidth: Theme.hairline
            borderColor: Theme.line

            Shadow { radius: Theme.sheetRadius }
        }
        ColumnLayout {
            id: entries

            x: Theme.margin
            y: Theme.sheetRadius
            width: parent.width - 2 * x
            spacing: Theme.wideGap

            RowLayout {
                spacing: Theme.wideGap

                Avatar { id: avatar; size: Theme.rowHeight; Bone { id: bone; anchors.fill: parent; round: true } }
                Title { id: name; maxLines: 1 }
                Icon { icon: blocker.visible ? "expand_less" : "expand_more"; color: Theme.hint }
            }
            RowLayout {
                Layout.topMargin: Theme.step
                spacing: 0

                MenuTile {
                    text: "Profile"; icon: "person"
                    NewUIButtonStartPopup { popupId: Popups.POPUP_NAME_USER_PROFILE }
                }
                MenuTile {
                    text: "Favorites"; icon: "star"
                    NewUIButtonStartPopup { popupId: Popups.POPUP_NAME_FAVORITE_PLACES }
                }
                MenuTile {
                    text: "Invite friends"; icon: "person_add"; target: popup; action: "OnPressInviteFriends"

                    TrackEventOnButtonClick { eventID: "Share Clicked"; source: popup }
                }
                MenuTile {
                    text: "Settings"; icon: "settings"
                    NewUIButtonStartPopup { popupId: Popups.POPUP_NAME_NOTIFICATION_SETTINGS }
                }
            }
            DiscoverTiles {
                menuPopup: popup

                MenuTile { text: "More"; icon: "more_horiz"; NewUIButtonStartPopup { popupId: Popups.POPUP_NAME_MORE } }
            }
            ColumnLayout {
                spacing: 0

                Divider {}
                MenuRow {
                    text: "My communities"; icon: "groups"
                    NewUIButtonStartPopup { popupId: Popups.POPUP_COMMUNITIES_USER_MENU }
                }
                AboutRows {}
                MenuRow { text: "Log out"; icon: "logout"; NewUIButtonStartPopup { popupId: Popups.POPUP_NAME_LOGOUT } }
                MenuRow {
                    text: "Delete account"; icon: "delete_forever"; danger: true
                    NewUIButtonStartPopup { popupId: Popups.POPUP_NAME_DELETE_ACCOUNT }
                }
            }
        }
        TouchBlocker { id: blocker; anchors.fill: parent; visible: false }
        Tappable {
            width: parent.width
            height: sheet.loweredHeight - Theme.margin
            label: "Show or hide the menu"
            target: popup
            action: "OnPressMenuDragRect"

            PopupDragPanelController { id: dragPanel }
            Panel {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.gap; width: Theme.largeIcon; height: Theme.step
                round: true; color: Theme.disabled
            }
        }
    }

    Inbox { id: inbox; covered: sheet.loweredHeight - Theme.sheetRadius; coveredAtMost: menu.height }
}
