import QtQuick
import QtQuick.Layouts
import Tirvo

// Shows which of several pages is in view.
Row {
    id: dots

    property int count
    property int current
    property color color: Theme.brand
    property color offColor: Theme.disabled

    Layout.alignment: Qt.AlignHCenter
    spacing: Theme.step

    Repeater {
        model: dots.count

        Panel {
            required property int index

            width: index === dots.current ? Theme.margin : height
            height: 1.5 * Theme.step
            round: true
            color: index === dots.current ? dots.color : dots.offColor
        }
    }
}
