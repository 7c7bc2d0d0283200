import QtQuick
import QtQuick.Layouts
import Tirvo

// A row of `Tab`s that share its width. Give it their controllers as `tabs`; one with `isDefault` starts selected.
RowLayout {
    property alias tabs: bar.tabs
    property alias enabledColor: bar.enabledColor
    property alias disabledColor: bar.disabledColor

    spacing: 0

    TabController { id: bar; enabledColor: Theme.brand; disabledColor: Theme.secondaryText }
}
