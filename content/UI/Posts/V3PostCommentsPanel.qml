import QtQuick
import Tirvo
import Kit
import "../../walls/comments"

Sheet {
    title: "Comments"
    panelHeight: 1500
    padding: 0
    components: PostCommentsPopup { wallComments: box.controller }

    CommentBox { id: box }
}
