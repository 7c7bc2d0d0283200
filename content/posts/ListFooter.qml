import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The last row of a list of posts.
PostListFooter {
    id: footer

    property alias emptyText: empty.text

    implicitHeight: column.implicitHeight
    quickLoadingIndicator: spinner; noMorePostIndicator: end; skeleton: bones; emptyState: empty
    failureState: failed; failureText: failed.textLabel; tryAgainButton: tryAgain

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 0

        LoadingRow { id: spinner; visible: false }
        Caption { id: end; Layout.preferredHeight: Theme.rowHeight; visible: false; centered: true; verticalAlignment: Text.AlignVCenter; text: "No more posts" }
        Skeleton { id: bones; count: 2; cards: true; padding: Theme.margin }
        EmptyState { id: empty; Layout.topMargin: Theme.touch; visible: false; icon: "chat_bubble_outline"; text: "No posts to show." }
        EmptyState {
            id: failed
            Layout.topMargin: Theme.touch; visible: false; icon: "cloud_off"
            OutlinedButton {
                id: tryAgain
                Layout.alignment: Qt.AlignHCenter; small: true; text: "Try again"; target: footer; action: "OnPressedTryAgain"
            }
        }
    }
}
