import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../../communities"

Sheet {
    title: "Members"
    padding: 0
    components: V3CommunityMembers {
        id: popup
        joinRequests: requests; addMemberButton: add; inviteMemberButton: invite; welcomeToCirclesBlock: welcome
        adminCircleItem: admins.item; everyoneCircleItem: everyone.item
        customCircleSection: custom; customCircleSkeleton: skeleton; customCircleContent: circles; circleItem: CircleRow {}
        controlsContent: controls; addCircleButton: addCircle; emptyCircleNotice: empty
        editCommunityRequest: Api.path("/v{version}/Communities/{communityId}")
        getCommunityMembersRequest: Api.path("/v{version}/Communities/{communityId}/Members")
        getCommunityMembersCircleRequest: Api.path("/v{version}/Communities/{communityId}/Circles")
        getCircleMembersRequest: Api.path("/v{version}/Communities/{communityId}/Circles/{circleId}")
    }

    ScrollColumn {
        spacing: Theme.step

        RowLayout {
            // Qt keeps the height of the hidden buttons otherwise.
            Layout.preferredHeight: add.visible || invite.visible ? -1 : 0
            spacing: Theme.gap

            TonalButton { id: add; icon: "person_add"; text: "Add people"; target: popup; action: "OnPressAddMember" }
            TonalButton { id: invite; icon: "link"; text: "Invite"; target: popup; action: "OnPressInviteMember" }
        }
        Card {
            id: welcome

            Title { text: "Welcome to circles" }
            Body { text: "Group your members, and share an experience with just the right people." }
            RowLayout {
                spacing: Theme.gap

                OutlinedButton { text: "Not now"; target: popup; action: "OnPressNotNowFromDialog" }
                PrimaryButton { text: "Set up"; target: popup; action: "OnPressSetCirclesFromDialog" }
            }
        }
        ColumnLayout {
            spacing: 0

            CommunityJoinRequests {
                id: requests
                userItem: MemberRow {}
                pendingContent: pending; pendingCountText: pendingHeader.countLabel
                getPendingRequests: Api.path("/v{version}/Communities/{communityId}/JoinRequests")
                getConfirmRequest: Api.path("/v{version}/Communities/{communityId}/JoinRequests/Confirm")
                getRejectRequest: Api.path("/v{version}/Communities/{communityId}/JoinRequests/Reject")
            }
            CountedHeader { id: pendingHeader; text: "Asking to join" }
            ColumnLayout { id: pending; spacing: 0 }
        }
        SectionHeader { text: "Circles" }
        CircleRow { id: admins; symbol: "shield" }
        CircleRow { id: everyone; symbol: "groups" }
        ColumnLayout {
            id: custom
            spacing: Theme.step

            SectionHeader { text: "Custom circles" }
            Skeleton { id: skeleton; Layout.fillHeight: false; count: 2 }
            ColumnLayout { id: circles; visible: !skeleton.visible; spacing: Theme.step }
            ColumnLayout {
                id: controls
                spacing: 0

                OutlinedButton { id: addCircle; Layout.topMargin: Theme.gap; icon: "add"; text: "New circle"; target: popup; action: "OnPressAddCircle" }
                EmptyState {
                    id: empty
                    Layout.fillHeight: false
                    icon: "workspaces"
                    text: "Circles let you share an experience with some of the members."

                    TonalButton { icon: "add"; text: "New circle"; target: popup; action: "OnPressAddCircle" }
                }
            }
        }
    }
}
