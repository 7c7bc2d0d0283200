import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../popups"

Question {
    id: dialog
    components: V3GenericPopup {
        titleText: dialog.headingLabel; descriptionText: dialog.descriptionLabel
        buttonContent: buttons
        // Each takes its title through the generic button, which also hears its taps.
        blueButtonTemplate: PrimaryButton { id: b; label: b.textLabel.text; GenericButtonWithImageTexts { textLabels: [b.textLabel] } }
        redButtonTemplate: DangerButton { id: r; label: r.textLabel.text; GenericButtonWithImageTexts { textLabels: [r.textLabel] } }
        borderButtonTemplate: OutlinedButton { id: o; label: o.textLabel.text; GenericButtonWithImageTexts { textLabels: [o.textLabel] } }
        textButtonTemplate: PlainButton {
            id: t
            Layout.fillWidth: true
            label: t.textLabel.text

            GenericButtonWithImageTexts { textLabels: [t.textLabel] }
        }
    }

    ColumnLayout { id: buttons; spacing: Theme.gap }
}
