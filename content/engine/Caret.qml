import QtQuick

// Qt's own caret is one unit wide, which is less than a pixel of the scaled canvas.
Rectangle {
    required property var editor

    width: 4
    color: editor.color
    visible: editor.cursorVisible
}
