import "../accounts/profile"

SuggestedFriends { signingUp: true }
