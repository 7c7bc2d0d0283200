import QtQuick
import Tirvo
import "../map"

// The app's one scene: the services, which MapContextRoot finds by name, then the layers from back to front.
Item {
    anchors.fill: parent

    MapContextRoot {}
    Item { objectName: "DeviceMedia"; DeviceMedia {} }

    CoreServices {}
    Item { objectName: "SocialNetworkGoogle"; SocialNetworkGoogle {} }
    Item { objectName: "SocialNetworkAppleAuth"; SocialNetworkAppleAuth {} }
    Item { objectName: "Authorization"; AuthorizationController { autoStart: false; uiPanel: signInPanel } }
    Item { objectName: "UISystem"; UISystem {} }

    MapLayer {}
    Item { objectName: "FrontalPanel"; anchors.fill: parent }
    Item { id: signInPanel; anchors.fill: parent }
    Item { objectName: "ModalPanel"; anchors.fill: parent }
}
