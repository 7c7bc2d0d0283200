import QtQuick
import QtQuick.Layouts
import Kit
import Tirvo

// The gallery over the whole app while a pick is open: the folder's photos or videos as a grid, folders first.
TouchBlocker {
    id: root

    required property QtObject model
    readonly property int columns: 3

    objectName: "galleryPicker"
    readonly property real cell: (width - (columns + 1) * Theme.step) / columns

    anchors.fill: parent
    visible: model.open

    Rectangle { anchors.fill: parent; color: Theme.sheet }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Header {
            title: root.model.title
            icon: "close"
            target: root.model; action: "Cancel"
        }
        RowLayout {
            Layout.leftMargin: Theme.step
            Layout.rightMargin: Theme.margin
            spacing: Theme.step

            IconButton {
                objectName: "folderUp"
                icon: "arrow_upward"; label: "Up"; iconColor: Theme.text
                enabled: !root.model.atTop
                opacity: enabled ? 1 : Theme.disabledOpacity
                target: root.model; action: "Up"
            }
            Secondary { objectName: "galleryFolder"; text: root.model.folder; maxLines: 2 }
        }
        Divider {}

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollColumn {
                anchors.fill: parent
                sidePadding: Theme.step
                topPadding: Theme.step
                bottomPadding: Theme.step

                Grid {
                    Layout.fillWidth: true
                    columns: root.columns
                    spacing: Theme.step

                    Repeater {
                        model: root.model.entries
                        delegate: GalleryTile { size: root.cell; gallery: root.model }
                    }
                }
            }
            EmptyState {
                anchors.fill: parent
                visible: root.model.entries.length === 0
                icon: root.model.videos ? "movie" : "photo_library"
                text: root.model.videos ? "No videos in this folder." : "No photos in this folder."
            }
        }

        RowLayout {
            Layout.margins: Theme.margin
            Layout.topMargin: Theme.gap
            spacing: Theme.gap

            OutlinedButton { objectName: "galleryCancel"; text: "Cancel"; target: root.model; action: "Cancel" }
            PrimaryButton {
                objectName: "galleryOpen"
                text: root.model.ticked.length > 1 ? "Open " + root.model.ticked.length : "Open"
                enabled: root.model.ticked.length > 0
                target: root.model; action: "Accept"
            }
        }
    }
}
