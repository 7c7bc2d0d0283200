import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The look of all toasts: a card under the top edge, which lets the pointer through unless it has a `tapTarget`.
Item {
    id: toast

    property list<QtObject> components
    property alias icon: glyph.icon
    property alias color: card.color
    property QtObject tapTarget
    readonly property Item panel: back
    readonly property Item iconItem: glyph
    readonly property Label titleLabel: heading
    readonly property Label textLabel: message

    anchors.fill: parent

    Item {
        id: back
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.screenWidth)
        height: card.height + 2 * Theme.margin

        Card {
            id: card
            x: Theme.wideGap
            y: Theme.margin
            width: parent.width - 2 * x
            raised: true
            color: Theme.text
            overlay: Button {
                anchors.fill: parent
                visible: toast.tapTarget !== null
                target: toast.tapTarget
                action: target ? "OnPopupClicked" : ""
            }

            RowLayout {
                spacing: Theme.gap

                Icon { id: glyph; color: Theme.white }
                ColumnLayout {
                    spacing: 0

                    Strong { id: heading; visible: text !== ""; maxLines: 2; color: Theme.white }
                    Body { id: message; maxLines: 6; color: Theme.white }
                }
                Icon { visible: toast.tapTarget !== null; icon: "chevron_right"; color: Theme.white }
            }
        }
    }
}
