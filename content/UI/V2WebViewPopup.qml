import QtQuick
import QtQuick.Layouts
import Tirvo
import Kit

Page {
    id: page
    padding: 0
    components: WebviewPopup { title: page.titleLabel; webView: web; loadingIndicator: spinner }
    overlay: [
        Spinner { id: spinner; anchors.centerIn: parent },
        EmptyState { id: failure; anchors.fill: parent; visible: false; icon: "cloud_off"; text: "This page could not be loaded." }
    ]

    ScrollColumn {
        Text {
            objectName: "WebViewObject"
            Layout.fillWidth: true
            text: "<style>a { color: " + Theme.link + " } p { margin-bottom: " + Theme.margin + "px }</style>" + web.html
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: Theme.text
            font { family: Theme.fontFamily; pixelSize: Theme.bodySize }

            WebView { id: web; failureNotice: failure }
        }
    }
}
