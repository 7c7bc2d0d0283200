import QtQuick
import Kit

// A page of the full-screen viewer: black, with a stage that a drag moves and the close animation shrinks.
Rectangle {
    id: page

    readonly property Item stage: stageItem
    property alias content: stageItem.data

    color: Theme.black
    clip: true

    Item { id: stageItem; anchors.centerIn: parent; width: page.width; height: page.height }
}
