import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit
import "../walls/choices"

Sheet {
    title: "Chats"
    padding: 0
    components: ConversationsList {
        id: popup
        recyclableScrollRect: list; quickLoadIndicator: loading; noIndicators: empty
        chatCellTemplate: ChatRow {}
        minimizedHeight: 0
        getMyConversationsRequest: Api.path("/v{version}/Conversations")
    }
    footer: PrimaryButton { icon: "add_comment"; text: "New chat"; target: popup; action: "OnPressCreateNew" }

    RecyclingList { id: list; staticCells: Skeleton { id: loading; count: 1; padding: Theme.margin } }
    EmptyState { id: empty; visible: false; icon: "forum"; text: "Pin a chat to a place and invite your friends." }
}
