import Tirvo
import Kit
import "../popups"

Question {
    id: dialog
    components: UIGenericAction { title: dialog.headingLabel; desc: dialog.descriptionLabel; buttons: [a, b, c, d] }
    footer: [
        PrimaryButton { id: a },
        OutlinedButton { id: b },
        OutlinedButton { id: c },
        OutlinedButton { id: d }
    ]
}
