import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../accounts/profile"
import "../rows"

Sheet {
    title: "Favourite places"
    components: UserFavoritePlaces {
        favoriteListRoot: list.column; rowTemplate: PlaceRow {}
        favoriteEmptyObj: empty; favoriteListObj: list
    }

    NoFavorites { id: empty }
    ScrollColumn { id: list; sidePadding: 0; spacing: 0 }
}
