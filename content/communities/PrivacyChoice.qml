import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The slider over the privacy levels.
ColumnLayout {
    readonly property CommunityPrivacyPicker picker: levels

    component Stop: Tappable {
        id: stop

        readonly property Item header: off
        readonly property Item knob: on

        implicitWidth: 1.5 * Theme.touch
        implicitHeight: Theme.touch + Theme.icon
        label: text
        action: "Choose"

        IconDisc { id: off; x: (stop.width - width) / 2; icon: stop.icon; color: Theme.ground; iconColor: Theme.hint }
        IconDisc { id: on; x: off.x; icon: stop.icon; color: Theme.brand; iconColor: Theme.white }
        Secondary {
            anchors.bottom: parent.bottom
            width: stop.width
            centered: true
            text: stop.text
            color: on.visible ? Theme.brand : Theme.secondaryText
        }
    }

    spacing: Theme.step

    CommunityPrivacyPicker {
        id: levels
        privacySlider: slider
        privacyHeaders: [hidden.header, closed.header, open.header]
        privacyKnobs: [hidden.knob, closed.knob, open.knob]
        privacyBody: [hiddenText, closedText, openText]
    }

    RowLayout {
        spacing: 0

        Stop { id: hidden; text: "Hidden"; icon: "visibility_off"; target: levels; argument: 0 }
        Spacer {}
        Stop { id: closed; text: "Private"; icon: "lock"; target: levels; argument: 1 }
        Spacer {}
        Stop { id: open; text: "Public"; icon: "public"; target: levels; argument: 2 }
    }
    SliderBar {
        id: slider
        Layout.leftMargin: (hidden.width - knobSize) / 2
        Layout.rightMargin: Layout.leftMargin
        label: "Privacy"
        maxValue: 2
        wholeNumbers: true
    }
    Card {
        color: Theme.field
        borderWidth: 0

        Body { id: hiddenText; text: "Only members can find the community. Others get in when you add or invite them." }
        Body { id: closedText; text: "Anyone can find the community and ask to join. Only members can read its wall." }
        Body { id: openText; text: "Anyone can find the community, see what happens in it and join at once." }
    }
}
