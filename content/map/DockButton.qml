import QtQuick
import Tirvo
import Kit

// An icon over its name, at one end of the home screen's dock; both take the brand's colour while pressed.
Button {
    id: button

    readonly property Item dot: dot

    width: 2.25 * Theme.touch
    height: parent.height

    UIBtnCaptionColorer { pressed: Theme.brand; notPressed: Theme.text }
    Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; y: 1.75 * Theme.step; icon: button.icon }
    Caption {
        anchors.top: glyph.bottom
        width: parent.width
        centered: true
        maxLines: 1
        text: button.text
        font.weight: Font.DemiBold
    }
    Panel {
        id: dot
        objectName: "Unread dot"
        visible: false
        x: glyph.x + glyph.width - width / 2
        y: glyph.y - Theme.step
        width: Theme.wideGap
        height: width
        round: true
        color: Theme.danger
        borderWidth: 2 * Theme.hairline
        borderColor: Theme.white
    }
}
