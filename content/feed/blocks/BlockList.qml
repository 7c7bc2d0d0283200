import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The look of a block. Its user declares the block and its loader inside it.
BlockView {
    id: view

    property alias emptyText: empty.text
    property alias emptyIcon: empty.icon
    property alias emptyActions: empty.actions
    property alias skeleton: bones.data
    // Room above the first cell, for a header that lies over the list.
    property real topInset: 0
    readonly property alias list: list

    Layout.fillWidth: true
    Layout.fillHeight: true
    clip: true
    scrollRect: list
    skeletonPanel: bones; emptyPanel: empty; failurePanel: failed; failureText: failed.textLabel
    headerLoadingPanel: refreshing; loadingPanel: footer
    quickLoadingIndicator: spinner; noMoreIndicator: end

    RecyclingList {
        id: list
        anchors.fill: parent
        alwaysBounces: true
        topPadding: view.topInset + (refreshing.visible ? refreshing.height : 0)
        bottomPadding: footer.height
        content: cells

        Item {
            id: cells

            Item {
                id: refreshing
                visible: false
                y: view.topInset; width: view.width; height: Theme.rowHeight
                Spinner { anchors.centerIn: parent }
            }
            Item {
                id: footer
                visible: false
                y: cells.height - height; width: view.width; height: Theme.rowHeight
                Spinner { id: spinner; anchors.centerIn: parent }
                Panel {
                    id: end
                    anchors.centerIn: parent
                    width: Theme.step; height: width; round: true; color: Theme.disabled
                }
            }
        }
    }
    Item { id: bones; anchors { fill: parent; topMargin: view.topInset } }
    EmptyState { id: empty; visible: false; anchors { fill: parent; topMargin: view.topInset } }
    EmptyState {
        id: failed
        visible: false; icon: "cloud_off"
        anchors { fill: parent; topMargin: view.topInset }
        OutlinedButton { Layout.alignment: Qt.AlignHCenter; small: true; text: "Try again"; target: view; action: "OnPressedTryAgain" }
    }
}
