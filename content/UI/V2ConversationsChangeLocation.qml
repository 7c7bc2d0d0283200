import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../walls/picker"

PlacePickerFrame {
    id: frame
    title: "Move the chat pin"
    components: ConversationChangeLocation {
        id: popup
        addressText: frame.addressLabel; backstage: frame.backstage; continueButton: confirm
        getWallDataRequest: Api.path("/v{version}/Walls")
        getWallDataRequestFromWallId: Api.path("/v{version}/Walls/{wallId}")
        postChangeLocationRequest: Api.path("/v{version}/Conversations/{conversationId}/Location")
    }

    PrimaryButton { id: confirm; enabled: false; text: "Move here"; target: popup; action: "OnPressContinue" }
}
