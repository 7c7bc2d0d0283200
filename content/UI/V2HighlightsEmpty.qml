import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    title: "Highlights"
    components: UserHighlightsEmpty {}

    EmptyState {
        Layout.bottomMargin: Theme.margin
        icon: "auto_awesome"
        title: "No highlights yet"
        text: "Your posts and your friends' posts show up here."
    }
}
