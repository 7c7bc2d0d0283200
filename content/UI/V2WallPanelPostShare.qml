import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

// It does not slide in, because its picture may be taken in the first frame.
Item {
    anchors.fill: parent

    WallPostItemShare {
        id: popup
        card: capture; shareButton: share
        profileImage: avatar; profileNameText: name; footerText: footer
        postText: caption; postTextOnly: quote; postImage: picture
    }
    ShareCard { id: capture; buttons: [share, exit] }
    Panel {
        anchors.fill: parent
        color: Theme.brand; endColor: Theme.accent

        TouchBlocker { anchors.fill: parent }
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter }
        spacing: Theme.margin

        Headline { text: "Tirvo"; centered: true; color: Theme.white }
        Card {
            padding: Theme.margin
            spacing: Theme.wideGap
            raised: true

            RowLayout {
                spacing: Theme.gap

                Avatar { id: avatar }
                Body { id: name; maxLines: 2 }
            }
            Body { id: caption; maxLines: 5 }
            Label {
                id: quote
                Layout.fillWidth: true
                maxLines: 14
                color: Theme.text
                font { family: Theme.fontFamily; pixelSize: Theme.titleSize }
            }
            Picture {
                id: picture
                Layout.fillWidth: true
                Layout.preferredHeight: (Theme.touch * 6.7) / Math.max(aspectRatio, 0.9)
                fillMode: Picture.Crop
                radius: Theme.cardRadius
            }
        }
        Body { id: footer; centered: true; maxLines: 2; color: Theme.white }
    }
    MediaButton { id: exit; x: Theme.gap; y: Theme.margin; icon: "close"; label: "Close"; target: popup; action: "OnPressExit" }
    PrimaryButton {
        id: share
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        icon: "share"; text: "Share"; color: Theme.white; textColor: Theme.text
        target: popup; action: "OnPressShare"
    }
}
