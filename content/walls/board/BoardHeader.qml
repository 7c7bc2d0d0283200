import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The head of the wall board.
ColumnLayout {
    id: root

    required property QtObject popup
    readonly property WallHeader controller: header

    spacing: Theme.step

    WallHeader {
        id: header
        addWallToFavorite: Api.path("/v{version}/Me/Favorites/{wallId}")
        deleteFavoriteRequest: Api.path("/v{version}/Me/Favorites/{wallId}")
        buildingName: name; buildingDesc: address; preloader: bones
        addFavoriteButton: add; removeFavoriteButton: remove
        poiBlock: pois; poiContent: pois.row
        poiTemplate: Badge { fill: Theme.ground; color: Theme.secondaryText; leftPadding: Theme.gap; topPadding: Theme.step }
        episodesBlock: episodes; episodesRoot: episodes.row; episodesTemplate: EpisodeTile {}
    }
    PreLoadingRects { id: bones; loadingRectTemplate: Bone {} hiddenRects: [name, address]; shrinkOffset: Qt.size(Theme.touch, Theme.step) }
    RowLayout {
        Layout.leftMargin: Theme.step; Layout.rightMargin: Theme.gap
        Layout.minimumHeight: Theme.headerHeight
        spacing: Theme.step

        IconButton { icon: "close"; label: "Close"; target: root.popup; action: "OnBack"; AndroidButtonBackPressedUIButton {} }
        ColumnLayout {
            spacing: 0

            Title { id: name; maxLines: 1; minimumSize: Theme.bodySize; text: " " }
            Caption { id: address; text: " " }
        }
        IconButton { icon: "directions"; label: "Open in maps"; target: header; action: "OnPressedExternalLocation" }
        IconButton { id: add; icon: "star_border"; label: "Add to favorites"; target: header; action: "OnPressedAddToFavorites" }
        IconButton {
            id: remove
            visible: false
            icon: "star"; iconColor: Theme.warning
            label: "Remove from favorites"; target: header; action: "OnPressedRemoveFromFavorites"
        }
    }
    ScrollRow { id: pois; visible: false; spacing: Theme.step }
    ScrollRow { id: episodes; Layout.topMargin: Theme.step; visible: false }
}
