import QtQuick
import Tirvo
import Kit

// All pins, in layers that cover the map.
Item {
    id: layers
    objectName: "PinsManager"

    required property WorldMap map

    anchors.fill: parent

    PinsManager {
        map: layers.map
        getPinsRequest: Api.path("/v{version}/Pins")
        pool: pool
        pinsCommunityController: communities
        userLocationPinTemplate: UserPin {}
        pinsRoot: pins; overlayPinsRoot: overlay; tempPinsRoot: temporary
    }
    WallPinPool { id: pool; map: layers.map; wallsRoot: walls; landmarksRoot: landmarks; pinTemplate: WallPin {} }
    PinsCommunityController { id: communities; userCommunityPinTemplate: CommunityPin {} }
    PinsRefresher { map: layers.map; inertia: layers.map.inertia; updateDistance: Theme.icon }

    Item {
        id: pins
        objectName: "_pins_root_"
        anchors.fill: parent

        Item { id: walls; objectName: "_wall_pins_root_"; anchors.fill: parent }
        Item { id: landmarks; objectName: "_landmarks_root_"; anchors.fill: parent }
        Item { id: overlay; objectName: "_overlay_pins_root_"; anchors.fill: parent }
    }
    Item { id: temporary; objectName: "_temp_pins_root_"; anchors.fill: parent; visible: false }
}
