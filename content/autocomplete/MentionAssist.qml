import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// Put it right above a text input: the users who can be mentioned stand on here, over what comes before.
Item {
    id: anchor

    readonly property AutoSearchAssist assist: mentions
    property bool upwards: true

    Layout.fillWidth: true
    z: 1

    AutoSearchAssist {
        id: mentions
        pickerPopupParent: anchor
        searchMiniPickerTemplate: Suggestions {
            id: card
            upwards: anchor.upwards
            components: AutoSearchUserPopup {
                searchContent: card.column; searchingIcon: searching
                searchFriendItemTemplate: ListRow {
                    id: row
                    keepsFocus: true
                    leading: Avatar { id: avatar; size: Theme.chipHeight }

                    AutoSearchUserItem { button: row; photoImage: avatar }
                }
            }

            Icon { id: searching; Layout.alignment: Qt.AlignHCenter; icon: "person_search"; color: Theme.hint }
        }
    }
}
