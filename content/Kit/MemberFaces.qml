import QtQuick
import Tirvo

// Up to three members of a chat, overlapping. Give `summary` to the class that fills it.
Row {
    id: faces

    required property Label membersText
    property real size: Theme.chipHeight
    readonly property MemberSummary summary: summary

    component Face: Avatar {
        visible: false
        size: parent.size

        Panel { anchors { fill: parent; margins: -Theme.step / 2 } z: -1; round: true; color: Theme.sheet }
    }

    spacing: -size / 3

    MemberSummary { id: summary; icons: [first, second, third]; membersText: faces.membersText }
    Face { id: first }
    Face { id: second }
    Face { id: third }
}
