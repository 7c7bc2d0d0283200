import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    components: UserBlockPopup {
        id: popup
        postBlockUserRequest: Api.path("/v{version}/Users/{userId}/Block")
        question: asking; title: askingTitle; blockedPopup: done; blockedPopupTitle: doneTitle
    }
    undraggable: true

    IconDisc { Layout.alignment: Qt.AlignHCenter; icon: "block"; size: 2 * Theme.chipHeight; color: Theme.alpha(Theme.danger, 0.12); iconColor: Theme.danger }
    ColumnLayout {
        id: asking
        spacing: Theme.gap

        Title { id: askingTitle; centered: true }
        Secondary { centered: true; bottomPadding: Theme.gap; text: "You will no longer be friends or see each other's posts." }
        DangerButton { text: "Block"; target: popup; action: "OnPressedBlockThisUser" }
        OutlinedButton { text: "Cancel"; target: popup; action: "Close" }
    }
    ColumnLayout {
        id: done
        visible: false
        spacing: Theme.gap

        Title { id: doneTitle; centered: true }
        Secondary { centered: true; bottomPadding: Theme.gap; text: "You can unblock them on their profile at any time." }
        PrimaryButton { text: "Done"; target: popup; action: "OnPressedBlockedClose" }
    }
}
