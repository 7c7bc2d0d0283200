import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../posts/attachments"
import "../rows"

Sheet {
    title: "New chat"
    padding: 0
    components: ConversationsNewPopup {
        id: popup
        buildingName: place.subtitleLabel; titleInput: name; bodyInput: message; carousel: carousel
        chipTemplate: UserChip {}
        chipsContent: chips
        maximizer: maximizer; minimizedHeight: Theme.margin + Theme.headerHeight
        addNewConvoRequest: Api.path("/v{version}/Conversations")
        addNewConvoPostRequest: Api.path("/v{version}/Walls/{wallId}/Posts")
    }
    actions: IconButton {
        id: maximizer; icon: "expand_less"; label: "Back to the form"; target: popup; action: "Maximize"
    }
    footer: PrimaryButton { text: "Continue"; target: popup; action: "OnPressedContinue" }

    ScrollColumn {
        MenuRow { id: place; icon: "place"; text: "Place"; target: popup; action: "OnPressedChangeLocation" }
        FormField { id: name; label: "Title"; characterLimit: 60 }
        TextArea { id: message; label: "First message" }
        RowLayout {
            spacing: Theme.gap

            TonalButton {
                small: true; icon: "photo_camera"; text: "Camera"; target: popup; action: "OnPressedCapturePhoto"
            }
            TonalButton {
                small: true; icon: "photo_library"; text: "Library"; target: popup; action: "OnPressedLibraryPhoto"
            }
        }
        Carousel { id: carousel; Layout.fillWidth: true; implicitHeight: 4 * Theme.touch }
        SectionHeader { text: "Friends" }
        Flow { id: chips; Layout.fillWidth: true; spacing: Theme.gap }
        ActionRow { icon: "person_add"; text: "Add friends"; target: popup; action: "OnPressedFriends" }
    }
}
