import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// One choice among the walls of a place.
ToggleRow {
    id: row
    target: item; action: "OnToggle"
    leading: [IconDisc { id: disc; icon: "public" }, Avatar { id: face }]
    trailing: Icon { id: mark; visible: false; icon: "check"; color: Theme.brand }

    LocationPinItem {
        id: item
        title: row.titleLabel; kindText: row.subtitleLabel; defaultIcon: disc; texturedIcon: face; selectionMark: mark
        selectedColor: Theme.brand; unselectedColor: Theme.text
    }
}
