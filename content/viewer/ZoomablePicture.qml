import QtQuick
import Tirvo

// A picture that fits its parent and can be zoomed.
ZoomView {
    anchors.fill: parent
    image: picture

    Picture { id: picture; anchors.fill: parent; fillMode: Picture.Fit; zoomable: true }
}
