import QtQuick
import Tirvo
import Kit

Dialog {
    title: "Post"
    spacing: 0
    components: PostPropertiesPopup {
        id: popup
        deletePostRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}")
        deleteButtonLayer: remove; reportButtonLayer: report; blockButtonLayer: block
    }

    ActionRow { id: remove; icon: "delete_outline"; text: "Delete post"; danger: true; target: popup; action: "OnPressedDeleteComment" }
    ActionRow { id: report; icon: "flag"; text: "Report post"; target: popup; action: "OnPressedReportComment" }
    ActionRow { id: block; icon: "block"; text: "Block this user"; danger: true; target: popup; action: "OnPressBlockUser" }
}
