import QtQuick
import Tirvo
import Kit

// A favourite place or a place that a search has found.
ListRow {
    id: row

    target: item
    action: "OnPressedPin"
    leading: IconDisc { icon: "place"; size: Theme.largeIcon }
    trailing: IconButton { id: remove; icon: "delete_outline"; label: "Remove favourite"; target: item; action: "OnPressedDelete" }

    LocationItem {
        id: item
        deleteFavoriteListRequest: Api.path("/v{version}/Me/Favorites/{wallId}")
        buildingName: row.titleLabel; buildingAddress: row.subtitleLabel; favoriteDelete: remove
    }
}
