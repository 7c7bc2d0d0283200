import QtQuick
import Tirvo

// What a multi-line InputField edits with. A text that is taller than the field scrolls with the caret.
Item {
    id: view

    required property InputField field
    readonly property Item editor: input

    function followCaret() {
        const caret = input.cursorRectangle
        const scroll = Math.max(Math.min(-input.y, caret.top), caret.bottom - height)
        input.y = -Math.max(0, Math.min(scroll, input.implicitHeight - height))
    }

    clip: field.clipsMarks || input.implicitHeight > height
    onHeightChanged: followCaret()

    TextEdit {
        id: input

        width: view.width
        color: view.field.color
        selectionColor: view.field.selectionColor
        selectedTextColor: view.field.color
        readOnly: view.field.readOnly
        selectByMouse: true
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        cursorDelegate: Caret { editor: input }
        onCursorRectangleChanged: view.followCaret()
        onImplicitHeightChanged: view.followCaret()

        Placeholder { field: view.field; editor: input; wrapMode: Text.Wrap }
    }
}
