import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Dialog {
    title: "Notify me about"
    components: V3CommunityNotifications {
        canvasGroup: switches
        newExperienceToggle: added; changeExperienceToggle: changed; commentToggle: comments
        newPostToggle: posts; memberToggle: members; upcomingToggle: upcoming
        notificationsRequest: Api.path("/v{version}/Communities/{communityId}/Notifications")
    }

    ColumnLayout {
        id: switches
        spacing: 0

        SwitchRow { id: added; icon: "event"; text: "New experiences" }
        SwitchRow { id: changed; icon: "update"; text: "Changed experiences" }
        SwitchRow { id: upcoming; icon: "alarm"; text: "Upcoming experiences" }
        SwitchRow { id: comments; icon: "comment"; text: "Comments on experiences" }
        SwitchRow { id: posts; icon: "article"; text: "New posts" }
        SwitchRow { id: members; icon: "person_add"; text: "New members" }
    }
}
