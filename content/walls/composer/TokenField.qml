import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// An input without a box that grows with its text and shows mentions and hashtags as tokens.
TokenInput {
    property int minLines: 1
    property int maxLines: 6
    readonly property real lineSpacing: Math.ceil(font.pixelSize * fontScale * 1.22)

    Layout.fillWidth: true
    implicitHeight: 2 * topPadding + Math.max(minLines * lineSpacing, Math.min(contentHeight, maxLines * lineSpacing))
    topPadding: (Theme.touch - lineSpacing) / 2
    bottomPadding: topPadding
    multiline: true
    font { family: Theme.fontFamily; pixelSize: Theme.bodySize }
    color: Theme.text
    placeholderColor: Theme.hint
    selectionColor: Theme.alpha(Theme.brand, 0.3)
}
