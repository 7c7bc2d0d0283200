import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Item {
    anchors.fill: parent

    SearchBuildingViewPopup { id: popup; marker: onMap; placeName: name; placeAddress: address }
    MapMarker { id: onMap; marker: sign }
    Button { anchors.fill: parent; label: "Close"; target: popup; action: "Close" }
    ColumnLayout {
        id: sign
        width: 5 * Theme.touch
        transformOrigin: Item.Bottom
        spacing: Theme.step

        Card {
            raised: true
            spacing: 0

            Strong { id: name; centered: true; maxLines: 2 }
            Caption { id: address; centered: true; maxLines: 2 }
        }
        Icon { Layout.alignment: Qt.AlignHCenter; icon: "location_on"; size: Theme.touch; color: Theme.accent }
    }
}
