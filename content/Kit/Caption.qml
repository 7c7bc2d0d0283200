import QtQuick

// The smallest text: times, counts and notes.
Body {
    color: Theme.secondaryText
    font.pixelSize: Theme.captionSize
}
