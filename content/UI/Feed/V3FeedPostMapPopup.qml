import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    title: "Location"
    components: V3FeedPostMapPopup { id: popup; miniMap: miniMap }

    RowLayout {
        spacing: Theme.wideGap

        V3FeedMiniMap { id: miniMap; minimapAddressLabel: address; pinGradient: pin; pinCategoryImage: pin.picture }
        IconDisc { id: pin; iconColor: Theme.white }
        Body { id: address; maxLines: 2 }
    }
    PrimaryButton {
        Layout.topMargin: Theme.gap; icon: "near_me"; text: "Go to location"; target: popup
        action: "OnGoToLocationClicked"
    }
    OutlinedButton { icon: "open_in_new"; text: "Open in maps"; target: popup; action: "OnOpenMap" }
}
