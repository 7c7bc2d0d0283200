import QtQuick

// The heading of a group of rows.
Body {
    topPadding: Theme.gap
    color: Theme.secondaryText
    font.pixelSize: Theme.secondarySize
    font.weight: Font.DemiBold
}
