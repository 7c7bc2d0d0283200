import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    title: "Birth date"
    components: UserBirthdayPickerPopup { id: popup; dayWheel: day; monthWheel: month; yearWheel: year }
    footer: PrimaryButton { text: "Confirm"; target: popup; action: "OnSubmit" }

    RowLayout {
        spacing: 0

        Wheel { id: day; objectName: "Day" }
        Wheel { id: month; objectName: "Month"; implicitWidth: 3 * entryHeight }
        Wheel { id: year; objectName: "Year" }
    }
}
