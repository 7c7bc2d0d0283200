import "../accounts/profile"

SuggestedFriends {}
