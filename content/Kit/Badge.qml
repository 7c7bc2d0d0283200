import QtQuick
import QtQuick.Layouts
import Tirvo

// A count or a short word on a coloured pill; without a text it is a dot.
Caption {
    id: badge

    property alias fill: pill.color
    readonly property Panel background: pill

    Layout.fillWidth: false
    centered: true
    maxLines: 1
    leftPadding: 1.25 * Theme.step
    rightPadding: leftPadding
    topPadding: Theme.step / 2
    bottomPadding: topPadding
    color: Theme.white
    font.weight: Font.DemiBold

    Panel {
        id: pill
        anchors.centerIn: parent
        z: -1
        width: Math.max(badge.width, height)
        height: badge.text === "" ? badge.width : badge.height
        round: true
        color: Theme.accent
    }
}
