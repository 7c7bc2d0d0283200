import QtQuick
import QtQuick.Layouts
import Tirvo

// A row that is on or off as a whole; the base of SwitchRow and CheckRow.
Toggle {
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
