import QtQuick

// The name of a screen, a card or a section.
Body {
    font.pixelSize: Theme.titleSize
    font.weight: Font.DemiBold
}
