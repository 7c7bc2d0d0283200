import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The preset colours as round swatches.
ColumnLayout {
    readonly property CommunityColorPicker picker: colors

    spacing: Theme.step

    CommunityColorPicker {
        id: colors
        content: swatches
        colorToggleTemplate: Toggle {
            id: swatch
            Layout.fillWidth: true
            implicitHeight: Theme.touch
            group: choice

            IconDisc {
                anchors.centerIn: parent
                size: swatch.isOn ? Theme.largeIcon : Theme.chipHeight
                color: swatch.color
                icon: swatch.isOn ? "check" : ""
                iconColor: Theme.white
            }
        }
    }
    ToggleGroup { id: choice }

    Secondary { text: "Colour"; font.weight: Font.Medium }
    GridLayout { id: swatches; columns: 5; rowSpacing: 0; columnSpacing: 0 }
}
