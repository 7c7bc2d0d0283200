import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A person in a community's lists.
Item {
    id: row

    Layout.fillWidth: true
    implicitHeight: Theme.rowHeight + Theme.step

    V3CommunityMemberItem {
        id: item
        name: person.titleLabel; nickname: person.subtitleLabel; titleText: role; avatar: avatar
        selectToggle: select; loadingItem: loading; optionButton: option; acceptButton: accept; declineButton: decline
    }

    RowLayout {
        anchors.fill: parent
        visible: !loading.visible
        spacing: Theme.step

        ListRow {
            id: person
            // Shows the line that the handle goes into.
            subtitle: " "
            leading: Avatar { id: avatar; size: Theme.largeIcon }
            target: item; action: "Report"; argument: "ShowProfile"
        }
        Caption { id: role; Layout.fillWidth: false; visible: text !== "" }
        Icon {
            visible: select.visible
            icon: select.isOn ? "check_circle" : "radio_button_unchecked"
            color: select.isOn ? Theme.brand : Theme.disabled
        }
        IconButton { id: option; visible: false; icon: "more_vert"; label: "Options"; target: item; action: "Report"; argument: "Option" }
        PrimaryButton { id: accept; visible: false; small: true; text: "Accept"; target: item; action: "Report"; argument: "Accept" }
        IconButton { id: decline; visible: false; icon: "close"; label: "Decline"; target: item; action: "Report"; argument: "Decline" }
    }
    Toggle {
        id: select
        anchors.fill: parent
        visible: false
        enabled: !loading.visible
        target: item; action: "OnSelectToggle"
    }
    Skeleton { id: loading; anchors.fill: parent; visible: false; count: 1 }
}
