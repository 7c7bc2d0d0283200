import QtQuick
import Tirvo
import Kit

Dialog {
    title: "Invitation link"
    components: V3CommunityInviteMember {
        id: popup
        linkInputField: link
        getLinkRequest: Api.path("/v{version}/Communities/{communityId}/Invitation")
        postNewLinkRequest: Api.path("/v{version}/Communities/{communityId}/Invitation")
    }
    footer: PrimaryButton { enabled: link.text !== ""; icon: "share"; text: "Share link"; target: popup; action: "OnPressShare" }

    Body { text: "Anyone who opens this link joins at once, so share it only with people you trust." }
    FormField {
        id: link
        icon: "link"; placeholder: "No link yet"; readOnly: true
        trailing: IconButton { enabled: link.text !== ""; icon: "content_copy"; label: "Copy link"; target: popup; action: "OnPressCopyLink" }
    }
    ActionRow { icon: "autorenew"; text: "Make a new link"; subtitle: "The old one stops working"; target: popup; action: "OnPressRegenerateLink" }
}
