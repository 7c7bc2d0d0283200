import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The words of one page of the tutorial.
Item {
    property alias title: heading.text
    property alias text: body.text

    ColumnLayout {
        x: 1.5 * Theme.margin
        width: parent.width - 2 * x
        spacing: Theme.gap

        Headline { id: heading; centered: true }
        Body { id: body; centered: true; lineHeight: 1.1; color: Theme.secondaryText }
    }
}
