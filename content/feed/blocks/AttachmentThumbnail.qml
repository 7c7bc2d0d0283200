import QtQuick
import Tirvo
import Kit

// A post's first attachment in a grid.
Button {
    readonly property alias cell: cell

    label: "Open post"; target: cell; action: "OnClicked"; argument: false

    V3ExploreWallAttachmentPost { id: cell; graphicItemPooler: pooler }
    PostGraphicItemPooler { id: pooler; anchors.fill: parent }
}
