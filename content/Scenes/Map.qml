import QtQuick
import Tirvo

// The app's one scene: the services, which MapContextRoot finds by name, then the layers from back to front.
Item {
    anchors.fill: parent

    MapContextRoot {}
    Item { objectName: "DeviceMedia"; DeviceMedia {} }

    CoreServices {}
    Item { objectName: "UISystem"; UISystem {} }

    Item { objectName: "FrontalPanel"; anchors.fill: parent }
    Item { objectName: "ModalPanel"; anchors.fill: parent }
}
