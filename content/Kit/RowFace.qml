import QtQuick
import QtQuick.Layouts
import Tirvo

// What a row shows: something leading, a title over a subtitle, and something trailing.
RowLayout {
    id: face

    required property Button button
    property string subtitle
    property real padding
    property alias iconColor: glyph.color
    property alias leading: leadingRow.data
    property alias trailing: trailingRow.data
    readonly property Label titleLabel: title
    readonly property Label subtitleLabel: details
    readonly property real rowHeight: Math.max(Theme.rowHeight, implicitHeight + 2 * Theme.gap)

    x: padding
    width: button.width - 2 * padding
    anchors.verticalCenter: parent.verticalCenter
    spacing: Theme.wideGap
    opacity: !button.enabled ? Theme.disabledOpacity : button.pressed ? Theme.pressedOpacity : 1

    Icon { id: glyph; visible: icon !== ""; icon: face.button.icon; color: Theme.secondaryText; LayoutElementSizeByFontScale {} }
    RowLayout { id: leadingRow; Layout.fillWidth: false; visible: children.length > 0; spacing: Theme.gap }
    ColumnLayout {
        spacing: Theme.step / 2

        // The title stays beside what leads the row, also in a right-to-left script.
        Body { id: title; maxLines: 1; horizontalAlignment: Text.AlignLeft; text: face.button.text; color: face.button.textColor; font.weight: Font.Medium }
        Secondary { id: details; visible: text !== ""; maxLines: 2; text: face.subtitle }
    }
    RowLayout { id: trailingRow; Layout.fillWidth: false; visible: children.length > 0; spacing: Theme.step }
}
