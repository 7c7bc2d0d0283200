import QtQuick

// A sheet that fills the screen.
Sheet {
    fullscreen: true
    radius: 0
    closeIcon: "arrow_back"
    topPadding: Theme.gap
}
