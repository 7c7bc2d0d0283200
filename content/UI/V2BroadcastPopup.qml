import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../chats/broadcast"

Page {
    undraggable: true
    showsHeader: false
    color: Theme.black
    topPadding: Theme.margin
    components: BroadcastPopup {
        id: popup
        sendLivePostRequest: Api.path("/v{version}/Walls/{wallId}/Posts")
        endLivePostRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Live")
        likeRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        dislikeRequest: Api.path("/v{version}/Walls/{wallId}/Posts/{postId}/Likes")
        nameText: name; titleText: heading; locationText: place; profileIcon: avatar; viewsCountText: views
        titleInput: input; likeToggle: like; micToggle: mic; videoToggle: camera; goLiveButton: goLive
        videoTexture: video; noVideoObject: noVideo; connectingLabel: connecting; liveLabel: onAir; notLiveLabel: offAir
        viewOnlyModeObjects: [heading, audience, viewerRow]
        editModeObjects: [input, hostRow, practice, goLive]
        practiceModeObjects: [heading, hostRow, edit, goLive]
        liveModeObjects: [heading, audience, hostRow, end]
        liveEndedModeObjects: [heading]
    }
    backdrop: [
        Picture { id: video; objectName: "video"; anchors.fill: parent },
        EmptyState { id: noVideo; anchors.fill: parent; dark: true; icon: "videocam_off"; text: "The camera is off." },
        Scrim { atTop: true; height: parent.height / 4 },
        Scrim {}
    ]
    overlay: ColumnLayout {
        id: connecting
        visible: false
        anchors.centerIn: parent
        spacing: Theme.gap

        Spinner { Layout.alignment: Qt.AlignHCenter; color: Theme.white }
        Body { text: "Connecting…"; color: Theme.white }
    }
    footer: [
        Title { id: heading; color: Theme.white; maxLines: 3 },
        PillField {
            id: input
            placeholder: "What is your broadcast about?"
            characterLimit: 100
            target: popup; changeAction: "OnTitleChangeValue"
        },
        RowLayout {
            id: hostRow
            spacing: Theme.step

            DeviceToggle { id: mic; label: "Microphone"; icon: "mic"; offIcon: "mic_off"; target: popup; action: "OnToggleMic" }
            DeviceToggle { id: camera; label: "Camera"; icon: "videocam"; offIcon: "videocam_off"; target: popup; action: "OnToggleVideo" }
            MediaButton { icon: "flip_camera_android"; label: "Switch camera"; discSize: Theme.largeIcon; target: popup; action: "OnPressSwitchCamera" }
            Spacer {}
            TonalButton { id: practice; small: true; text: "Practice"; target: popup; action: "OnPressPracticeButton" }
            TonalButton { id: edit; small: true; text: "Edit title"; target: popup; action: "OnPressEditButton" }
        },
        RowLayout {
            id: viewerRow
            spacing: Theme.step

            Spacer {}
            MediaButton { icon: "more_horiz"; label: "Options"; discSize: Theme.largeIcon; target: popup; action: "OnPressOptions" }
            DeviceToggle { id: like; label: "Like"; icon: "favorite_border"; offIcon: "favorite"; target: popup; action: "OnToggleLike" }
        },
        PrimaryButton { id: goLive; text: "Go live"; icon: "sensors"; target: popup; action: "OnPressGoLiveButton" },
        DangerButton { id: end; text: "End broadcast"; target: popup; action: "OnPressEndLiveButton" }
    ]

    RowLayout {
        spacing: Theme.gap

        Avatar {
            id: avatar
            size: Theme.touch
            Tappable { anchors.fill: parent; label: "Profile"; target: popup; action: "OnPressProfileButton" }
        }
        ColumnLayout {
            spacing: 0

            Strong { id: name; color: Theme.white; maxLines: 1 }
            Secondary {
                id: place
                color: Theme.softWhite
                maxLines: 1
                Tappable { anchors { fill: parent; margins: -Theme.gap } label: "Show on the map"; target: popup; action: "OnPressLocation" }
            }
        }
        MediaButton { icon: "close"; label: "Close"; target: popup; action: "OnPressClose" }
    }
    RowLayout {
        spacing: Theme.gap

        Badge { id: onAir; text: "LIVE"; fill: Theme.danger }
        Badge { id: offAir; text: "NOT LIVE"; fill: Theme.glass }
        RowLayout {
            id: audience
            spacing: Theme.step

            Icon { icon: "visibility"; size: Theme.smallIcon; color: Theme.white }
            Secondary { id: views; objectName: "viewers"; text: "0"; color: Theme.white }
        }
    }
}
