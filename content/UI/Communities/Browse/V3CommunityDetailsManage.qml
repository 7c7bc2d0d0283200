import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../../communities"

Sheet {
    title: "Edit details"
    padding: 0
    components: V3CommunityDetailsManage {
        id: popup
        nameInputField: name; handleInputField: handle; descriptionInputField: description
        imagePicker: image.picker; colorPicker: colors.picker
        editCommunityRequest: Api.path("/v{version}/Communities/{communityId}")
    }
    footer: PrimaryButton { text: "Save"; target: popup; action: "OnPressSave" }

    ScrollColumn {
        spacing: Theme.wideGap

        ImageChoice { id: image; Layout.alignment: Qt.AlignHCenter; size: 2.5 * Theme.largeIcon }
        FormField { id: name; label: "Name"; characterLimit: 60; target: popup; action: "OnPressSave" }
        FormField { id: handle; label: "Handle"; icon: "alternate_email"; readOnly: true }
        TextArea { id: description; label: "Description"; characterLimit: 500 }
        ColorChoice { id: colors }
    }
}
