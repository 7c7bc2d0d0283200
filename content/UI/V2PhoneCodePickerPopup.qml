import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../accounts"

Sheet {
    title: "Choose a country"
    padding: 0
    components: PhoneCodePickerPopup {
        id: popup
        scrollRect: list; codeTextTemplate: CountryRow {}
        rowHeight: Theme.rowHeight; noMatches: empty
    }
    footer: PrimaryButton { text: "Confirm"; target: popup; action: "OnSubmit" }

    SearchField {
        Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin
        target: popup; changeAction: "OnSearchChange"
    }
    RecyclingList {
        id: list

        EmptyState {
            id: empty; anchors.fill: parent; visible: false; icon: "public"
            text: "No country begins like that."
        }
    }
}
