import QtQuick
import QtQuick.Layouts
import Tirvo

// A screen on a panel that slides up over a fade. Its children form a column between the header and the footer.
PopupFrame {
    id: sheet

    default property alias content: body.data
    property list<QtObject> components
    // Pinned to the bottom: the main button, or a chat's input.
    property alias footer: footerColumn.data
    // Placed freely on the panel, over or under all else.
    property alias overlay: over.data
    property alias backdrop: under.data

    property alias title: bar.title
    property alias subtitle: bar.subtitle
    property alias actions: bar.actions
    property alias closeIcon: bar.icon
    property bool showsHeader: true
    // Off, what lies above the panel stays bright and can be touched.
    property alias dims: shade.visible

    property real padding: Theme.margin
    property real topPadding: Theme.margin
    property real bottomPadding: padding > 0 || footerColumn.implicitHeight > 0 ? Theme.margin : 0
    property real footerPadding: Theme.margin
    property alias spacing: body.spacing
    property alias color: surface.color
    property alias radius: surface.radius

    readonly property Panel background: surface
    readonly property Header header: bar
    readonly property Label titleLabel: bar.titleLabel
    // The panel height that shows everything.
    readonly property real contentHeight: frame.y + body.implicitHeight + frame.anchors.bottomMargin

    anchors.fill: parent
    panel: back
    fade: shade

    data: [
        Panel {
            id: shade
            anchors.fill: parent
            color: Theme.black
            opacity: 0.5

            TouchBlocker { anchors.fill: parent }
        },
        TouchBlocker {
            id: back
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: parent.width
            // The popup sets the height, unless the sheet fits its content.
            implicitHeight: sheet.fullscreen ? sheet.height : Math.min(sheet.height - Theme.headerHeight,
                                                                       sheet.fitContent ? sheet.contentHeight : Infinity)

            Panel {
                id: surface
                // Only the upper corners show.
                anchors { fill: parent; bottomMargin: -radius }
                radius: Theme.sheetRadius
                color: Theme.sheet
                solid: true
            }
            Item { id: under; anchors.fill: parent }
            ColumnLayout {
                id: frame
                anchors {
                    fill: parent
                    leftMargin: sheet.padding
                    rightMargin: sheet.padding
                    topMargin: sheet.topPadding + (sheet.showsHeader ? bar.height : 0)
                    bottomMargin: sheet.bottomPadding + (footerColumn.height > 0 ? footerColumn.height + Theme.gap : 0)
                }

                // Nested, so that children which do not fill the height stay together at the top.
                ColumnLayout {
                    id: body
                    Layout.alignment: Qt.AlignTop
                    Layout.maximumWidth: back.width
                    spacing: Theme.gap
                }
            }
            ColumnLayout {
                id: footerColumn
                x: sheet.footerPadding
                width: parent.width - 2 * x
                anchors { bottom: parent.bottom; bottomMargin: sheet.bottomPadding }
                spacing: Theme.gap
            }
            Header {
                id: bar
                visible: sheet.showsHeader
                y: sheet.topPadding
                width: parent.width
                icon: "close"
                target: sheet
                action: "GoBack"
            }
            Panel {
                visible: !sheet.undraggable && !sheet.fullscreen
                anchors { top: parent.top; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
                width: Theme.largeIcon
                height: Theme.step
                round: true
                color: Theme.disabled
            }
            Item { id: over; anchors.fill: parent }
        }
    ]
}
