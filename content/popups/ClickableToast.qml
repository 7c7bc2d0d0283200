import Tirvo
import Kit

Toast {
    id: toast
    icon: "notifications"
    color: Theme.brand
    tapTarget: popup
    components: UIClickablePopup { id: popup; backRect: toast.panel; text: toast.textLabel; timeToShow: 4 }
}
