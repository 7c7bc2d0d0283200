import QtQuick
import Tirvo

// The services that talk to the server, with their requests.
Item {
    Item {
        objectName: "UserAuthSystem"
        UserAuthSystem {
            sendVerificationCodeToEmailRequest: Api.path("/v{version}/Accounts/SignUpCode")
            requestVerificationCodeToResetPassword: Api.path("/v{version}/Accounts/ResetCode")
            sendResetPasswordWithCode: Api.path("/v{version}/Accounts/ResetPassword")
            sendChangePasswordRequest: Api.path("/v{version}/Me/Password")
            signUpRequest: Api.path("/v{version}/Accounts")
        }
        InternetReachabilityChecker {}
    }
    Item {
        objectName: "UserProfile"
        UserProfile {
            getMyProfileRequest: Api.path("/v{version}/Me")
            getMyFriends: Api.path("/v{version}/Me/Friends")
            sendAvatar: Api.path("/v{version}/Me/Avatar")
            saveUserValue: Api.path("/v{version}/Me/Values")
            sendUserLocation: Api.path("/v{version}/Me/Location")
            getFavoriteListRequest: Api.path("/v{version}/Me/Favorites")
            uploadContactsRequest: Api.path("/v{version}/Me/Contacts")
            requestJoinToChat: Api.path("/v{version}/Conversations/{conversationId}/Join")
            requestJoinToCommunity: Api.path("/v{version}/CommunityInvitations/Accept")
        }
    }
    Item {
        objectName: "Communities"
        CommunitiesProxy {
            communityRequest: Api.path("/v{version}/Walls/{wallId}/Community")
            myCommunityRequest: Api.path("/v{version}/Me/Communities")
        }
    }
    Item {
        objectName: "SessionsManager"
        SessionsManager {
            startRequest: Api.path("/v{version}/Sessions/Start")
            endRequest: Api.path("/v{version}/Sessions/End")
        }
    }
    Item {
        objectName: "BuildUpdateSystem"
        CheckNewBuildsSystem {
            getBuildVersionsRequest: Api.path("/v{version}/Systems/Configuration")
        }
    }
    Item {
        objectName: "EventsTrackingSystem"
        EventsTrackingSystem {
            addEventsRequest: Api.path("/v{version}/UsageEvents")
        }
    }
    Item {
        objectName: "NotificationsManager"
        NotificationsManager {
            regNotif: Api.path("/v{version}/Me/Devices")
        }
        PushUserLinker {}
    }
    Item {
        objectName: "WallPostsRequestSystem"
        WallPostsRequestSystem {
            getUserPostsRequest: Api.path("/v{version}/Walls/{wallId}/Feed")
            getWallData: Api.path("/v{version}/Walls")
            getWallDataFromWallId: Api.path("/v{version}/Walls/{wallId}")
        }
    }
    Item { objectName: "DeepLinksSystem"; DeepLinksSystem {} }
    Item { objectName: "RemoteActionsHandler"; RemoteNotificationsHandler {} }
}
