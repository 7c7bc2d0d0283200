import QtQuick

// A row with a switch.
ToggleRow {
    id: row
    
    trailing: SwitchMark { isOn: row.isOn }
}
