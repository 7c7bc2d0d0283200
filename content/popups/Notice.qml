import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The look of the notice whose type picks its icon and buttons.
Dialog {
    property alias heading: headingLabel.text
    property alias description: descriptionLabel.text
    // The second button is the main one when it stands alone or deletes.
    readonly property bool secondLeads: !one.visible || two.text === "DELETE"

    components: UIGenericPopup {
        id: popup
        icon: disc.picture; iconObj: disc
        titleText: headingLabel; descriptionText: descriptionLabel
        buttonOne: one; buttonTwo: two
        iconList: ["help_outline", "check", "delete", "error_outline", "speaker_notes_off", "my_location"]
    }

    IconDisc { id: disc; Layout.alignment: Qt.AlignHCenter; size: 2 * Theme.chipHeight }
    Title { id: headingLabel; centered: true; maxLines: 4; bottomPadding: descriptionLabel.visible ? 0 : Theme.gap }
    Body { id: descriptionLabel; centered: true; maxLines: 16; color: Theme.secondaryText; bottomPadding: Theme.gap }
    footer: [
        NoticeButton { id: one; text: "OK"; leads: !secondLeads; target: popup; action: "OnPressButtonOne" },
        NoticeButton { id: two; text: "OK"; leads: secondLeads; target: popup; action: "OnPressButtonTwo" }
    ]

    component NoticeButton: OutlinedButton {
        property bool leads

        color: !leads ? Theme.clear : text === "DELETE" ? Theme.danger : Theme.brand
        textColor: leads ? Theme.white : Theme.text
        borderWidth: leads ? 0 : Theme.hairline
    }
}
