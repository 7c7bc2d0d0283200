import QtQuick
import Tirvo
import Kit

Dialog {
    title: "Post"
    components: V3FeedPostPropertiesPopup {
        id: popup
        sendReportRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Reports")
    }

    ActionRow { icon: "flag"; text: "Report"; danger: true; target: popup; action: "OnReportClicked" }
}
