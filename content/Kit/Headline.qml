import QtQuick

// The largest text of a screen.
Body {
    font.pixelSize: Theme.headlineSize
    font.weight: Font.Bold
}
