import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

ListRow {
    id: row

    padding: Theme.margin
    target: element
    action: "OnPressed"
    trailing: [
        Icon { id: check; icon: "check"; color: Theme.brand },
        Body { id: code; Layout.fillWidth: false }
    ]

    CountryCodeElement {
        id: element
        country: row.titleLabel; code: code; checkMark: check
        selectedColor: Theme.brand; unSelectedColor: Theme.text
    }
}
