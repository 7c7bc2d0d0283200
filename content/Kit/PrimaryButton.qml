import QtQuick
import QtQuick.Layouts
import Tirvo

// The filled main action of a screen, and the base of the other text buttons.
Button {
    id: button

    // A small button hugs its text, for use inside a row.
    property bool small: false
    property alias borderColor: face.borderColor
    property alias borderWidth: face.borderWidth
    property alias padding: face.padding
    readonly property Label textLabel: face.textLabel
    readonly property Picture picture: face.picture
    readonly property Panel background: face

    Layout.fillWidth: !small
    // Buttons that share a row get equal widths.
    Layout.preferredWidth: Layout.fillWidth ? Math.max(implicitWidth, 3.5 * Theme.touch) : -1
    implicitWidth: Math.max(face.implicitWidth, Theme.touch)
    implicitHeight: small ? Theme.touch : Theme.buttonHeight
    color: Theme.brand
    textColor: Theme.white

    ButtonFace {
        id: face
        button: button
        color: button.enabled || button.color.a === 0 ? button.color : Theme.line
        textColor: button.enabled ? button.textColor : Theme.secondaryText
        height: button.small ? Theme.chipHeight : button.height
        padding: button.small ? Theme.wideGap : Theme.margin
        textSize: button.small ? Theme.secondarySize : Theme.bodySize
    }
}
