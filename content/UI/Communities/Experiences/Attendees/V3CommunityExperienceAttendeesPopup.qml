import QtQuick
import Tirvo
import Kit
import "../../../../communities"

Sheet {
    title: "Attendees"
    panelHeight: 1400
    padding: 0
    components: [
        V3CommunityExperiencesAttendeesPopup {
            experienceAttendeesRequestManager: loader; scrollRect: list; emptyNotice: empty; noMoreAttendeesIndicator: end
            headerTemplate: CountedHeader {
                id: heading
                V3CommunityExperienceAttendeeHeader { attendeeText: heading.titleLabel; attendeeCountText: heading.countLabel }
            }
            rowTemplate: ListRow {
                id: row
                leading: Avatar { id: avatar; size: Theme.largeIcon }
                target: attendee; action: "OnProfilePictureClicked"

                V3CommunityExperienceAttendeeData { id: attendee; userNameText: row.titleLabel; userImage: avatar }
            }
        },
        ExperienceAttendeesRequestManager {
            id: loader
            getUserPostsRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Attendees")
        }
    ]

    RecyclingList {
        id: list
        leftPadding: Theme.margin; rightPadding: Theme.margin; bottomPadding: Theme.margin
        staticCells: Item {
            id: end
            height: Theme.rowHeight

            Caption { anchors.centerIn: parent; text: "That's everyone." }
        }
    }
    EmptyState { id: empty; visible: false; icon: "event_available"; text: "Nobody has answered yet." }
}
