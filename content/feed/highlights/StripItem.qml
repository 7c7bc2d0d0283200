import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// An author's picture, name and post age in the strip.
Toggle {
    id: root

    width: Theme.rowHeight + Theme.margin
    height: parent ? parent.height : 0
    label: "Highlight"
    target: item; action: "OnToggle"

    HighlightItem {
        id: item
        toggle: root; itemContent: lifted; profileImage: avatar; nameLabel: name; timeLabel: age
        selectedHeight: Theme.step
    }
    Column {
        id: lifted
        width: parent.width
        topPadding: Theme.gap

        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.touch; height: width; round: true
            color: root.isOn ? Theme.accent : Theme.brandSoft

            Avatar { id: avatar; anchors.centerIn: parent; size: Theme.largeIcon - Theme.hairline }
        }
        Caption { id: name; width: parent.width - Theme.step; x: Theme.step / 2; centered: true; maxLines: 1; color: Theme.text }
        Caption { id: age; width: parent.width; centered: true; maxLines: 1 }
    }
}
