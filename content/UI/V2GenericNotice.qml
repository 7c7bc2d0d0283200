import "../popups"

Notice { heading: "Are you sure?" }
