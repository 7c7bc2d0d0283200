import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../walls/picker"

Item {
    anchors.fill: parent

    ChatLocationSharePopup {
        id: popup
        card: card; shareButton: share; profileImage: face; profileNameText: handle; inviteText: title
        addressText: address
    }
    ShareCard { id: card; buttons: [share, exit]; removesWatermark: true }

    TouchBlocker { anchors.fill: parent }
    PlacePin {}
    RoundButton {
        id: exit; x: Theme.margin; y: Theme.margin; icon: "close"; label: "Close"; target: popup; action: "OnPressExit"
    }
    Card {
        anchors { left: share.left; right: share.right; bottom: share.top; bottomMargin: Theme.margin }
        padding: Theme.margin
        raised: true

        RowLayout {
            spacing: Theme.wideGap

            Avatar { id: face }
            ColumnLayout {
                spacing: 0

                Strong { id: handle; maxLines: 1 }
                Secondary { text: "invites you to a chat pin" }
            }
        }
        Headline { id: title; maxLines: 2 }
        Secondary { id: address; maxLines: 2 }
    }
    PrimaryButton {
        id: share
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        icon: "share"; text: "Share"; target: popup; action: "OnPressShare"
    }
}
