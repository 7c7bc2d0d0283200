import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// Put it right under a search box: the box's history hangs from here, over what follows.
Item {
    id: anchor

    readonly property AutoSearchAssist assist: history

    Layout.fillWidth: true
    z: 1

    AutoSearchAssist {
        id: history
        pickerPopupParent: anchor
        searchMiniPickerTemplate: Suggestions {
            id: card
            components: AutoSearchHistoryPopup {
                id: picker
                searchContent: card.column
                searchItemTemplate: ListRow { icon: "history"; keepsFocus: true; target: picker; action: "OnSelectItem"; argument: text }
            }
        }
    }
}
