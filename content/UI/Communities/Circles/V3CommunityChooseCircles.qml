import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Sheet {
    title: "Choose circles"
    subtitle: "Admins always see every experience"
    panelHeight: 1300
    padding: 0
    components: V3CommunityChooseCircles {
        id: popup
        circlesContent: circles; loadingSkeletons: skeleton
        circleItem: RowLayout {
            spacing: Theme.gap

            GenericToggleWithImageTexts { toggle: tick; textLabels: [tick.titleLabel, tick.subtitleLabel] }
            CheckRow { id: tick; subtitle: " "; leading: IconDisc { size: Theme.largeIcon; icon: "workspaces" } }
            IconButton { icon: "people"; label: "Show members"; iconColor: Theme.secondaryText; target: popup; action: "OnPressShowMembers"; argument: tick.objectName }
        }
        getCommunityMembersRequest: Api.path("/v{version}/Communities/{communityId}/Members")
        getCommunityMembersCircleRequest: Api.path("/v{version}/Communities/{communityId}/Circles")
        getCircleMembersRequest: Api.path("/v{version}/Communities/{communityId}/Circles/{circleId}")
    }
    footer: PrimaryButton { text: "Done"; target: popup; action: "OnPressSave" }

    ScrollColumn {
        Skeleton { id: skeleton; count: 4 }
        ColumnLayout { id: circles; spacing: Theme.step }
    }
}
