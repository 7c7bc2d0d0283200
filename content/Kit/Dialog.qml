import QtQuick

// A sheet that is as tall as its content: a question, or a menu of actions.
Sheet {
    fitContent: true
    showsHeader: title !== ""
    topPadding: showsHeader ? Theme.margin : Theme.margin + Theme.wideGap
}
