import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    components: UIPopupBase { id: popup }
    footer: PrimaryButton { text: "OK"; target: popup; action: "Close" }

    EmptyState {
        icon: "speaker_notes_off"; title: "You left the chat"
        text: "You were removed from this chat, or it was deleted."
    }
}
