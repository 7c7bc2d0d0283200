import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Item {
    anchors.fill: parent

    State2LoginSignUpSelector { id: step; objectsForDisable: [choice]; whiteness: cover; backKey: backKey }
    BackKeyHandler { id: backKey }
    Panel { anchors.fill: parent; color: Theme.brandSoft; endColor: Theme.sheet }
    Panel { id: cover; anchors.fill: parent; color: Theme.sheet }
    ColumnLayout {
        id: choice

        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        EmptyState { icon: "place"; title: "Tirvo"; text: "The social map of the world." }
        PrimaryButton { text: "Sign up"; target: step; action: "OnSignUpClick" }
        OutlinedButton { text: "Log in"; target: step; action: "OnLoginClick" }
    }
}
