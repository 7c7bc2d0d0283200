import QtQuick
import Tirvo
import Kit
import "../rows"

Sheet {
    id: sheet

    panelHeight: 1300
    padding: 0
    components: PostLikesPopup {
        getLikesList: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        likesListRoot: rows.column; likesListItem: UserRow {}
        totalLikesText: sheet.titleLabel
    }

    ScrollColumn { id: rows; spacing: 0; topPadding: 0 }
}
