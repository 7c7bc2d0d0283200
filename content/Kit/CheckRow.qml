import QtQuick

// A row that is picked from a list.
ToggleRow {
    id: row
    
    trailing: Icon {
        icon: row.isOn ? "check_circle" : "radio_button_unchecked"
        color: row.isOn ? Theme.brand : Theme.disabled
    }
}
