import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A community in a list.
Tappable {
    target: cell; action: "OnClicked"

    V3ExploreWallCommunityItem {
        id: cell
        communityTitle: name; communityDescription: about; communityAddress: address
        communityIcon: picture; communityColor: rim
    }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        spacing: Theme.wideGap

        Panel {
            id: rim
            implicitWidth: 18 * Theme.step; implicitHeight: implicitWidth
            radius: Theme.cardRadius + Theme.step

            Photo {
                id: picture
                anchors { fill: parent; margins: Theme.step }
                radius: Theme.cardRadius
                placeholder: "groups"; placeholderColor: Theme.clear; placeholderTint: Theme.white
            }
        }
        ColumnLayout {
            spacing: Theme.step / 2

            Strong { id: name; maxLines: 1 }
            Secondary { id: about; visible: text !== ""; maxLines: 2 }
            RowLayout {
                spacing: Theme.step / 2
                Icon { icon: "place"; size: Theme.wideGap; color: Theme.hint }
                Caption { id: address; maxLines: 1 }
            }
        }
    }
    Divider { x: Theme.margin; y: parent.height - height; width: parent.width - 2 * x }
}
