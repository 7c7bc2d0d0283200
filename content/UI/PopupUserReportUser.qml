import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    title: "Report this user"
    components: PopupUserReportUser { id: popup; sendFeedbackRequest: Api.path("/v{version}/Feedback"); reasonInput: reason }
    footer: PrimaryButton { enabled: reason.text.trim() !== ""; text: "Send report"; target: popup; action: "OnPressedSend" }

    TextArea { id: reason; label: "What happened?"; characterLimit: 500; showsCount: true }
}
