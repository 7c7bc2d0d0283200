import QtQuick
import Tirvo
import Kit

Dialog {
    title: "Are you going?"
    spacing: 0
    components: V3CommunityExperienceRSVPPopup {
        id: popup
        selectedColor: Theme.brand
        goingButton: going; interestedButton: interested; notInterestedButton: notInterested
    }

    ListRow { id: going; icon: "check_circle"; iconColor: textColor; text: "Going"; target: popup; action: "SetGoing" }
    ListRow { id: interested; icon: "star"; iconColor: textColor; text: "Interested"; target: popup; action: "SetInterested" }
    ListRow { id: notInterested; icon: "cancel"; iconColor: textColor; text: "Not Interested"; target: popup; action: "SetNotInterested" }
}
