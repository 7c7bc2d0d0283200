import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Button {
    anchors.fill: parent
    label: "Next hint"
    target: tutorial; action: "StepClicked"

    HighlightsTutorial { id: tutorial; steps: [first, second, third] }

    // Over the map, clear of the card that the hints are about.
    component Hint: EmptyState {
        anchors { fill: parent; bottomMargin: parent.height / 4 }
        dark: true; text: "Tap to continue"
    }

    Panel { anchors.fill: parent; color: Theme.alpha(Theme.black, 0.8) }
    Hint { id: first; icon: "swap_horiz"; title: "Swipe sideways for the next post" }
    Hint { id: second; icon: "arrow_upward"; title: "Drag a post up for its comments" }
    Hint { id: third; icon: "arrow_downward"; title: "Drag it down to see the map" }
}
