import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../feed/blocks"
import "../../feed/pager"

Dialog {
    dims: false
    padding: 0
    // The minimized feed lies here.
    bottomPadding: Theme.headerHeight + Theme.margin
    components: V3FeedViewEmptyPopup {
        id: popup
        header: heading.controller; backButton: back; exploreCategoryBar: bar; emptyPostsObject: empty
        wrldCameraRotateAnimation: camera
    }
    overlay: RoundButton {
        id: back
        x: Theme.margin; y: -height - Theme.gap
        icon: "arrow_back"; label: "Back"; target: popup; action: "Close"

        WrldCameraRotateAroundLocation { id: camera; screenOffset: Qt.point(0, 0.2) }
    }

    PlaceHeading { id: heading }
    Item {
        Layout.fillWidth: true
        implicitHeight: 50 * Theme.step

        ColumnLayout {
            width: parent.width
            spacing: Theme.gap

            PostsRequestManager { id: posts; getUserPostsRequest: Api.path("/v{version}/Area/Posts") }
            WallCategoriesWithPostBar {
                id: bar
                postsRequestManager: posts; categoriesScrollContent: chips.row
                exploreWallCategoryTemplateText: CategoryPostChip {}
                exploreWallCategoryTemplateTextIcon: CategoryPostChip {}
            }
            SectionHeader { Layout.leftMargin: Theme.margin; text: "Around this place" }
            ScrollRow { id: chips }
        }
        EmptyState { id: empty; anchors.fill: parent; icon: "explore"; text: "Nobody has posted around here yet." }
    }
}
