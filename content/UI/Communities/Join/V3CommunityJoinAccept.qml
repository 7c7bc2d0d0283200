import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../../communities"

Dialog {
    component Benefit: ColumnLayout {
        default property alias art: stage.data
        readonly property Label textLabel: caption
        property alias text: caption.text
        property alias color: caption.color

        spacing: Theme.gap
        data: [
            RowLayout { id: stage; Layout.alignment: Qt.AlignHCenter; Layout.preferredHeight: 2.25 * Theme.touch; Layout.fillHeight: false; spacing: Theme.step },
            Secondary { id: caption; Layout.fillHeight: true; centered: true }
        ]
    }

    title: "Congratulations!"
    components: V3CommunityAcceptJoin {
        id: popup
        maximumVisibleExperiences: 4
        communityImage: banner; communityTitle: welcome; horizontalScrollSnap: pager
        communityHomePanel: homePage; communityHomeIcon: homeIcon
        experiencePageText: experiences.textLabel; experiencesContainer: tiles; experienceTemplate: TypeTile {}
        communityPostGradient: postDisc; communityPostIcon: postDisc.picture
    }
    footer: [
        PrimaryButton { text: "Got it"; color: popup.communityColor; target: popup; action: "Close" },
        OutlinedButton { text: "Open community home"; textColor: popup.communityColor; borderColor: textColor; target: popup; action: "OpenCommunityHome" }
    ]

    CommunityBanner { id: banner; tint: popup.communityColor }
    Title { id: welcome; centered: true; maxLines: 3 }
    Pager {
        id: pager
        implicitHeight: 3.6 * Theme.touch
        pageSpacing: Theme.margin

        Benefit {
            id: homePage
            text: "The community's home now appears on your map."
            color: popup.communityColor

            IconDisc {
                size: 2 * Theme.largeIcon
                color: popup.communityColor

                Avatar { id: homeIcon; anchors.centerIn: parent; size: parent.width - Theme.gap; placeholder: "groups" }
            }
        }
        Benefit {
            id: experiences
            text: "Its experiences now appear on the map and in the community home."

            RowLayout { id: tiles; spacing: Theme.step }
        }
        Benefit {
            text: "Write on the community's wall and talk with the other members."
            color: popup.communityColor

            IconDisc { id: postDisc; size: 2 * Theme.largeIcon; iconColor: Theme.white }
        }
    }
    PageDots { Layout.alignment: Qt.AlignHCenter; count: pager.pageCount; current: pager.currentPage; color: popup.communityColor }
}
