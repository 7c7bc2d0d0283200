import QtQuick

// A form field of several lines.
FormField {
    multiline: true
    minLines: 3
    maxLines: 8
}
