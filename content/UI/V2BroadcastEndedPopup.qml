import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    title: "Your broadcast has ended"
    components: BroadcastEndedPopup {
        id: popup
        getPostLikesRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        nameText: name; titleText: heading; locationText: place; profileIcon: avatar
        likesText: likes; likesObject: likesRow
    }
    footer: [
        OutlinedButton { text: "View profile"; target: popup; action: "OnPressProfile" },
        PrimaryButton { visible: place.text !== ""; text: "Go to the place"; target: popup; action: "OnPressOpenLocation" }
    ]

    Avatar { id: avatar; Layout.alignment: Qt.AlignHCenter; size: 2 * Theme.touch }
    Strong { id: name; centered: true }
    Title { id: heading; centered: true; maxLines: 3 }
    Secondary { id: place; centered: true }
    RowLayout {
        id: likesRow
        Layout.bottomMargin: Theme.gap
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.step

        Icon { icon: "favorite"; color: Theme.accent }
        Strong { id: likes; Layout.fillWidth: false }
    }
}
