import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../walls/choices"

Dialog {
    title: "Choose a wall"
    padding: 0
    spacing: 0
    components: WallChoicesPopup {
        id: popup
        getConversationDatasRequest: Api.path("/v{version}/Conversations/{conversationId}")
        conversationBtnTemplate: ChatRow { wallChoice: true }
        scrollObject: chats; scrollContent: chats.column
    }

    ListRow {
        padding: Theme.margin
        implicitHeight: Theme.rowHeight + Theme.margin
        text: "Public wall"; subtitle: "What everyone has posted here"
        leading: IconDisc { icon: "public" }
        trailing: Icon { icon: "chevron_right"; color: Theme.hint }
        target: popup; action: "OnPressPublicWall"
    }
    ScrollColumn {
        id: chats
        objectName: "Chats here"

        sidePadding: 0; topPadding: 0; spacing: 0
        components: LayoutElementExtended { maxHeight: 8 * Theme.rowHeight }

        SectionHeader { leftPadding: Theme.margin; text: "Your chats here" }
    }
}
