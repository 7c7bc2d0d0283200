import Tirvo
import Kit
import "../popups"

Question {
    id: dialog
    components: UIGenericAction { title: dialog.headingLabel; desc: dialog.descriptionLabel; buttons: [end, go, wait] }
    footer: [
        DangerButton { id: end },
        PrimaryButton { id: go },
        OutlinedButton { id: wait }
    ]
}
