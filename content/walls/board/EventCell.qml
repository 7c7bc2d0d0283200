import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// An event in the board's strip.
Tappable {
    implicitWidth: 5.5 * Theme.touch
    label: title.text; target: cell; action: "OnPressEvent"

    IntegrationTabItem { id: cell; thumbnail: picture; titleLabel: title; subHeaderLabel: date }
    Panel { anchors.fill: parent; radius: Theme.cardRadius; color: Theme.ground }
    RowLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        Photo { id: picture; Layout.fillHeight: true; implicitWidth: Theme.buttonHeight; radius: Theme.gap; placeholder: "event" }
        ColumnLayout {
            spacing: Theme.step / 2

            Strong { id: title; maxLines: 1 }
            Caption { id: date; maxLines: 1 }
        }
    }
}
