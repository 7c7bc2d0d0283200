import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    spacing: 0
    components: MoreProfilePopup { id: popup }
    footer: OutlinedButton { text: "Cancel"; target: popup; action: "Close" }

    ActionRow { icon: "person_remove"; text: "Unfriend"; target: popup; action: "OnPressedUnFriend" }
    ActionRow { icon: "flag"; text: "Report user"; danger: true; target: popup; action: "OnPressedReportUser" }
}
