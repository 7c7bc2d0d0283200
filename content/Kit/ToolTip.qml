import QtQuick
import QtQuick.Layouts
import Tirvo

// The area in which a callout's bubble shows: at its bottom edge, or at its top for a control in the upper half of the
// screen. Anchor it between the controls that it points at. A tap on the bubble hides it.
Item {
    id: area

    property alias targets: tip.pointerTargets
    property alias hidesWhileShown: tip.hideObjectOnShow
    readonly property ToolTipBubble controller: tip
    readonly property bool atTop: tip.location === ToolTipBubble.Top

    ToolTipBubble {
        id: tip
        titleLabel: heading; bodyLabel: body; icon: picture
        pointerTransform: arrow; bubbleTransform: bubble
        reminderCountdownController: countdown
    }
    Button {
        id: bubble
        visible: false
        y: area.atTop ? 0 : area.height - height
        width: area.width
        height: card.height + arrow.height
        transformOrigin: area.atTop ? Item.Top : Item.Bottom
        label: "Dismiss the tip"
        target: tip; action: "Hide"

        Card {
            id: card
            x: Theme.gap
            y: area.atTop ? arrow.height : 0
            width: parent.width - 2 * x
            raised: true

            RowLayout {
                spacing: Theme.gap

                ColumnLayout {
                    spacing: Theme.step / 2

                    Strong { id: heading; maxLines: 2 }
                    Secondary { id: body; maxLines: 6 }
                }
                Icon { Layout.alignment: Qt.AlignTop; icon: "close"; size: Theme.smallIcon; color: Theme.hint }
            }
            RowLayout {
                spacing: Theme.gap

                ReminderCountdownController { id: countdown; countdownFilledImage: gauge; countdownText: remaining }
                Item {
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch

                    Arc { id: gauge; anchors.fill: parent; color: Theme.accent; trackColor: Theme.line }
                    UrlImage {
                        id: picture
                        anchors { fill: parent; margins: Theme.step * 1.5 }
                        round: true
                        placeholder: "campaign"
                        placeholderColor: Theme.brandSoft
                        placeholderTint: Theme.brand
                    }
                }
                Strong { id: remaining; color: Theme.accent }
            }
        }
        Item {
            id: arrow
            objectName: "arrow"
            x: (parent.width - width) / 2
            y: area.atTop ? 0 : card.height
            width: Theme.icon
            height: Theme.wideGap

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: (area.atTop ? arrow.height : 0) - height / 2
                width: Theme.margin
                height: width
                radius: Theme.step / 2
                rotation: 45
                antialiasing: true
                color: card.color
            }
        }
    }
}
