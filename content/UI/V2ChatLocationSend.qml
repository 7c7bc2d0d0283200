import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../chats"
import "../walls/picker"

PlacePickerFrame {
    id: frame
    title: "Send a place"
    components: ChatLocationSendPopup {
        id: popup
        addressText: frame.addressLabel; backstage: frame.backstage; inputField: input
        locationTexture: "chats/place.svg"
        getWallDataRequest: Api.path("/v{version}/Walls")
        postNewChatRequest: Api.path("/v{version}/Walls/{wallId}/Posts")
    }

    RowLayout {
        spacing: Theme.gap

        PillField { id: input; multiline: true; maxLines: 3; placeholder: "Add a caption" }
        SendButton { target: popup; action: "OnPressSend" }
    }
}
