import Tirvo

Toast {
    id: toast
    icon: "check_circle"
    components: UIFeedbackMessage {
        backRect: toast.panel
        text: toast.textLabel; title: toast.titleLabel; feedbackIcon: toast.iconItem
    }
}
