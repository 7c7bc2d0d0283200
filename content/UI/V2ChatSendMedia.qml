import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../chats"
import "../posts/attachments"

Sheet {
    title: "Send to the chat"
    padding: 0
    components: [
        ChatSendMediaPopup {
            id: popup
            inputField: input; carousel: carousel; locationSwitch: location
            postNewChatRequest: Api.path("/v{version}/Walls/{wallId}/Posts")
        },
        ChatLocationSwitch {
            id: location
            addressText: share.subtitleLabel; locationToggle: share; locationToolTip: hint
            getWallDataRequest: Api.path("/v{version}/Walls")
            enablelocationRequest: Api.path("/v{version}/Conversations/{conversationId}/EnableLocationSharing")
            disablelocationRequest: Api.path("/v{version}/Conversations/{conversationId}/DisableLocationSharing")
        }
    ]
    footer: RowLayout {
        spacing: Theme.gap

        PillField { id: input; multiline: true; maxLines: 4; placeholder: "Add a caption" }
        SendButton { target: popup; action: "OnPressSend" }
    }

    Carousel {
        id: carousel
        Layout.fillWidth: true
        Layout.fillHeight: true

        Panel { anchors.fill: parent; z: -1; color: Theme.black }
        Card {
            id: hint
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.margin; bottomMargin: -Theme.gap }
            width: 5.5 * Theme.touch
            padding: Theme.step
            raised: true
            scale: 0
            transformOrigin: Item.BottomRight

            RowLayout {
                spacing: 0

                Secondary { leftPadding: Theme.gap; text: "This chat sees where you send this from." }
                IconButton { icon: "close"; label: "Dismiss"; target: location; action: "OnCloseLocationTooltip" }
            }
        }
    }
    SwitchRow {
        id: share
        padding: Theme.margin
        icon: "my_location"; text: "Share my location"; target: location; action: "OnToggleLocation"
    }
}
