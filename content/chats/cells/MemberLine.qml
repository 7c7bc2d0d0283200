import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// Who joined or left.
SystemLine {
    id: line
    components: V2ChatAddRemoveMemberItem { pulsar: line.pulsar; timestampText: line.time; bubbleText: line.textLabel }
}
