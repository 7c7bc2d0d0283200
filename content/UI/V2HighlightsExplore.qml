import QtQuick
import Tirvo
import "../feed/highlights"

StripScreen {
    id: screen
    popup: highlights

    HighlightExplorePopup {
        id: highlights
        backRect: screen.panel; fitContent: true; undraggable: true
        getPostRootDataRequest: Api.path("/v{version}/Highlights")
        strip: screen.strip; postController: screen.pager
    }
}
