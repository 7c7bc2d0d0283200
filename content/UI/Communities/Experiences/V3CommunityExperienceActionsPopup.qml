import QtQuick
import Tirvo
import Kit

Dialog {
    title: "Experience"
    spacing: 0
    components: V3CommunityExperienceActionsPopup {
        id: popup
        reportExperience: report; editExperience: edit; deleteExperience: remove
        sendReportRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Reports")
        deleteExperienceRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}")
    }

    ActionRow { id: report; icon: "flag"; text: "Report experience"; target: popup; action: "OnReportClicked" }
    ActionRow { id: edit; icon: "edit"; text: "Edit experience"; target: popup; action: "EditExperience" }
    ActionRow { id: remove; danger: true; icon: "delete"; text: "Delete experience"; target: popup; action: "DeleteExperience" }
}
