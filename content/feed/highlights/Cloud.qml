import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A post in a speech bubble on the map.
Item {
    readonly property UserHighlightsCloud controller: cloud

    UserHighlightsCloud { id: cloud; marker: onMap; bubble: bubble; userAvatar: avatar; userName: name; buildingName: place; text: words }
    MapMarker { id: onMap; marker: point }

    Item {
        id: point

        Item {
            id: bubble
            objectName: "Bubble"
            x: -width / 2; y: -height
            width: 0.66 * Theme.screenWidth; height: card.height + Theme.margin
            transformOrigin: Item.Bottom

            Card {
                id: card
                width: parent.width
                raised: true

                RowLayout {
                    spacing: Theme.gap

                    Avatar { id: avatar; size: Theme.chipHeight }
                    ColumnLayout {
                        spacing: 0

                        Secondary { id: name; maxLines: 2; color: Theme.text; font.weight: Font.DemiBold }
                        Caption { id: place; maxLines: 1 }
                    }
                }
                Secondary { id: words; visible: text !== ""; maxLines: 6; color: Theme.text }
            }
            Panel {
                anchors { horizontalCenter: card.horizontalCenter; verticalCenter: card.bottom }
                width: Theme.margin; height: width; rotation: 45
            }
        }
    }
}
