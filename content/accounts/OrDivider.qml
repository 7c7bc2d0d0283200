import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

RowLayout {
    spacing: Theme.gap

    Divider {}
    Secondary { Layout.fillWidth: false; text: "or" }
    Divider {}
}
