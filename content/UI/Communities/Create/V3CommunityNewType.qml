import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    title: "Experience type"
    components: [
        V3CommunityNewType {
            id: popup
            deleteButton: remove; nameInputField: name; descriptionInputField: description; iconContent: icons
            iconToggleTemplate: Toggle {
                id: toggle
                Layout.fillWidth: true
                implicitHeight: Theme.rowHeight
                group: choice

                IconDisc {
                    anchors.centerIn: parent
                    icon: toggle.icon
                    color: toggle.isOn ? Theme.brand : Theme.ground
                    iconColor: toggle.isOn ? Theme.white : Theme.secondaryText
                }
            }
        },
        ToggleGroup { id: choice }
    ]
    actions: IconButton { id: remove; icon: "delete"; iconColor: Theme.danger; label: "Delete type"; target: popup; action: "OnPressDelete" }
    footer: PrimaryButton { text: "Save type"; target: popup; action: "OnPressSave" }

    FormField { id: name; label: "Type name"; characterLimit: 40; target: popup; action: "OnPressSave" }
    TextArea { id: description; label: "What happens there?"; characterLimit: 300 }
    Secondary { text: "Icon"; font.weight: Font.Medium }
    GridLayout { id: icons; columns: 6; rowSpacing: 0; columnSpacing: 0 }
}
