import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The menu entries that lead around the map, for members and guests.
RowLayout {
    spacing: 0

    MenuTile { text: "Highlights"; icon: "auto_awesome"; NewUIButtonStartPopup { popupId: "V2Highlights" } }
    MenuTile { text: "Leaderboard"; icon: "leaderboard"; NewUIButtonStartPopup { popupId: "V2StateLeaderboardPopup" } }
    MenuTile { text: "Feedback"; icon: "feedback"; NewUIButtonStartPopup { popupId: "V2SendFeedbackPopup" } }
    MenuTile { text: "More"; icon: "more_horiz"; NewUIButtonStartPopup { popupId: "V2MorePopup" } }
}
