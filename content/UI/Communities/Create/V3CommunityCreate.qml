import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../../communities"

Sheet {
    component TypePin: Toggle {
        id: pin
        Layout.fillWidth: true
        implicitHeight: Theme.touch + Theme.gap
        enabled: false
        color: Theme.brand

        IconDisc {
            anchors.horizontalCenter: parent.horizontalCenter
            icon: pin.isOn ? pin.icon : "place"
            color: pin.isOn ? pin.color : Theme.ground
            iconColor: pin.isOn ? Theme.white : Theme.disabled
        }
    }

    title: "New community"
    panelHeight: 1640
    padding: 0
    components: V3CommunityCreate {
        id: popup
        headersObject: [basics.header, details.header, privacy.header]
        bodyObject: [basics.body, details.body, privacy.body]
        experiencePinRect: pins.rect; experiencePinIcon: [pin1, pin2, pin3, pin4]
        nameInputField: name; descriptionInputField: description; nextButton: next
        imagePicker: image.picker; colorPicker: colors.picker; typePicker: types.picker; privacyPicker: levels.picker
        postCommunityRequest: Api.path("/v{version}/Communities")
    }
    footer: RowLayout {
        spacing: Theme.gap

        OutlinedButton { text: "Previous"; target: popup; action: "OnPressPrevious" }
        PrimaryButton { id: next; target: popup; action: "OnPressNext" }
    }

    ScrollColumn {
        implicitHeight: Theme.rowHeight

        Fold {
            id: pins
            RowLayout { spacing: 0; TypePin { id: pin1 } TypePin { id: pin2 } TypePin { id: pin3 } TypePin { id: pin4 } }
        }
        WizardStep {
            id: basics
            number: 1; title: "Basics"; hint: "What is it called, and what is it about?"

            RowLayout {
                spacing: Theme.wideGap

                ImageChoice { id: image }
                FormField { id: name; label: "Name"; characterLimit: 60; target: popup; action: "OnPressNext" }
            }
            TextArea { id: description; label: "Description"; characterLimit: 500 }
            ColorChoice { id: colors }
        }
        WizardStep {
            id: details
            number: 2; title: "Experiences"; hint: "Up to four kinds of things that you do together"

            TypeChoice { id: types }
        }
        WizardStep {
            id: privacy
            number: 3; title: "Privacy"; hint: "Who can find and join it?"

            PrivacyChoice { id: levels }
        }
    }
}
