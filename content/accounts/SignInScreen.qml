import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The frame of a sign-in step: the way back, an icon, a headline and a description over its form.
TouchBlocker {
    id: screen

    default property alias form: fields.data
    property list<QtObject> components
    property alias footer: footerColumn.data
    property alias icon: disc.icon
    property alias title: headline.text
    property alias description: details.text
    // The header's button and the back key run `backAction` on `target`.
    property QtObject target
    property string backAction
    property bool closes: false
    // What Enter presses.
    property alias mainButton: enter.button
    readonly property Label descriptionLabel: details

    anchors.fill: parent

    data: [
        EnterPressesButton { id: enter },
        Panel { anchors.fill: parent; color: Theme.sheet },
        ColumnLayout {
            anchors { fill: parent; topMargin: Theme.wideGap; bottomMargin: Theme.margin }
            spacing: Theme.gap

            IconButton {
                Layout.leftMargin: Theme.step
                icon: screen.closes ? "close" : "arrow_back"
                label: screen.closes ? "Close" : "Back"
                target: screen.target
                action: screen.backAction

                AndroidButtonBackPressedUIButton {}
            }
            ScrollColumn {
                IconDisc { id: disc; visible: icon !== ""; size: 2 * Theme.chipHeight; Layout.bottomMargin: Theme.gap }
                Headline { id: headline }
                Body { id: details; color: Theme.secondaryText; bottomPadding: Theme.wideGap }
                ColumnLayout { id: fields; spacing: Theme.wideGap }
            }
            ColumnLayout {
                id: footerColumn

                Layout.fillHeight: false
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                spacing: Theme.gap
            }
        }
    ]
}
