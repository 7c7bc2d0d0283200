import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A state's place, name and score.
Item {
    Layout.fillWidth: true
    implicitHeight: Theme.rowHeight

    StateLeaderboardElement {
        trophiImage: trophy; index: place; stateName: name; pts: score
        trophiImages: ["map/trophy_gold.svg", "map/trophy_silver.svg", "map/trophy_bronze.svg"]
    }
    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Picture { id: trophy; implicitWidth: Theme.chipHeight; implicitHeight: Theme.chipHeight }
        Strong { id: place; Layout.fillWidth: false; Layout.preferredWidth: Theme.chipHeight; centered: true; color: Theme.hint }
        Strong { id: name; maxLines: 1 }
        Strong { id: score; Layout.fillWidth: false; maxLines: 1; color: Theme.brand }
    }
    Divider { anchors.bottom: parent.bottom; width: parent.width }
}
