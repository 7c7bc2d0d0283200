import QtQuick
import Tirvo

// A picture from the server, on a neutral ground until it is there.
UrlImage {
    placeholder: "image"
    placeholderColor: Theme.ground
    placeholderTint: Theme.disabled
}
