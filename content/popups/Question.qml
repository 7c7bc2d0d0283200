import QtQuick
import Tirvo
import Kit

// A dialog that starts with a centred heading and description; its buttons go into the footer.
Dialog {
    readonly property Label headingLabel: heading
    readonly property Label descriptionLabel: description

    Title { id: heading; centered: true; maxLines: 4; bottomPadding: description.visible ? 0 : Theme.gap }
    Body { id: description; centered: true; maxLines: 16; color: Theme.secondaryText; bottomPadding: Theme.gap }
}
