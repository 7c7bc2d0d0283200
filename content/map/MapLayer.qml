import QtQuick
import Tirvo

// Everything behind the screens: the map with its services and pins, and the city banner.
Item {
    anchors.fill: parent

    Item { objectName: "LocationSystem"; LocationSystem {} }
    Item { objectName: "CaptureCamera"; WrldCaptureCamera { map: worldMap } }
    Item { objectName: "LocalSystems/BuildingPicker"; BuildingPicker {} }
    Item {
        objectName: "WrldMapController"

        WrldMapController { map: worldMap }
        WrldMapInitialiser { map: worldMap }
    }

    WorldMap {
        id: worldMap
        objectName: "WorldMap"
        anchors.fill: parent

        PinLayers { map: worldMap }
    }
    CityBanner {}
}
