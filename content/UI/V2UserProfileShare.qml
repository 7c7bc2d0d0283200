import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// Has no panel to slide in, since its picture is taken at once.
TouchBlocker {
    anchors.fill: parent

    UserProfileShare { id: popup; card: card; profileImage: avatar; profileNameText: handle; inviteText: invitation }
    ShareCard { id: card; buttons: [exit, share]; removesWatermark: true }
    Panel { anchors.fill: parent; color: Theme.brand; endColor: Theme.accent }
    Card {
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        padding: 2 * Theme.margin
        spacing: Theme.wideGap

        Avatar { id: avatar; Layout.alignment: Qt.AlignHCenter; size: 3 * Theme.touch }
        Headline { id: handle; centered: true; maxLines: 1 }
        Body { id: invitation; centered: true; color: Theme.secondaryText }
        Title { text: "Tirvo"; centered: true; color: Theme.brand }
    }
    IconButton {
        id: exit
        x: Theme.step; y: Theme.wideGap
        icon: "close"; label: "Close"; iconColor: Theme.white
        target: popup; action: "Close"
    }
    PrimaryButton {
        id: share
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        visible: false
        text: "Share"; icon: "share"; color: Theme.white; textColor: Theme.text
        target: popup; action: "OnPressShare"
    }
}
