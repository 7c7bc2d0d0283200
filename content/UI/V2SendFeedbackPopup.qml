import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Page {
    title: "Feedback"
    spacing: Theme.wideGap
    components: SendFeedbackPopup {
        id: popup
        sendFeedbackRequest: Api.path("/v{version}/Feedback"); inputFeedbackText: message
    }
    footer: PrimaryButton { text: "Send"; target: popup; action: "SendFeedback" }

    Body { text: "Tell us what you like and what we should do better."; color: Theme.secondaryText }
    TextArea { id: message; label: "Your feedback"; minLines: 7; maxLines: 12 }
    SectionHeader { text: "Follow us"; Layout.bottomMargin: -Theme.gap }
    RowLayout {
        spacing: Theme.gap

        TonalButton { small: true; text: "Facebook"; target: popup; action: "OpenFacebook" }
        TonalButton { small: true; text: "Twitter"; target: popup; action: "OpenTwitter" }
        TonalButton { small: true; text: "Instagram"; target: popup; action: "OpenInstagram" }
    }
}
