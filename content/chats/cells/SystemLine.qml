import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// A centred line about the chat itself, under its time. Children stand below the line.
Item {
    id: line

    default property alias content: column.data
    property list<QtObject> components
    readonly property Item pulsar: pulsar
    readonly property Label time: time
    readonly property Label textLabel: sentence
    property alias text: sentence.text
    // A tap on the sentence.
    property alias target: tap.target
    property alias action: tap.action

    implicitHeight: column.implicitHeight + 2 * Theme.gap
    data: [
        ColumnLayout {
            id: column
            x: 2 * Theme.margin
            y: Theme.gap
            width: line.width - 2 * x
            spacing: Theme.step

            Caption { id: time; centered: true; color: Theme.hint }
            Secondary {
                id: sentence
                centered: true

                Button { id: tap; anchors.fill: parent; enabled: action !== "" }
            }
        },
        Pulsar { id: pulsar }
    ]
}
