import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The name and address of a place with its buttons and its points of interest. Children stand before the name.
ColumnLayout {
    default property alias leading: start.data
    readonly property alias controller: header

    spacing: Theme.gap
    data: [
        PlaceHeader {
            id: header
            addWallToFavorite: Api.path("/v{version}/Me/Favorites/{wallId}")
            deleteFavoriteRequest: Api.path("/v{version}/Me/Favorites/{wallId}")
            buildingNameLabel: name; buildingDescLabel: address; skeletonGo: bones; failureGo: failure
            favoriteToggle: star
            poiLayer: pois; poiContent: pois.row
            poiLabelTemplate: Badge {
                leftPadding: Theme.gap; topPadding: Theme.step
                fill: Theme.ground; color: Theme.text
            }
        },
        RowLayout {
            Layout.leftMargin: start.width > 0 ? Theme.step : Theme.margin
            Layout.rightMargin: Theme.gap
            spacing: 0

            Row { id: start }
            ColumnLayout {
                spacing: 0

                Column {
                    id: bones
                    Layout.fillWidth: true
                    spacing: Theme.gap
                    Bone { width: 3 * Theme.touch }
                    Bone { width: 4 * Theme.touch }
                }
                RowLayout {
                    id: failure
                    visible: false
                    spacing: Theme.gap
                    Icon { icon: "cloud_off"; color: Theme.secondaryText }
                    Secondary { Layout.fillWidth: true; maxLines: 2; text: "Cannot get data for this wall" }
                    PlainButton { small: true; text: "Try again"; target: header; action: "OnPressedTryAgain" }
                }
                Title { id: name; visible: !bones.visible && !failure.visible; maxLines: 1; minimumSize: Theme.bodySize }
                Secondary { id: address; visible: !bones.visible && !failure.visible; maxLines: 2 }
            }
            Toggle {
                id: star
                implicitWidth: Theme.touch; implicitHeight: Theme.touch
                label: "Favorite"; target: header; action: "OnPressedToggleToFavorites"

                Icon {
                    anchors.centerIn: parent; icon: star.isOn ? "star" : "star_border"
                    color: star.isOn ? Theme.warning : Theme.text
                }
            }
            IconButton {
                icon: "directions"; label: "Open in maps"; target: header; action: "OnPressedExternalLocation"
            }
        },
        ScrollRow { id: pois; visible: false; spacing: Theme.step }
    ]
}
