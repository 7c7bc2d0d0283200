import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The round button beside a message's input.
IconButton {
    Layout.alignment: Qt.AlignBottom
    color: Theme.brand
    iconColor: Theme.white
    keepsFocus: true
    icon: "send"
    label: "Send"
}
