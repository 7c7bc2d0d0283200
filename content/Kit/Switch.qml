import QtQuick
import Tirvo

// A setting that is on or off; give it a `label`.
Toggle {
    id: toggle

    implicitWidth: mark.implicitWidth
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : Theme.disabledOpacity

    SwitchMark { id: mark; anchors.centerIn: parent; isOn: toggle.isOn }
}
