import QtQuick
import QtQuick.Layouts
import Tirvo

// Shows which of several pages is in view.
Row {
    id: dots

    property int count
    property int current
    // Over a picture or a video, where the brand's blue would not read.
    property bool overMedia: false
    property color color: overMedia ? Theme.white : Theme.brand
    property color offColor: overMedia ? Theme.alpha(Theme.white, 0.5) : Theme.disabled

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
