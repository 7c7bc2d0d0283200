import QtQuick
import Tirvo

// An icon on a coloured circle.
Panel {
    id: disc

    property alias icon: glyph.icon
    property alias iconColor: glyph.color
    property real size: Theme.touch
    readonly property Picture picture: glyph

    implicitWidth: size
    implicitHeight: size
    round: true
    color: Theme.brandSoft

    Icon { id: glyph; anchors.centerIn: parent; size: disc.width / 2; color: Theme.brand }
}
