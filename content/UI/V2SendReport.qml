import QtQuick
import Tirvo
import Kit

Dialog {
    title: "Report post"
    spacing: 0
    components: SendReportPopup {
        id: popup
        sendReportRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Reports")
        text: question
    }

    Secondary { id: question; bottomPadding: Theme.gap; text: "What is wrong with this post? {0} will not know who reported it." }
    ActionRow { icon: "report_gmailerrorred"; text: "It's spam"; target: popup; action: "OnPressedSpam" }
    ActionRow { icon: "visibility_off"; text: "It's inappropriate"; target: popup; action: "OnPressedInappropriate" }
}
