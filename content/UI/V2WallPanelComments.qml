import QtQuick
import Tirvo
import Kit
import "../walls/comments"
import "../posts"

Sheet {
    title: "Comments"
    padding: 0
    components: WallCommentsPopup {
        wallComments: box.controller; scrollContent: box.column
        wallPostTemplate: PostCard {}
        integrationPostTemplate: EventCard {}
    }

    CommentBox { id: box }
}
