import QtQuick
import QtQuick.Layouts
import Tirvo

// One wheel of a date or time picker. Wheels side by side with no spacing share one selection band.
SnapWheel {
    id: wheel

    Layout.fillWidth: true
    implicitWidth: 2 * entryHeight
    implicitHeight: 5 * entryHeight
    entryHeight: Theme.touch
    content: column

    Panel {
        anchors.centerIn: parent
        width: parent.width
        height: wheel.entryHeight
        color: Theme.ground
    }

    Item {
        id: column
        y: (wheel.height - wheel.entryHeight) / 2
        width: wheel.width
        height: wheel.count * wheel.entryHeight

        Repeater {
            model: wheel.entries

            Body {
                required property int index
                required property string modelData
                readonly property int distance: Math.abs(index - wheel.selectedIndex)

                y: index * height
                width: column.width
                height: wheel.entryHeight
                visible: index < wheel.count
                opacity: distance > 1 ? Theme.disabledOpacity : 1
                text: modelData
                color: distance === 0 ? Theme.text : Theme.secondaryText
                font.weight: distance === 0 ? Font.DemiBold : Font.Normal
                centered: true
                maxLines: 1
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
