import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// Who wrote a post, and when.
Tappable {
    id: author

    property bool dark: false
    readonly property alias avatar: avatar
    readonly property alias name: name
    readonly property alias age: age

    Layout.fillWidth: true
    implicitHeight: Theme.touch
    label: "Author"; action: "OnAuthorClick"

    Avatar { id: avatar; anchors.verticalCenter: parent.verticalCenter; size: Theme.largeIcon }
    ColumnLayout {
        anchors {
            left: avatar.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter
        }
        spacing: 0

        // Beside its picture even when it is written from right to left.
        Strong { id: name; horizontalAlignment: Text.AlignLeft; maxLines: 1; color: author.dark ? Theme.white : Theme.text }
        Caption { id: age; maxLines: 1; color: author.dark ? Theme.softWhite : Theme.secondaryText }
    }
}
