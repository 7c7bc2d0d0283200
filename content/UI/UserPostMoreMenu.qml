import QtQuick
import Tirvo
import Kit

Dialog {
    title: "More"
    spacing: 0
    components: UserPostMoreMenu { id: popup }

    ActionRow { icon: "flag"; text: "Report"; target: popup; action: "OnPressedReport" }
    ActionRow { icon: "volume_off"; text: "Mute"; target: popup; action: "OnPressedMute" }
    ActionRow { icon: "link"; text: "Copy link"; target: popup; action: "OnPressedCopyLink" }
    ActionRow { icon: "share"; text: "Share"; target: popup; action: "OnPressedShare" }
}
