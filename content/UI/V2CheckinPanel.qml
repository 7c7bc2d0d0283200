import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    title: "Check in"
    components: CheckinPanel { id: popup; buildingNameText: name }
    footer: PrimaryButton { text: "Check in here"; target: popup; action: "OnPressedCheckIn" }

    IconDisc { Layout.alignment: Qt.AlignHCenter; size: 2 * Theme.largeIcon; icon: "where_to_vote" }
    Title { id: name; centered: true; maxLines: 3 }
    Secondary { bottomPadding: Theme.gap; centered: true; text: "Let everyone know that you are here." }
}
