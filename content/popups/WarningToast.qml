import Tirvo
import Kit

Toast {
    id: toast
    icon: "error"
    color: Theme.danger
    components: UIPopupMessage { backRect: toast.panel; text: toast.textLabel }
}
