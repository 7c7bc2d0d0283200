import QtQuick
import QtQuick.Layouts
import Tirvo

// What a list shows when it has nothing: an icon and one sentence, in the middle of the room it is given.
Item {
    id: empty

    // Buttons under the text.
    default property alias actions: column.data
    property string icon: "inbox"
    property alias title: heading.text
    property alias text: sentence.text
    property bool dark: false
    readonly property Label titleLabel: heading
    readonly property Label textLabel: sentence

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: 6 * Theme.touch
    implicitHeight: column.implicitHeight + 2 * Theme.margin

    data: ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: empty.width - 4 * Theme.margin
        spacing: Theme.gap

        IconDisc {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.step
            size: 2 * Theme.largeIcon
            icon: empty.icon
            color: empty.dark ? Theme.alpha(Theme.white, 0.15) : Theme.brandSoft
            iconColor: empty.dark ? Theme.white : Theme.brand
        }
        Title { id: heading; visible: text !== ""; centered: true; color: empty.dark ? Theme.white : Theme.text }
        Body {
            id: sentence
            bottomPadding: Theme.gap
            centered: true
            color: empty.dark ? Theme.softWhite : Theme.secondaryText
        }
    }
}
