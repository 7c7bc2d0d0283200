import QtQuick
import Tirvo
import Kit
import "../blocks"

// A category with one of its posts.
Item {
    implicitWidth: 28 * Theme.step
    implicitHeight: 40 * Theme.step

    WallSingleCategoryWithPostController {
        id: chip
        attachmentPost: media.cell; postTextBg: paper; postText: words; loadingObject: bone
        categoryBg: ground; categoryIcon: glyph; categoryText: name; gradientOverlay: foot
    }
    Panel { id: ground; anchors.fill: parent }
    AttachmentThumbnail { id: media; width: parent.width; height: foot.y }
    Panel {
        id: paper
        anchors.fill: media

        Rectangle { anchors.fill: parent; color: Theme.softWhite }
        Secondary {
            id: words; anchors.centerIn: parent; width: parent.width - Theme.margin; centered: true; maxLines: 7
        }
    }
    Panel {
        id: foot
        y: parent.height - height; width: parent.width; height: Theme.chipHeight
        horizontal: true

        Icon { id: glyph; x: Theme.gap; y: x; size: Theme.smallIcon; color: Theme.white }
        Secondary { id: name; anchors.verticalCenter: parent.verticalCenter; x: Theme.chipHeight; color: Theme.white }
    }
    Rectangle { id: bone; anchors.fill: parent; color: Theme.sheet; Bone { anchors.fill: parent; radius: 0 } }
    Button { anchors.fill: parent; label: name.text; target: chip; action: "OnClicked"; argument: true }
}
