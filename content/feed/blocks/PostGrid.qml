import QtQuick
import Tirvo
import Kit

// The look of a block of thumbnails.
BlockList {
    id: grid

    readonly property int columns: 3
    readonly property real gutter: Theme.step / 2
    readonly property real cellWidth: (width - (columns - 1) * gutter) / columns

    emptyIcon: "photo_library"; emptyText: "No posts here yet."
    cellTemplate: AttachmentThumbnail {}
    textCellTemplate: TextThumbnail {}
    list {
        gridConstraint: columns; cellSize: Qt.size(cellWidth, cellWidth * 4 / 3); spacing: gutter; crossSpacing: gutter
    }
    skeleton: Grid {
        columns: grid.columns
        spacing: grid.gutter
        Repeater { model: 5 * grid.columns; Bone { width: grid.cellWidth; height: width * 4 / 3; radius: 0 } }
    }
}
