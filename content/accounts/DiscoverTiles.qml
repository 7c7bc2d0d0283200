import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The menu entries that lead around the map, for members and guests.
RowLayout {
    id: tiles

    // Closed for the highlights tour, which plays on the map.
    required property QtObject menuPopup

    spacing: 0

    MenuTile {
        text: "Highlights"; icon: "auto_awesome"
        target: tiles.menuPopup; action: "Close"

        NewUIButtonStartPopup { popupId: Popups.POPUP_NAME_HIGHLIGHTS }
    }
    MenuTile {
        text: "Leaderboard"; icon: "leaderboard"
        NewUIButtonStartPopup { popupId: Popups.POPUP_NAME_STATE_LEADERBOARD }
    }
    MenuTile { text: "Feedback"; icon: "feedback"; NewUIButtonStartPopup { popupId: Popups.POPUP_NAME_SEND_FEEDBACK } }
}
