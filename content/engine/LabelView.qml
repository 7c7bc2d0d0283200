import QtQuick

// What a Label draws with.
Text {
    textFormat: Text.PlainText
    elide: Text.ElideRight
}
