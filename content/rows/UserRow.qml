import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// One user in a list.
Item {
    id: row

    property real padding

    Layout.fillWidth: true
    implicitHeight: Theme.rowHeight + Theme.gap

    UserPopupFriendsItem {
        id: user
        name: name; nickname: handle; titleText: title; avatar: avatar
        openProfileButton: profile; optionsObj: options; likeIcon: heart; selectToggle: select; toggleIcon: tick
    }
    Button { id: profile; anchors.fill: parent; label: name.text; target: user; action: "OnPressedProfile" }
    Toggle { id: select; anchors.fill: parent; visible: false; label: name.text; target: user; action: "OnToggled" }
    RowLayout {
        anchors { fill: parent; leftMargin: row.padding; rightMargin: row.padding }
        spacing: Theme.wideGap
        opacity: profile.pressed || select.pressed ? Theme.pressedOpacity : 1

        Avatar { id: avatar; size: Theme.touch }
        ColumnLayout {
            spacing: Theme.step / 2

            Body { id: name; maxLines: 1; horizontalAlignment: Text.AlignLeft; font.weight: Font.Medium }
            Secondary { id: handle; maxLines: 1 }
        }
        Caption { id: title; Layout.fillWidth: false; visible: false; color: Theme.brand; font.weight: Font.DemiBold }
        Icon { id: heart; visible: false; icon: "favorite"; color: Theme.accent }
        IconButton { id: options; visible: false; icon: "more_horiz"; label: "Options"; target: user; action: "OnPressedOptions" }
        Icon {
            visible: select.visible
            icon: "radio_button_unchecked"
            color: Theme.disabled

            Icon { id: tick; visible: false; icon: "check_circle"; color: Theme.brand }
        }
    }
}
