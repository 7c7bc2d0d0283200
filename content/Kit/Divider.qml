import QtQuick
import QtQuick.Layouts

// A thin line between rows.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: Theme.hairline
    color: Theme.line
}
