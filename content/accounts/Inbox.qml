import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The notifications, with what shows while they load and when there are none.
Item {
    id: view

    readonly property NotificationInbox controller: controller
    // What something else covers of the bottom: always, and at most.
    property real covered: 0
    property real coveredAtMost: 0

    Layout.fillWidth: true
    Layout.fillHeight: true

    NotificationInbox {
        id: controller
        postNotificationsReadAll: Api.path("/v{version}/Me/Notifications/ReadAll")
        recyclableScrollRect: list; notificationListItem: NotificationRow {}
        notificationSkeleton: skeleton; noNotificationsObj: empty
    }
    RecyclingList { id: list; anchors.fill: parent; anchors.bottomMargin: view.covered; alwaysBounces: true }
    Skeleton { id: skeleton; width: view.width; count: 4; padding: Theme.margin }
    EmptyState {
        id: empty
        anchors { fill: parent; bottomMargin: view.coveredAtMost }
        visible: false
        icon: "notifications_none"
        text: "No notifications yet."
    }
}
