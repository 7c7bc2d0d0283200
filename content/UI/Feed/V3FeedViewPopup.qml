import QtQuick
import Tirvo
import Kit
import "../../feed/pager"

Page {
    color: Theme.black
    showsHeader: false
    components: V3FeedViewPopup {
        id: popup
        scrollRect: list; skeletonGo: skeleton.cell; backKey: key
        canFetchAtScrollEnd: true; canFetchAtPullToRefresh: true
        minimizedHeight: Theme.headerHeight; maximizer: handle
        feedItemTextTemplate: TextPage { overlay: over; PostOverlay { id: over } }
        feedItemAttachmentTemplate: AttachmentPage { overlay: over; PostOverlay { id: over } }
        experienceItemTextTemplate: TextPage { overlay: over; ExperienceOverlay { id: over } }
        experienceItemAttachmentTemplate: AttachmentPage { overlay: over; ExperienceOverlay { id: over } }
        feedLoadingPostTemplate: LoadingPage {}
    }
    overlay: [
        RecyclingList {
            id: list
            anchors.fill: parent
            paged: true; alwaysBounces: true

            // Inside the list, so that a minimized feed leaves the key to the screen under it.
            BackKeyHandler { id: key }
        },
        LoadingPage { id: skeleton; anchors.fill: parent },
        Panel {
            id: handle
            width: parent.width; height: Theme.headerHeight
            color: Theme.text

            PlainButton {
                anchors.fill: parent
                icon: "expand_less"; text: "Show posts"; textColor: Theme.white; target: popup; action: "Maximize"
            }
        }
    ]
}
