import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// One numbered step of an accordion: `header` lights up and `body` opens while it is the current one.
ColumnLayout {
    id: step

    default property alias content: fold.content
    property int number
    property string title
    property alias hint: hint.text
    readonly property ExpandingRectTransform header: subtitle.rect
    readonly property ExpandingRectTransform body: fold.rect
    readonly property bool current: fold.openness > 0.5

    spacing: 0

    data: [
        RowLayout {
            Layout.bottomMargin: Theme.gap * fold.openness
            spacing: Theme.gap

            Panel {
                implicitWidth: Theme.chipHeight; implicitHeight: implicitWidth
                round: true
                color: step.current ? Theme.brand : Theme.ground

                Strong { anchors.centerIn: parent; text: step.number; color: step.current ? Theme.white : Theme.hint }
            }
            ColumnLayout {
                spacing: 0

                Strong { text: step.title; color: step.current ? Theme.text : Theme.secondaryText }
                Fold { id: subtitle; Caption { id: hint } }
            }
        },
        Fold { id: fold }
    ]
}
