import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A running broadcast.
Tappable {
    implicitWidth: 5.5 * Theme.touch
    label: "Watch " + host.text; target: cell; action: "OnClicked"

    WallLiveStreamPostItem { id: cell; liveStreamTitle: title; userName: host; userPicture: avatar }
    Panel { anchors.fill: parent; radius: Theme.cardRadius; color: Theme.alpha(Theme.accent, 0.1) }
    RowLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        Avatar { id: avatar }
        ColumnLayout {
            spacing: Theme.step / 2

            Strong { id: host; maxLines: 1 }
            Secondary { id: title; maxLines: 1 }
        }
        Badge { text: "LIVE" }
    }
}
