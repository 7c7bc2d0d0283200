import QtQuick

// A row of an action sheet, which does something at once.
MenuRow {
    chevron: false
}
