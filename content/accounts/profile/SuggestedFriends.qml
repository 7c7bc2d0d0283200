import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// The contacts who have an account, or the way to find them.
Sheet {
    id: sheet

    property bool signingUp: false

    title: "Find friends"
    undraggable: signingUp
    components: SuggestedFriendsListPopup {
        id: popup
        getConnectedFriends: Api.path("/v{version}/Me/Contacts")
        sendAddFriendRequest: Api.path("/v{version}/Users/{userId}/Friendship")
        getCancelFriendRequest: Api.path("/v{version}/Users/{userId}/Friendship")
        rowTemplate: SuggestionRow {}
        friendsListRoot: list.column; onTirvoText: heading; noSesultsMsg: nobody; findFriendsOnTirvoBtn: verify
        backSkips: sheet.signingUp
    }
    footer: PrimaryButton { visible: sheet.signingUp; text: "Continue"; target: popup; action: "OnPressedSkipForNow" }

    EmptyState {
        id: verify
        visible: false
        icon: "contacts"
        text: "Verify your phone number to see which of your contacts are on Tirvo."

        PrimaryButton { text: "Find friends on Tirvo"; target: popup; action: "OnPressedFindFriends" }
    }
    EmptyState {
        id: nobody
        visible: false
        icon: "person_search"
        text: "None of your contacts are on Tirvo yet."

        // A number verified elsewhere, as in the profile editor, has not brought the contacts up.
        OutlinedButton { visible: !sheet.signingUp; text: "Look in my contacts"; target: popup; action: "OnPressedShareContacts" }
    }
    SectionHeader { id: heading; visible: false; text: "Your contacts on Tirvo" }
    ScrollColumn { id: list; visible: heading.visible; sidePadding: 0; topPadding: 0; spacing: 0 }
}
