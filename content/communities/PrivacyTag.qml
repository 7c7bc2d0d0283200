import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A privacy level, which is its `objectName`, with its icon.
RowLayout {
    id: tag

    property alias icon: glyph.icon
    property alias color: glyph.color

    Layout.fillWidth: false
    spacing: Theme.step

    Icon { id: glyph; size: Theme.smallIcon }
    Secondary { Layout.fillWidth: false; text: tag.objectName }
}
