import QtQuick
import Tirvo
import Kit

// A circle with its number of members.
MenuRow {
    id: row

    readonly property GenericButtonWithSVGTexts item: circle
    property alias symbol: disc.icon

    subtitle: " "
    leading: IconDisc { id: disc; size: Theme.largeIcon; icon: "workspaces" }
    target: circle
    action: "OnPressButton"

    GenericButtonWithSVGTexts { id: circle; textLabels: [row.titleLabel, row.subtitleLabel] }
}
