import QtQuick
import Tirvo
import Kit
import "../walls/picker"

PlacePickerFrame {
    title: "New chat pin"
    addressText: "Move the map to where the chat should be."
    components: CreateFriendPinPopup { id: popup; getWallDataRequest: Api.path("/v{version}/Walls") }

    PrimaryButton { text: "Choose this place"; target: popup; action: "OnPressSelectLocation" }
}
