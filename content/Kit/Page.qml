import QtQuick

// A sheet that fills the screen.
Sheet {
    id: page

    radius: 0
    closeIcon: "arrow_back"
    closesOnFade: false
    topPadding: Theme.gap

    Binding { target: page.panel; property: "height"; value: page.height }
}
