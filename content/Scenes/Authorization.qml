import QtQuick
import Tirvo
import Kit

// The sign-in scene. It lies over the map scene, whose services it uses, and removes itself when it is done.
TouchBlocker {
    anchors.fill: parent

    AuthorizationScene { autoStart: false; uiPanel: screens }
    Panel { anchors.fill: parent; color: Theme.sheet }
    Item { id: screens; anchors.fill: parent }
}
