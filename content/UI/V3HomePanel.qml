import QtQuick
import Tirvo
import Kit
import "../feed/highlights"
import "../map"

// Only the controls take touches; the rest goes to the map.
Item {
    anchors.fill: parent

    HomePanel {
        id: home
        takesBackKey: false
        stretchHorizontalInLandscape: true
        startUp: startUp; notifications: notifications
        avatarImage: avatar; orientationIcon: needle; myChatsRedNotificationGO: chats.dot
        createPostButton: plus; plusColor: Theme.brand; pulseColor: Theme.accent
        toolTipBubble: tip.controller
    }
    HomeStartUp { id: startUp }
    AndroidButtonBackApplicationQuit {}
    NotificationsBadge { id: notifications; myNotifRequest: Api.path("/v{version}/Me/Notifications"); counter: badge }

    Button {
        id: menu
        objectName: "Menu button"
        anchors { left: parent.left; top: parent.top; margins: Theme.margin }
        width: Theme.rowHeight
        height: width
        scale: pressed ? 0.94 : 1
        label: "Menu"
        target: home; action: "OnPressedUserMenu"

        PinRim {
            id: rim
            size: parent.width

            Avatar { id: avatar; anchors { fill: parent; margins: rim.thickness } }
        }
        Badge { id: badge; objectName: "New notifications"; x: parent.width - Theme.margin + Theme.hairline; y: -Theme.hairline }
    }
    RoundButton {
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: menu.verticalCenter }
        size: Theme.touch
        label: "Turn north"
        target: home; action: "OnPressOrientation"

        Picture { id: needle; objectName: "Needle"; anchors { fill: parent; margins: Theme.gap } sprite: "map/compass.svg" }
    }

    RoundButton {
        id: myLocation
        anchors { right: parent.right; rightMargin: Theme.margin; bottom: dock.top; bottomMargin: Theme.margin }
        icon: "my_location"
        iconColor: Theme.brand
        label: "My location"
        target: home; action: "SetMyLocation"
    }
    TouchBlocker {
        id: dock
        anchors { bottom: parent.bottom; bottomMargin: 1.5 * Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: 2 * explore.width + plus.width
        height: Theme.rowHeight

        Panel { anchors.fill: parent; round: true; solid: true; Shadow { radius: height / 2; blur: Theme.wideGap } }
        DockButton { id: explore; text: "Explore"; icon: "explore"; target: home; action: "OnPressExplore" }
        DockButton { id: chats; anchors.right: parent.right; text: "Chats"; icon: "forum"; target: home; action: "OnPressChats" }
    }
    RoundButton {
        id: plus
        objectName: "Plus button"
        anchors.centerIn: dock
        size: Theme.rowHeight + Theme.margin
        icon: "add"
        iconSize: Theme.largeIcon
        color: Theme.brand
        iconColor: Theme.white
        label: "New post"
        target: home; action: "OnPressedAddPin"
    }

    HomeHighlights {}

    ToolTip {
        id: tip
        anchors { top: menu.bottom; bottom: plus.top; horizontalCenter: parent.horizontalCenter }
        width: Theme.screenWidth
        targets: [plus, chats, menu]
        // The bubble over the plus spans the screen, and would cover it.
        hidesWhileShown: [myLocation]
    }
}
