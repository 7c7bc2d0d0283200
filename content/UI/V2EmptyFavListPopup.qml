import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../accounts/profile"

Dialog {
    title: "Favourite places"
    components: UserFavoritePlaceEmpty {}

    NoFavorites {}
}
