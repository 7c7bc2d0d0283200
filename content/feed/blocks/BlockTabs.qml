import QtQuick
import Tirvo
import Kit

// A strip of `BlockTab`s, which share its width while they fit.
ScrollRow {
    id: strip

    property alias toggles: selector.toggles
    readonly property alias selector: selector

    sidePadding: 0
    spacing: 0
    row.width: Math.max(row.implicitWidth, strip.width)
    components: V3ExploreWallBlockTypeSelector {
        id: selector
        headerScrollRect: strip; animationDuration: 0.25; animationEase: Easing.OutCubic
    }
}
