import QtQuick
import Tirvo

// What a single-line InputField edits with.
TextInput {
    id: input

    required property InputField field
    readonly property Item editor: input
    readonly property bool secret: field.contentType === InputField.Password || field.contentType === InputField.Pin

    clip: field.clipsMarks || contentWidth > width
    color: field.color
    selectionColor: field.selectionColor
    selectedTextColor: field.color
    readOnly: field.readOnly
    selectByMouse: true
    echoMode: secret ? TextInput.Password : TextInput.Normal
    passwordCharacter: "•"
    verticalAlignment: TextInput.AlignVCenter
    cursorDelegate: Caret { editor: input }

    Placeholder { field: input.field; editor: input; anchors.verticalCenter: parent.verticalCenter }
}
