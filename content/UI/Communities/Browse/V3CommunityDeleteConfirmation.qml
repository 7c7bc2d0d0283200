import QtQuick
import Tirvo
import Kit

Dialog {
    title: "Delete this community?"
    components: V3CommunityDeleteConfirmation {
        id: popup
        deleteInputField: word; deleteButton: remove
        deleteCommunityRequest: Api.path("/v{version}/Communities/{communityId}")
    }
    footer: DangerButton { id: remove; text: "Delete for good"; target: popup; action: "OnPressDelete" }

    Body { text: "Its wall, experiences and circles will be gone for all its members. This can't be undone." }
    FormField { id: word; label: "Type DELETE to confirm"; target: popup; action: "OnPressDelete" }
}
