import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The menu entries about the app, for members and guests.
ColumnLayout {
    spacing: 0

    MenuRow {
        id: about
        text: "About"; icon: "info_outline"

        NewUIButtonStartPopup { popupId: Popups.POPUP_NAME_ABOUT }
        BuildVersionInfoBlockController { versionValue: about.valueLabel }
    }
    MenuRow {
        text: "Help"; icon: "help_outline"
        WebPageButton { page: "help.html"; title: "Help" }
    }
}
