import QtQuick
import QtQuick.Layouts
import Kit
import Tirvo

// One file or folder of the gallery: a photo as a small picture, anything else as an icon over its name.
Tappable {
    id: tile

    required property int index
    required property var modelData
    required property real size
    required property QtObject gallery
    readonly property bool isFolder: modelData.isFolder
    readonly property bool showsPicture: !isFolder && !gallery.videos
    // Its place among the ticked files, from 1; 0 when it is not ticked.
    readonly property int tick: gallery.ticked.indexOf(modelData.path) + 1

    objectName: "galleryTile" + index
    width: size
    height: size
    label: modelData.name
    target: gallery; action: "Tap"; argument: index

    Rectangle { anchors.fill: parent; radius: Theme.step; color: tile.isFolder ? Theme.brandSoft : Theme.ground }
    GalleryThumbnail {
        anchors.fill: parent
        visible: tile.showsPicture
        file: tile.showsPicture ? tile.modelData.path : ""
        radius: Theme.step
        placeholder: "image"
        placeholderColor: Theme.ground
        placeholderTint: Theme.hint
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.step }
        visible: !tile.showsPicture
        spacing: Theme.step / 2

        Icon {
            Layout.alignment: Qt.AlignHCenter
            icon: tile.isFolder ? "folder" : "movie"
            size: Theme.largeIcon
            color: Theme.brand
        }
        Caption { text: tile.modelData.name; centered: true; maxLines: 2 }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.step
        color: Theme.clear
        border.color: tile.tick > 0 ? Theme.brand : Theme.text
        border.width: tile.tick > 0 ? 2 * Theme.hairline : Theme.hairline
        visible: tile.tick > 0 || tile.gallery.current === tile.index
    }
    Panel {
        objectName: "galleryTick" + tile.index
        anchors { top: parent.top; right: parent.right; margins: Theme.step }
        width: 1.5 * Theme.smallIcon
        height: width
        visible: !tile.isFolder
        round: true
        color: tile.tick > 0 ? Theme.brand : Theme.glass
        borderWidth: Theme.hairline
        borderColor: Theme.white

        Caption {
            anchors.centerIn: parent
            visible: tile.tick > 0 && tile.gallery.several
            text: tile.tick
            color: Theme.white
            font.weight: Font.DemiBold
        }
        Icon {
            anchors.centerIn: parent
            visible: tile.tick > 0 && !tile.gallery.several
            icon: "check"
            size: Theme.smallIcon
            color: Theme.white
        }
    }
}
