import QtQuick
import Tirvo

// "2 / 5" over a pager that has more than one page.
Item {
    id: counter

    required property SnapPager pager

    implicitWidth: pages.implicitWidth + 2 * Theme.gap
    implicitHeight: pages.implicitHeight + Theme.gap

    PagerCounter { pager: counter.pager; canvasGroup: pill; pagesText: pages }

    Panel {
        id: pill
        anchors.fill: parent
        visible: counter.pager.pageCount > 1
        round: true
        color: Theme.glass

        Caption { id: pages; anchors.centerIn: parent; color: Theme.white }
    }
}
