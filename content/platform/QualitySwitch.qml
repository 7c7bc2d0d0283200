import QtQml
import Kit

// Applies a graphics quality level to the kit when it is created.
QtObject {
    required property int level

    Component.onCompleted: Theme.drawsShadows = level > 0
}
