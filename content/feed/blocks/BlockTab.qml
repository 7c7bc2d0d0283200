import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The tab of one block.
Tab {
    id: tab

    property string blockType
    readonly property alias selector: selector

    Layout.preferredWidth: Math.max(implicitWidth, Theme.screenWidth / 3)

    V3ExploreWallSelectorController { id: selector; toggle: tab; tab: tab.controller; exploreWallBlockType: tab.blockType }
}
