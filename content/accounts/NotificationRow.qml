import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Tappable {
    id: row

    implicitHeight: line.implicitHeight + 2 * Theme.gap
    target: cell
    action: "OnPressedNotification"

    UserNotificationItems {
        id: cell
        titleText: title; bodyText: body; ageText: age; icon: picture; canvasGroup: line
        colorizeUnread: ColorizeGraphicElements { elements: [dot]; color: Theme.accent }
    }
    RowLayout {
        id: line

        x: Theme.margin
        y: Theme.gap
        width: row.width - 2 * x
        spacing: Theme.wideGap

        Avatar { id: picture; Layout.alignment: Qt.AlignTop; placeholder: "notifications" }
        ColumnLayout {
            spacing: Theme.step / 2

            Strong { id: title; maxLines: 1 }
            Secondary { id: body; maxLines: 3; color: Theme.text }
            Caption { id: age }
        }
        Panel { id: dot; implicitWidth: Theme.gap; implicitHeight: Theme.gap; round: true; color: Theme.clear }
    }
}
