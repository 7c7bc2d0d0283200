import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

ColumnLayout {
    readonly property GenderSelector selector: selector

    spacing: 0

    GenderSelector { id: selector; toggles: [unknown, male, female, other] }
    ToggleGroup { id: genders }
    Secondary { text: "Gender"; font.weight: Font.Medium }
    RowLayout {
        spacing: Theme.step

        Chip { id: unknown; text: "Not set"; group: genders; isOn: true }
        Chip { id: male; text: "Male"; group: genders }
        Chip { id: female; text: "Female"; group: genders }
        Chip { id: other; text: "Other"; group: genders }
        Spacer {}
    }
}
