import QtQuick
import Tirvo
import Kit
import "../../posts/attachments"

// A page of the feed for a post with attachments. Its user declares the overlay.
Item {
    id: page

    required property Overlay overlay

    V3FeedAttachmentPost { frontPanel: page.overlay.panel; carousel: carousel }
    Binding { target: page.overlay; property: "overVideo"; value: carousel.showsVideo }
    V3FeedPaginationPositionController {
        animationController: page.overlay.animator
        rtToAnchorAbove: page.overlay.details; paginationRT: carousel.dots; spacing: Theme.gap
    }
    Carousel {
        id: carousel
        anchors.fill: parent
        counter { x: (page.width - counter.width) / 2; y: Theme.margin + Theme.wideGap }
    }
    // Inside the pager, so that drags reach it; taps go on to the attachment.
    Item {
        parent: carousel.pager
        anchors.fill: parent
        z: 1

        PassOnPointerEvent {}
        LongPressController { clickTime: 0.5; target: page.overlay.animator; action: "OnLongPress" }
    }
}
