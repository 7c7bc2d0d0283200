import QtQuick
import Tirvo
import Kit
import "../../../communities"

Sheet {
    title: "Experience types"
    subtitle: "Up to four kinds of things that you do together"
    padding: 0
    components: V3CommunityExperienceManage {
        id: popup
        typePicker: types.picker
        addExperienceRequest: Api.path("/v{version}/Communities/{communityId}/ExperienceTypes")
        editExperienceRequest: Api.path("/v{version}/Communities/{communityId}/ExperienceTypes/Item")
        deleteExperienceRequest: Api.path("/v{version}/Communities/{communityId}/ExperienceTypes/Item")
    }
    footer: PrimaryButton { text: "Save"; target: popup; action: "OnPressSave" }

    ScrollColumn { TypeChoice { id: types; hidesLookalikes: true } }
}
