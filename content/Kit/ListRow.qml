import QtQuick
import QtQuick.Layouts
import Tirvo

// A tappable row: `icon` or `leading` items, `text` over `subtitle`, and `trailing` items.
Button {
    id: row

    property alias subtitle: face.subtitle
    property alias padding: face.padding
    property alias iconColor: face.iconColor
    property alias leading: face.leading
    property alias trailing: face.trailing
    readonly property Label titleLabel: face.titleLabel
    readonly property Label subtitleLabel: face.subtitleLabel

    Layout.fillWidth: true
    implicitHeight: face.rowHeight
    textColor: Theme.text

    RowFace { id: face; button: row }
}
