import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    undraggable: true
    components: BuildNeedUpdatePopup { id: popup; skipButtonBlock: skip }
    footer: [
        PrimaryButton { text: "Update now"; target: popup; action: "OnPressedGoToStore" },
        PlainButton { id: skip; Layout.fillWidth: true; text: "Not now"; target: popup; action: "Close" }
    ]

    IconDisc { Layout.alignment: Qt.AlignHCenter; size: 2 * Theme.largeIcon; icon: "system_update" }
    Title { centered: true; text: skip.visible ? "A new Tirvo is here" : "Time to update" }
    Body {
        bottomPadding: Theme.gap
        centered: true
        color: Theme.secondaryText
        text: skip.visible ? "Update to get the latest features and fixes."
                           : "This version is no longer supported. Update Tirvo to keep exploring."
    }
}
