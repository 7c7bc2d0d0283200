import QtQuick
import Tirvo
import Kit

// The name of the city that the map has come to: large, or small while highlights are on the screen.
Item {
    anchors.fill: parent

    LocationAnnouncement {
        getWallDataRequest: Api.path("/v{version}/Walls")
        lowLocationInfoBody: small; lowLocationInfoText: city
        highLocationInfoBody: large; highLocationInfoText: large
    }

    Headline {
        id: large
        objectName: "City banner"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 4
        leftPadding: 1.5 * Theme.margin
        rightPadding: leftPadding
        topPadding: Theme.wideGap
        bottomPadding: Theme.wideGap
        centered: true
        color: Theme.white

        ContentSizeFitterExtended { horizontalFit: ContentSizeFitterExtended.PreferredSize; maxWidth: Theme.screenWidth - 2 * Theme.margin }
        Panel { anchors.fill: parent; z: -1; radius: Theme.sheetRadius; color: Theme.alpha(Theme.text, 0.88) }
    }
    Panel {
        id: small
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 4
        implicitWidth: city.width + 2 * Theme.margin
        height: Theme.chipHeight
        round: true
        clip: true
        color: Theme.alpha(Theme.text, 0.88)

        Strong {
            id: city
            anchors.centerIn: parent
            maxLines: 1
            color: Theme.white

            ContentSizeFitterExtended { horizontalFit: ContentSizeFitterExtended.PreferredSize; maxWidth: Theme.screenWidth - 4 * Theme.margin }
        }
    }
}
