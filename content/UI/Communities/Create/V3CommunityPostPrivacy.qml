import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    title: "Who can see this?"
    spacing: 0
    components: [
        V3CommunityPostPrivacy {
            id: popup
            everyoneToggle: everyone; membersToggle: members; circlesToggle: circles
            selectCirclesButton: select; specificCirclesBlocker: blocker
        },
        ToggleGroup { id: choice }
    ]
    footer: PrimaryButton { text: "Save"; target: popup; action: "OnPressSave" }

    CheckRow { id: everyone; group: choice; icon: "public"; text: "Everyone"; subtitle: "Anyone who finds it on the map"; target: popup; action: "OnToggleEveryone" }
    CheckRow { id: members; group: choice; icon: "groups"; text: "Community members"; subtitle: "Everybody who has joined"; target: popup; action: "OnToggleMembers" }
    CheckRow { id: circles; group: choice; icon: "workspaces"; text: "Specific circles"; subtitle: "The admins and the circles you choose"; target: popup; action: "OnToggleCircles" }
    Caption { id: blocker; centered: true; text: "Only admins can limit an experience to circles." }
    PlainButton { id: select; Layout.alignment: Qt.AlignHCenter; visible: !blocker.visible; text: "Select circles"; target: popup; action: "OnSelectCircles" }
}
