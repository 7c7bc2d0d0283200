import QtQuick
import Tirvo
import Kit

// Lies over the map until the first touch anywhere, which brings the home screen.
Item {
    anchors.fill: parent

    UserActionHandler {}
    TouchBlocker { anchors.fill: parent }
}
