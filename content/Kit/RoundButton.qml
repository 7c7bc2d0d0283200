import QtQuick

// A round button that floats over the map or a picture.
IconButton {
    size: Theme.buttonHeight
    iconSize: Math.max(Theme.icon, size * 0.46)
    color: Theme.sheet
    solid: true

    Shadow { radius: width / 2 }
}
