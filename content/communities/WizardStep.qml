import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// One numbered step of an accordion: `header` lights up and `body` opens while it is the current one.
// It is placed by hand, since Qt takes a fold that moves inside nested layouts for a layout loop.
Item {
    id: step

    default property alias content: fold.content
    property int number
    property alias title: heading.text
    property alias hint: hint.text
    readonly property ExpandingRectTransform header: subtitle.rect
    readonly property ExpandingRectTransform body: fold.rect
    readonly property bool current: fold.openness > 0.5

    Layout.fillWidth: true
    implicitHeight: fold.y + fold.height

    data: [
        Panel {
            id: disc
            width: Theme.chipHeight; height: width
            round: true
            color: step.current ? Theme.brand : Theme.ground

            Strong { anchors.centerIn: parent; text: step.number; color: step.current ? Theme.white : Theme.hint }
        },
        Strong {
            id: heading
            x: disc.width + Theme.gap; y: (disc.height - height - subtitle.height) / 2
            width: step.width - x
            color: step.current ? Theme.text : Theme.secondaryText
        },
        Fold { id: subtitle; x: heading.x; y: heading.y + heading.height; width: heading.width; Caption { id: hint } },
        Fold { id: fold; y: disc.height + Theme.wideGap * openness; width: step.width }
    ]
}
