import QtQuick
import QtQuick.Layouts
import Tirvo

// An input without a box, and the base of the other inputs. A multi-line one grows with its text.
InputField {
    property int minLines: 1
    property int maxLines: 6
    readonly property real lineSpacing: Math.ceil(font.pixelSize * fontScale * 1.22)

    Layout.fillWidth: true
    implicitWidth: 4 * Theme.touch
    implicitHeight: topPadding + bottomPadding
                    + Math.max(minLines * lineSpacing, Math.min(contentHeight, maxLines * lineSpacing))
    topPadding: (Theme.touch - lineSpacing) / 2
    bottomPadding: (Theme.touch - lineSpacing) / 2
    color: enabled ? Theme.text : Theme.hint
    placeholderColor: Theme.hint
    selectionColor: Theme.alpha(Theme.brand, 0.3)
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
}
