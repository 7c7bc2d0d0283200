import QtQuick
import Tirvo
import Kit

// A post's attachments as pages, with a counter and dots. Its user gives it a size.
AttachmentCarousel {
    readonly property alias pager: pager
    readonly property alias dots: dots
    readonly property alias counter: counter

    scrollSnap: pager
    graphicItemPooler: pooler

    PostGraphicItemPooler { id: pooler }
    SnapPager { id: pager; anchors.fill: parent }
    PageCounter { id: counter; x: Theme.gap; y: Theme.gap; pager: pager }
    PageDots {
        id: dots
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.wideGap }
        visible: count > 1
        count: pager.pageCount; current: pager.currentPage
        overMedia: true
    }
}
