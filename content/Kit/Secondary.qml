import QtQuick

// A text that explains another.
Body {
    color: Theme.secondaryText
    font.pixelSize: Theme.secondarySize
}
