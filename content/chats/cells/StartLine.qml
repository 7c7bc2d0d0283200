import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// Who started the chat.
SystemLine {
    id: line
    target: cell; action: "ProfileImageClicked"
    components: V2ChatStartItem {
        id: cell; pulsar: line.pulsar; timestampText: line.time; chatStartText: line.textLabel
    }
}
