import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../map"

Sheet {
    title: "Leaderboard"
    padding: 0
    components: StateLeaderboardPopup {
        getLeaderboardRequest: Api.path("/v{version}/Leaderboard")
        stateElementPrefab: LeaderboardRow {}
        scrollContentRoot: rows; skeleton: bones; lastUpdateInfo: updated; congratulationInfo: congratulations
    }

    ScrollColumn {
        spacing: Theme.margin

        Skeleton { id: bones; padding: 0; count: 8 }
        ColumnLayout { id: rows; spacing: 0 }
        Secondary { id: updated; visible: false; centered: true }
        Strong { id: congratulations; visible: false; centered: true; color: Theme.brand; text: "Congratulations to the winners!" }
    }
}
