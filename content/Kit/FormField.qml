import QtQuick
import Tirvo

// An input in a box, with its `label` above and its `error` under it.
BareField {
    id: field

    property string icon
    // Shows "12/80" under the box.
    property bool showsCount: false
    // Buttons inside the box, on the right.
    property alias trailing: trailingRow.data
    readonly property Label titleLabel: caption
    readonly property Label errorLabel: problem
    readonly property Panel background: box
    readonly property bool hasError: problem.visible && problem.text !== ""
    readonly property real above: caption.text === "" ? 0 : caption.implicitHeight
    readonly property real below: hasError ? problem.implicitHeight : showsCount ? counter.implicitHeight : 0
    readonly property real boxPadding: (Theme.buttonHeight - lineSpacing) / 2

    topPadding: above + boxPadding
    bottomPadding: below + boxPadding
    leftPadding: Theme.wideGap + (icon === "" ? 0 : Theme.icon + Theme.gap)
    rightPadding: Math.max(Theme.wideGap, trailingRow.width)

    Secondary {
        id: caption
        width: field.width
        bottomPadding: Theme.step
        text: field.label
        font.weight: Font.Medium
    }
    Panel {
        id: box
        y: field.above
        z: -1
        width: field.width
        height: field.height - field.above - field.below
        radius: Theme.fieldRadius
        color: field.focused ? Theme.sheet : Theme.field
        borderWidth: Theme.hairline
        borderColor: field.hasError ? Theme.danger : field.focused ? Theme.brand : Theme.line

        Icon { x: Theme.wideGap; y: (Theme.buttonHeight - height) / 2; icon: field.icon; color: Theme.hint }
    }
    Row { id: trailingRow; anchors.right: box.right; y: box.y + (Theme.buttonHeight - height) / 2 }
    Caption {
        id: problem
        anchors.top: box.bottom
        width: field.width - (field.showsCount ? counter.width + Theme.gap : 0)
        topPadding: Theme.step
        text: field.error
        color: Theme.danger
    }
    Caption {
        id: counter
        anchors { top: box.bottom; right: box.right }
        topPadding: Theme.step
        text: field.showsCount ? field.text.length + "/" + field.characterLimit : ""
    }
}
