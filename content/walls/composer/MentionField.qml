import QtQuick
import Tirvo
import Kit

// The grey pill of a comment or a message. Typing "@" asks `assist` for a user to mention.
TokenField {
    id: field

    property alias assist: filter.assist

    leftPadding: Theme.margin
    rightPadding: Theme.margin

    MentionsFilter { id: filter; inputField: field }
    Panel { anchors.fill: parent; z: -1; radius: Theme.touch / 2; color: Theme.ground }
}
