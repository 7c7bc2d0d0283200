import Tirvo

Toast {
    id: toast
    icon: "info"
    components: UIPopupMessage { backRect: toast.panel; text: toast.textLabel }
}
