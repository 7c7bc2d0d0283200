import QtQuick

// What a Panel draws with.
Rectangle {
    id: view

    property bool graded
    property bool horizontal
    property color endColor
    property real borderWidth
    property color borderColor
    readonly property Gradient blend: Gradient {
        orientation: view.horizontal ? Gradient.Horizontal : Gradient.Vertical
        GradientStop { position: 0; color: view.color }
        GradientStop { position: 1; color: view.endColor }
    }

    gradient: graded ? blend : null
    border.width: borderWidth
    border.color: borderColor
}
