import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    title: "Date and time"
    components: DateTimePickerPopup {
        id: popup
        dayWheel: day; monthWheel: month; yearWheel: year; hourWheel: hour; minuteWheel: minute
    }
    footer: PrimaryButton { text: "Done"; target: popup; action: "OnSubmit" }

    RowLayout {
        spacing: 0

        Wheel { id: day; Layout.preferredWidth: Theme.touch }
        Wheel { id: month; Layout.preferredWidth: 2.2 * Theme.touch }
        Wheel { id: year; Layout.preferredWidth: 1.4 * Theme.touch; Layout.rightMargin: Theme.gap }
        Wheel { id: hour; Layout.preferredWidth: Theme.touch }
        Wheel { id: minute; Layout.preferredWidth: Theme.touch }
    }
}
