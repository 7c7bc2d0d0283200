import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// An experience type as a round icon over its title.
Item {
    Layout.fillWidth: true
    implicitHeight: title.y + 2 * Theme.margin

    SingleExperienceTypeController {
        experienceTypeIcon: disc.picture; experienceTypeGradient: disc; experienceTypeTitle: title; newBanner: badge
    }

    IconDisc { id: disc; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gap; size: Theme.rowHeight; iconColor: Theme.white }
    Badge { id: badge; anchors { left: disc.horizontalCenter; leftMargin: Theme.step } text: "New" }
    Caption { id: title; y: disc.y + disc.height + Theme.step; width: parent.width; centered: true; maxLines: 2 }
}
