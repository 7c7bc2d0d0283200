import QtQuick
import Tirvo
import Kit

// A page of the feed for a post without attachments. Its user declares the overlay.
Panel {
    id: page

    required property Overlay overlay

    color: Theme.brand
    data: [
        V3FeedTextPost { frontPanel: page.overlay.panel; text: words; background: page },
        LongPressController { clickTime: 0.5; target: page.overlay.animator; action: "OnLongPress" },
        Headline {
            id: words
            anchors { centerIn: parent; verticalCenterOffset: -Theme.headerHeight }
            width: parent.width - 4 * Theme.margin
            centered: true; maxLines: 14; minimumSize: Theme.secondarySize; color: Theme.white
        }
    ]
}
