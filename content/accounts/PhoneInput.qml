import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A country's calling code beside the number.
RowLayout {
    readonly property PhoneNumberForm form: form
    property alias label: number.label

    spacing: Theme.gap

    PhoneNumberForm { id: form; phoneNumberInput: number; countryCodeText: country.valueLabel }
    PickerField {
        id: country

        Layout.fillWidth: false
        Layout.preferredWidth: 2.2 * Theme.touch
        label: "Country"
        valueColor: Theme.text
        target: form
        action: "OnPressCountryCodePicker"
    }
    FormField {
        id: number
        label: "Phone number"; contentType: InputField.Phone
        target: form; changeAction: "OnPhoneNumberChange"
    }
}
