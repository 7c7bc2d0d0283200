import QtQuick

// A sheet that is as tall as its content: a question, or a menu of actions.
Sheet {
    id: dialog

    showsHeader: title !== ""
    topPadding: showsHeader ? Theme.margin : Theme.margin + Theme.gap

    Binding { target: dialog.panel; property: "height"; value: Math.min(dialog.contentHeight, dialog.height) }
}
