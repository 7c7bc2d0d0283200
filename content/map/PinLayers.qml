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
    WallPinPool {
        id: pool
        map: layers.map; wallsRoot: walls; landmarksRoot: landmarks; reach: Theme.largeIcon; pinTemplate: WallPin {}
        looks: [
            PinLook { icon: "fiber_manual_record"; iconColor: Theme.brand },
            PinLook { icon: "star"; color: Theme.warning },
            PinLook { icon: "whatshot"; color: Theme.danger; endColor: Theme.warning },
            PinLook {},
            PinLook { icon: "local_activity"; color: Theme.text; endColor: Theme.secondaryText },
            PinLook { icon: "forum"; color: Theme.brand; endColor: Qt.lighter(Theme.brand, 1.25) },
            PinLook { icon: "account_balance"; color: Theme.secondaryText },
            PinLook { icon: "videocam"; color: Theme.danger; endColor: Theme.accent },
            PinLook { icon: "place"; color: Theme.brand },
            PinLook { icon: "groups"; color: Theme.brand },
            PinLook { icon: "event"; color: Theme.brand }
        ]
    }
    PinsCommunityController { id: communities; userCommunityPinTemplate: CommunityPin {} }
    PinsRefresher { map: layers.map; inertia: layers.map.inertia; updateDistance: Theme.icon }

    Item {
        id: pins
        objectName: "_pins_root_"
        anchors.fill: parent

        // The pool moves these two while the map pans.
        Item { id: walls; objectName: "_wall_pins_root_"; width: parent.width; height: parent.height }
        Item { id: landmarks; objectName: "_landmarks_root_"; width: parent.width; height: parent.height }
        Item { id: overlay; objectName: "_overlay_pins_root_"; anchors.fill: parent }
    }
    Item { id: temporary; objectName: "_temp_pins_root_"; anchors.fill: parent; visible: false }
}
