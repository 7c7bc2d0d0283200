import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// Looks like an input, and opens a picker.
Tappable {
    id: field

    property alias value: shown.text
    property alias valueColor: shown.color
    readonly property Label valueLabel: shown

    Layout.fillWidth: true
    implicitHeight: caption.height + Theme.buttonHeight

    Secondary {
        id: caption; width: field.width; bottomPadding: Theme.step
        text: field.label; font.weight: Font.Medium
    }
    Panel {
        y: caption.height
        width: field.width
        height: Theme.buttonHeight
        radius: Theme.fieldRadius
        color: Theme.field
        borderWidth: Theme.hairline
        borderColor: Theme.line

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.wideGap; rightMargin: Theme.gap }
            spacing: Theme.gap

            Icon { visible: icon !== ""; icon: field.icon; color: Theme.hint }
            Body { id: shown; maxLines: 1; color: Theme.hint }
            Icon { icon: "expand_more"; color: Theme.hint }
        }
    }
}
