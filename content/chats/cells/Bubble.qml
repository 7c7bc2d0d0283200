import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../walls/picker"

// An ordinary message: one's own in blue on the right, others' in grey on the left with their picture and name.
Item {
    id: row

    readonly property real textRoom: Math.min(width - 2.4 * Theme.touch, 6 * Theme.touch) - 2 * Theme.wideGap
    readonly property color softText: look.mine ? Theme.softWhite : Theme.secondaryText

    implicitHeight: bubble.height + Theme.step

    V2ChatBubbleItem {
        id: cell
        chatBubbleAppearanceController: look; preview: preview; pulsar: pulsar
        profilePictureImage: face; usernameText: name; chatText: message; timestampText: time
        graphicItemPooler: pooler; attachmentPanel: media; moreAttachmentsPanel: more
        postAddressText: address; postAddressPin: addressPin; locationSharingAddressText: sharedAddress
        getWallDataRequest: Api.path("/v{version}/Walls")
    }
    V2ChatBubbleAppearanceController { id: look; chatText: message; mineChatTextColor: Theme.white }
    MessagePreview { id: preview; backstage: backstage; attachmentPanel: media }

    Tappable {
        x: Theme.step
        width: Theme.touch
        height: Theme.touch
        visible: !look.mine
        label: "Profile"; target: cell; action: "OnPressedOpenUserProfile"

        Avatar {
            id: face; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top
            topMargin: Theme.step / 2 } size: Theme.chipHeight
        }
    }
    Panel {
        id: bubble
        x: look.mine ? row.width - width - Theme.wideGap : Theme.touch + Theme.step
        y: Theme.step / 2
        width: column.width + 2 * Theme.wideGap
        height: column.y + column.implicitHeight + 1.5 * Theme.step
        radius: Theme.margin
        color: look.mine ? Theme.brand : Theme.ground

        ColumnLayout {
            id: column
            x: Theme.wideGap
            y: look.mine && look.hasAttachmentOrLocation ? Theme.step : Theme.gap
            width: look.hasAttachmentOrLocation ? row.textRoom - Theme.touch / 2
                 : Math.min(row.textRoom, Math.ceil(Math.max(message.implicitWidth, time.implicitWidth,
                                                             look.mine ? 0 : name.implicitWidth)) + 1)
            spacing: Theme.step / 2

            Caption { id: name; visible: !look.mine; maxLines: 1; color: Theme.brand; font.weight: Font.DemiBold }
            Item {
                id: media
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.step / 2
                implicitHeight: 4 * Theme.largeIcon

                // Reaches into the bubble's side padding.
                Item {
                    anchors { fill: parent; leftMargin: -Theme.gap; rightMargin: -Theme.gap }

                    Item { id: backstage; anchors.fill: parent; opacity: 0; enabled: false }
                    PostGraphicItemPooler { id: pooler; anchors.fill: parent }
                    CornerMask { color: bubble.color }
                    PlacePin { visible: sharedAddress.visible }
                    IconDisc {
                        id: more
                        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
                        size: Theme.chipHeight
                        icon: "collections"; color: Theme.glass; iconColor: Theme.white
                    }
                }
            }
            Secondary { id: sharedAddress; maxLines: 2; color: message.color; font.weight: Font.DemiBold }
            Caption {
                id: address
                leftPadding: Theme.margin
                maxLines: 1
                color: row.softText

                Icon {
                    id: addressPin; anchors.verticalCenter: parent.verticalCenter; size: Theme.wideGap; icon: "place"
                    color: row.softText
                }
            }
            Body {
                id: message
                Layout.maximumHeight: text === "" ? 0 : Infinity
                color: look.mine ? Theme.white : Theme.text
                target: cell; action: "OnPressHyperlink"
            }
            Caption { id: time; Layout.fillWidth: false; Layout.alignment: Qt.AlignRight; color: row.softText }
        }
    }
    Pulsar { id: pulsar }
}
