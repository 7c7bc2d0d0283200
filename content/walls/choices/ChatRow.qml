import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// One chat in a list.
Tappable {
    id: row

    property bool wallChoice: false

    Layout.fillWidth: true
    implicitHeight: 200
    label: title.text
    target: cell; action: "OnPress"

    ConversationsButton {
        id: cell
        title: title; timestampTitle: time; addressTitle: details; notificationCount: count
        members: faces.summary; isWallChoicePopup: row.wallChoice
    }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        spacing: Theme.wideGap

        IconDisc {
            icon: "forum"
            color: cell.unread ? Theme.brand : Theme.brandSoft
            iconColor: cell.unread ? Theme.white : Theme.brand
        }
        ColumnLayout {
            spacing: Theme.step / 2

            Body { id: title; maxLines: 1; font.weight: cell.unread ? Font.Bold : Font.Medium }
            Secondary { id: details; maxLines: 1; color: cell.unread ? Theme.text : Theme.secondaryText }
        }
        MemberFaces { id: faces; visible: row.wallChoice; membersText: details }
        ColumnLayout {
            Layout.fillWidth: false
            visible: !row.wallChoice
            spacing: Theme.step

            Caption {
                id: time
                Layout.fillWidth: false
                Layout.alignment: Qt.AlignRight
                color: cell.unread ? Theme.brand : Theme.secondaryText
                font.weight: cell.unread ? Font.DemiBold : Font.Normal
            }
            Badge { id: count; Layout.alignment: Qt.AlignRight; visible: cell.unread }
        }
    }
}
