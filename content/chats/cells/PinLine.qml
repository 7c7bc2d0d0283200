import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../walls/picker"

// Where the chat's pin was put.
SystemLine {
    id: line
    target: cell; action: "ProfileImageClicked"
    components: V2ChatLocationChangeItem {
        id: cell
        pulsar: line.pulsar; timestampText: line.time; locationSetText: line.textLabel; locationText: address
        graphicItemPooler: pooler; attachmentPanel: pooler; defaultImagePanel: plain
        getWallDataRequest: Api.path("/v{version}/Walls")
    }

    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.step
        implicitWidth: 4 * Theme.touch
        implicitHeight: 2 * Theme.buttonHeight

        Panel { id: plain; anchors.fill: parent; color: Theme.brandSoft }
        PostGraphicItemPooler { id: pooler; anchors.fill: parent }
        CornerMask { }
        PlacePin { size: Theme.chipHeight }
        Tappable { anchors.fill: parent; label: "Show the pin"; target: cell; action: "OnLocationClicked" }
    }
    Caption { id: address; centered: true; maxLines: 2 }
}
