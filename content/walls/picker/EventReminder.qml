import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// An announced event with its countdown. A tap unfolds its description.
Item {
    CreateFreePostEventReminder {
        id: reminder
        reminderBlock: block; chevronImage: chevron; reminderImage: picture
        reminderTitle: title; reminderDescription: description; reminderCountdownController: countdown
        foldedHeight: Theme.rowHeight; expandedHeight: Theme.rowHeight + description.height + Theme.gap
        animationDuration: 0.25
    }
    ReminderCountdownController { id: countdown; countdownText: remaining; countdownFilledImage: gauge }
    Button {
        id: block
        visible: false
        width: parent.width
        height: Theme.rowHeight
        label: "Event reminder"; target: reminder; action: "ExpandClicked"

        Panel { anchors.fill: parent; radius: Theme.cardRadius; color: Theme.sheet; Shadow { radius: Theme.cardRadius } }
        Item {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            clip: true

            RowLayout {
                width: parent.width
                height: Theme.rowHeight
                spacing: Theme.gap

                Arc {
                    id: gauge
                    implicitWidth: Theme.largeIcon; implicitHeight: Theme.largeIcon
                    thickness: 2 * Theme.hairline; color: Theme.accent; trackColor: Theme.line
                }
                ColumnLayout {
                    Layout.leftMargin: gauge.visible ? 0 : Theme.largeIcon + Theme.gap
                    spacing: 0

                    Strong { id: title; maxLines: 1 }
                    Caption { id: remaining; maxLines: 1; color: Theme.accent }
                }
                Icon { id: chevron; icon: "expand_more"; color: Theme.hint }
            }
            Avatar { id: picture; x: Theme.step; y: (Theme.rowHeight - size) / 2; size: Theme.chipHeight; placeholder: "event" }
            Secondary { id: description; y: Theme.rowHeight; width: parent.width; maxLines: 4 }
        }
    }
}
