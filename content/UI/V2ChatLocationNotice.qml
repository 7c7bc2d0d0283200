import "../popups"

Notice {
    heading: "Share your location"
    description: "Members of this chat can see where you are on the map while location sharing is on. "
        + "You can switch it off at any time."
}
