import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The chosen experience types, and suggestions for more.
ColumnLayout {
    readonly property ExperienceTypePicker picker: types
    property alias hidesLookalikes: types.hidesLookalikes

    spacing: Theme.step

    ExperienceTypePicker {
        id: types
        addExperienceButton: add
        experienceContent: chosen
        sugggestedCommunityContent: themes.row
        sugggestedTypesContent: offered
        experienceTypesButton: MenuRow { iconColor: Theme.brand }
        suggestedCommunityToggles: Chip { group: theme }
        suggestedTypesButton: ListRow { trailing: Icon { icon: "add_circle_outline"; color: Theme.brand } }
    }
    ToggleGroup { id: theme }

    ColumnLayout { id: chosen; spacing: 0 }
    TonalButton { id: add; text: "Add experience type"; icon: "add"; target: types; action: "OnPressAddExperienceType" }
    SectionHeader { text: "Suggestions" }
    ScrollRow { id: themes; sidePadding: 0 }
    ColumnLayout { id: offered; spacing: 0 }
}
