import QtQuick
import QtQuick.Layouts
import Tirvo

// Pages side by side. The pager places and sizes them, so a page has no anchors.
SnapPager {
    default property alias pages: strip.data
    property list<QtObject> components

    Layout.fillWidth: true
    content: strip

    Item { id: strip }
}
