import QtQuick
import QtQuick.Layouts
import Kit
import Tirvo

// A notification that slides in at the top of the window.
Button {
    id: root

    required property QtObject model

    objectName: "banner"
    x: Theme.gap
    y: model.shown ? Theme.gap : -height - Theme.margin
    width: parent ? parent.width - 2 * Theme.gap : 0
    height: row.implicitHeight + 2 * Theme.wideGap
    visible: y > -height - Theme.margin
    label: model.title
    target: model; action: "Tap"

    Behavior on y { NumberAnimation { duration: 2 * Theme.quick; easing.type: Easing.OutCubic } }

    Shadow { radius: Theme.cardRadius }
    Rectangle { anchors.fill: parent; radius: Theme.cardRadius; color: root.pressed ? Theme.field : Theme.sheet }
    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors { leftMargin: Theme.wideGap; rightMargin: Theme.step }
        spacing: Theme.gap

        IconDisc { icon: root.model.icon }
        ColumnLayout {
            spacing: 0
            Strong { text: root.model.title; maxLines: 1 }
            Secondary { text: root.model.text; maxLines: 2; visible: text !== "" }
        }
        IconButton {
            icon: "close"; label: "Dismiss"; iconColor: Theme.secondaryText
            target: root.model; action: "Dismiss"
        }
    }
}
