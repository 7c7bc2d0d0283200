import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    title: "About"
    components: AboutPopup { id: popup; appVersion: version }

    IconDisc {
        Layout.alignment: Qt.AlignHCenter
        size: 2 * Theme.largeIcon
        icon: "place"
        color: Theme.brand
        iconColor: Theme.white
    }
    Headline { centered: true; text: "Tirvo" }
    Body { centered: true; color: Theme.secondaryText; text: "A map of the world where every place has a wall." }
    Tappable {
        Layout.fillWidth: true
        implicitHeight: Theme.touch
        label: "Version"
        target: popup; action: "OnPressVersion"

        Secondary { id: version; anchors.centerIn: parent }
    }
}
