import QtQuick
import QtQuick.Layouts
import Tirvo

// A row of a menu: one that leads on has a chevron, and may show its present `value`.
ListRow {
    id: row

    property alias value: current.text
    property bool chevron: true
    property bool danger: false
    readonly property Label valueLabel: current

    textColor: danger ? Theme.danger : Theme.text
    iconColor: danger ? Theme.danger : Theme.secondaryText
    trailing: [
        Secondary { id: current; Layout.maximumWidth: row.width / 2; maxLines: 1 },
        Icon { visible: row.chevron; icon: "chevron_right"; color: Theme.hint }
    ]
}
