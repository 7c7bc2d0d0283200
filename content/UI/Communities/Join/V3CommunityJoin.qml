import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../../communities"

Dialog {
    title: "Join community"
    components: V3CommunityJoin {
        id: popup
        communityImage: banner; communityTitle: name; communityAddress: address; communityDescription: description
        communityJoinText: explanation; openCommunityHomeButton: home
        getWallDataFromWallId: Api.path("/v{version}/Walls/{wallId}")
        joinCommunity: Api.path("/v{version}/Communities/{communityId}/Join")
    }
    footer: [
        PrimaryButton { text: "Join"; color: popup.communityColor; target: popup; action: "JoinCommunity" },
        OutlinedButton { id: home; text: "Open community home"; textColor: popup.communityColor; borderColor: textColor; target: popup; action: "OpenCommunityHome" }
    ]

    CommunityBanner { id: banner; tint: popup.communityColor }
    Headline { id: name; maxLines: 2 }
    RowLayout {
        visible: address.text !== ""
        spacing: Theme.step

        Icon { icon: "place"; size: Theme.smallIcon; color: popup.communityColor }
        Secondary { id: address; maxLines: 1 }
    }
    Body { id: description; visible: text !== ""; maxLines: 8 }
    Card { color: Theme.field; borderWidth: 0; Secondary { id: explanation } }
}
