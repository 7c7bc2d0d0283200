import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    components: FavoriteBuildingViewPopup { id: popup; buildingName: place.titleLabel; buildingAddress: place.subtitleLabel }
    footer: OutlinedButton { text: "Back to favourites"; icon: "arrow_back"; target: popup; action: "OnPressedBack" }

    ListRow {
        id: place
        target: popup; action: "Close"
        leading: IconDisc { icon: "star"; size: Theme.largeIcon }
    }
}
