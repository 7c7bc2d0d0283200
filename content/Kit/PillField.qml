import QtQuick
import Tirvo

// An input in a grey pill, as at the bottom of a chat.
BareField {
    property alias fill: pill.color

    leftPadding: Theme.margin
    rightPadding: Theme.margin

    Panel { id: pill; anchors.fill: parent; z: -1; radius: Theme.touch / 2; color: Theme.ground }
}
