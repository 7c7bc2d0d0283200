import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../accounts"

Dialog {
    title: "Welcome"
    spacing: Theme.wideGap
    components: GuestUserMenuPopup { id: popup; profileImage: avatar }
    footer: PrimaryButton { text: "Sign up"; target: popup; action: "OnSignupClick" }

    RowLayout {
        spacing: Theme.wideGap

        Avatar { id: avatar; size: 2 * Theme.chipHeight }
        ColumnLayout {
            spacing: Theme.step / 2

            Strong { text: "You are a guest" }
            Secondary { text: "Sign up to post, make friends and chat." }
        }
    }
    DiscoverTiles { menuPopup: popup; Layout.topMargin: Theme.step }
    Divider { Layout.bottomMargin: -Theme.wideGap }
    AboutRows {}
}
