import QtQuick
import Tirvo

// The hint of an empty InputField.
Text {
    required property InputField field
    required property var editor

    width: editor.width
    visible: editor.length === 0 && editor.preeditText === ""
    text: field.placeholder
    textFormat: Text.PlainText
    color: field.placeholderColor
    font: editor.font
    horizontalAlignment: editor.horizontalAlignment
    elide: Text.ElideRight
}
