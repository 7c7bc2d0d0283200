import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../feed/highlights"

Item {
    anchors.fill: parent

    Highlights {
        id: tour
        getHighlightsRequest: Api.path("/v{version}/Highlights")
        myUIRoot: controls; shareButton: share; leftRightArrows: [previous, next]; cloud: cloud.controller
    }
    Cloud { id: cloud }

    component Arrow: RoundButton { iconColor: Theme.alpha(Theme.white, enabled ? 1 : 0.3); color: Theme.text }

    Item {
        id: controls
        anchors { fill: parent; margins: Theme.margin; bottomMargin: 1.5 * Theme.margin }

        RoundButton { icon: "close"; label: "Close"; target: tour; action: "OnPressedHide" }
        RoundButton { id: share; anchors.right: parent.right; icon: "share"; label: "Share"; target: tour; action: "OnPressedShare" }
        RowLayout {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.margin

            Arrow { id: previous; icon: "chevron_left"; label: "Previous"; target: tour; action: "OnPressedPrev" }
            PrimaryButton {
                Layout.fillWidth: false
                text: "Autoplay"; icon: tour.autoPlayNow ? "pause" : "play_arrow"
                color: tour.autoPlayNow ? Theme.white : Theme.brand
                textColor: tour.autoPlayNow ? Theme.black : Theme.white
                target: tour; action: "OnPressedAutoplay"
            }
            Arrow { id: next; icon: "chevron_right"; label: "Next"; target: tour; action: "OnPressedNext" }
        }
    }
}
