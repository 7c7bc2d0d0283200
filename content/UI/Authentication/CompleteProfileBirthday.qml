import QtQuick
import Tirvo
import Kit
import "../../accounts"

SignInScreen {
    icon: "cake"
    title: "When's your birthday?"
    description: "It is not shown on your profile."
    closes: true
    target: step
    backAction: "Close"
    mainButton: confirm
    components: State2CompleteBirthday { id: step; birthDayText: date.valueLabel; birthdayTextEnteredColor: Theme.text }
    footer: PrimaryButton { id: confirm; text: "Done"; target: step; action: "SaveProfile" }

    PickerField {
        id: date
        label: "Birth date"; value: "Choose a date"; icon: "event"
        target: step; action: "OnBirthdayPickerClicked"
    }
}
