import QtQuick
import Tirvo
import Kit

// A strip of `BlockTab`s, which share its width while they fit. Give it their `selector`s as `toggles` and their
// `controller`s as `tabs`, in the order of the pages.
ScrollRow {
    id: strip

    property alias toggles: selector.toggles
    property alias tabs: bar.tabs
    readonly property alias selector: selector

    sidePadding: 0
    spacing: 0
    row.width: Math.max(row.implicitWidth, strip.width)
    components: [
        V3ExploreWallBlockTypeSelector {
            id: selector
            headerScrollRect: strip; animationDuration: 0.25; animationEase: Easing.OutCubic
        },
        TabController { id: bar; enabledColor: Theme.brand; disabledColor: Theme.secondaryText }
    ]
}
