import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../../autocomplete"
import "../../posts/attachments"
import "../../walls/composer"

Sheet {
    id: sheet

    title: "New post"
    padding: 0
    components: [
        WallNewPostPopup {
            id: popup
            header: summary; inputField: input; suggestedHashtags: suggestions; carousel: media; createButton: send
            minimizedHeight: 0; maximizer: resume
            sendPostRequest: Api.path("/v{version}/Walls/{wallId}/Posts")
        },
        ComposerHeader {
            id: summary
            addressBlock: place; addressText: place.titleLabel; categoryGradient: category; categoryIcon: category.picture
            communityHeader: community; communityLabel: communityName; communityGradient: badge; communityIcon: badge.picture
            communityObjects: [date, audience]; communityDateLabel: date.titleLabel; communityPrivacyLabel: audienceText
        },
        PrimaryButton {
            id: resume
            parent: sheet
            anchors { top: parent.top; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
            small: true
            text: "Back to your post"; icon: "edit"; target: popup; action: "Maximize"
        }
    ]
    footer: RowLayout {
        spacing: 0

        IconButton { icon: "photo_camera"; iconColor: Theme.brand; label: "Camera"; target: popup; action: "OnPressedAddFromCaptureToPost" }
        IconButton { icon: "photo_library"; iconColor: Theme.brand; label: "Library"; target: popup; action: "OnPressedAddFromLibraryToPost" }
        IconButton { icon: "where_to_vote"; iconColor: Theme.brand; label: "Check in"; target: popup; action: "OnPressedCheckIn" }
        IconButton { icon: "sensors"; iconColor: Theme.brand; label: "Go live"; target: popup; action: "OnPressedPostLive" }
        PrimaryButton { id: send; Layout.leftMargin: Theme.gap; text: "Post"; target: popup; action: "OnPressedSendPost" }
    }

    ScrollColumn {
        topPadding: 0
        spacing: Theme.step

        MenuRow {
            id: place
            padding: 0
            text: "Your location"; label: "Change place"; target: popup; action: "OnPressChangeAddress"
            leading: IconDisc { id: category; size: Theme.largeIcon; iconColor: Theme.white }
        }
        RowLayout {
            id: community
            spacing: Theme.wideGap

            IconDisc { id: badge; size: Theme.largeIcon; iconColor: Theme.white }
            Strong { id: communityName; maxLines: 2 }
        }
        MenuRow { id: date; padding: 0; icon: "event"; target: popup; action: "OnPressChangeDateTime" }
        Tappable {
            id: audience
            Layout.fillWidth: true
            implicitHeight: Theme.rowHeight
            label: "Change visibility"; target: popup; action: "OnPressChangePrivacySettings"

            RowLayout {
                anchors.fill: parent
                spacing: Theme.wideGap

                Icon { icon: "visibility"; color: Theme.secondaryText }
                Secondary { id: audienceText; color: Theme.text; maxLines: 2 }
                Icon { icon: "chevron_right"; color: Theme.hint }
            }
        }
        Divider {}
        TokenField {
            id: input
            minLines: 4; maxLines: 12
            placeholder: "What's happening here?"

            CreatePostTextFilters { id: filter; inputField: input; assist: mentions.assist }
        }
        MentionAssist { id: mentions; upwards: false }
        ScrollRow {
            id: hashtags
            visible: false
            sidePadding: 0
            components: SuggestedHashtags {
                id: suggestions
                inputFieldFilter: filter; suggestedHashtagContent: hashtags.row
                hashtagTemplate: TonalButton { small: true; keepsFocus: true; color: Theme.alpha(textColor, 0.12) }
            }
        }
        Carousel { id: media; Layout.fillWidth: true; implicitHeight: 6 * Theme.touch; visible: false; crop: true }
        Item { implicitHeight: 2 * Theme.rowHeight }
    }
}
