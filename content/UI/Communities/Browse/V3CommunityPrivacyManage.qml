import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../../communities"

Dialog {
    title: "Who can find and join?"
    components: V3CommunityPrivacyManage {
        id: popup
        privacyPicker: levels.picker
        editCommunityRequest: Api.path("/v{version}/Communities/{communityId}")
    }
    footer: PrimaryButton { text: "Save"; target: popup; action: "OnPressSave" }

    PrivacyChoice { id: levels; Layout.topMargin: Theme.gap }
}
