import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    id: sheet
    showsHeader: true
    spacing: 0
    components: [
        V3CommunityCircleEditDetails {
            id: popup
            headerText: sheet.titleLabel; circleNameIF: name
            adminsOnlyToggle: admins; membersToggle: members; everyoneToggle: everyone
            membersPanel: chosen; membersCountText: chosen.titleLabel
            createButton: create; savePanel: editing; saveButton: save
            createCircleRequest: Api.path("/v{version}/Communities/{communityId}/Circles")
            editCircleDetailsRequest: Api.path("/v{version}/Communities/{communityId}/Circles/{circleId}")
            deleteCircleRequest: Api.path("/v{version}/Communities/{communityId}/Circles/{circleId}")
        },
        ToggleGroup { id: choice }
    ]
    footer: [
        PrimaryButton { id: create; text: "Create circle"; target: popup; action: "OnCreateClicked" },
        RowLayout {
            id: editing
            spacing: Theme.gap

            OutlinedButton { text: "Delete circle"; textColor: Theme.danger; target: popup; action: "OnDeleteCircleClicked" }
            PrimaryButton { id: save; text: "Save"; target: popup; action: "OnSaveClicked" }
        }
    ]

    FormField { id: name; label: "Circle name"; characterLimit: 40; target: popup; action: "OnSubmitTitle"; changeAction: "OnCircleTitleChanged" }
    MenuRow { id: chosen; icon: "group"; value: "Change"; target: popup; action: "OnMembersChangeClicked" }
    SectionHeader { text: "Who can see its members?" }
    CheckRow { id: admins; group: choice; icon: "shield"; text: "Admins only" }
    CheckRow { id: members; group: choice; icon: "workspaces"; text: "Circle members" }
    CheckRow { id: everyone; group: choice; icon: "groups"; text: "Everyone" }
}
