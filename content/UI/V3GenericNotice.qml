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
        blueButtonTemplate: PrimaryButton {}
        redButtonTemplate: DangerButton {}
        borderButtonTemplate: OutlinedButton {}
        textButtonTemplate: PlainButton { Layout.fillWidth: true }
    }

    ColumnLayout { id: buttons; spacing: Theme.gap }
}
