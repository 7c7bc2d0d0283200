import QtQuick
import QtQuick.Controls as C
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Templates as T
import Qt.labs.folderlistmodel
import Kit

// The file dialog, open while the gallery has a pick to answer.
Item {
    id: root

    required property QtObject model
    readonly property bool wanted: model.open

    // Called later, so that the dialog's bindings have seen the new pick.
    function follow() {
        if (!wanted) {
            dialog.close()
            several.close()
        } else if (model.several) {
            several.open()
        } else {
            dialog.open()
        }
    }
    onWantedChanged: Qt.callLater(follow)
    Component.onCompleted: Qt.callLater(follow)

    // Where the system has no dialog, Qt draws its own into a window's overlay. That must not be the app's window,
    // which is too narrow and whose pointer belongs to the engine.
    Window {
        id: host
        objectName: "fileDialogWindow"
        title: root.model.title
        width: 600; height: 400
        palette.highlightedText: Theme.text
        flags: Qt.Dialog
        modality: Qt.WindowModal
        visible: (dialog.visible && probe.T.Overlay.overlay.visible) || several.visible
        onClosing: close => {
            close.accepted = false
            several.visible ? several.cancel() : dialog.reject()
        }

        Item { id: probe }
        FileDialog {
            id: dialog
            parentWindow: host
            title: root.model.title
            currentFolder: root.model.folder
            nameFilters: [root.model.nameFilter]
            fileMode: FileDialog.OpenFile
            onAccepted: root.model.Finish(selectedFiles)
            onRejected: root.model.Finish([])
        }

        // Qt's own dialog takes one file only, so a pick of several has a list of its own: a click on a folder opens
        // it, a click on a file ticks it, and the files go out in the order in which they were ticked.
        Rectangle {
            id: several
            objectName: "severalFilesPicker"
            anchors.fill: parent
            visible: false
            color: host.palette.window

            property var ticked: []
            property url current

            function open() {
                ticked = []
                current = root.model.folder
                visible = true
                list.forceActiveFocus()
            }
            function close() { visible = false }
            function accept() {
                if (ticked.length === 0) return
                visible = false
                root.model.Finish(ticked)
            }
            function cancel() {
                visible = false
                root.model.Finish([])
            }
            function toggle(url) {
                const at = ticked.findIndex(each => each.toString() === url.toString())
                const next = ticked.slice()
                at >= 0 ? next.splice(at, 1) : next.push(url)
                ticked = next
            }
            function isTicked(url) { return ticked.some(each => each.toString() === url.toString()) }
            function pathOf(url) { return decodeURIComponent(url.toString().replace(/^file:\/\//, "")) }
            function parentOf(url) {
                const text = url.toString().replace(/\/+$/, "")
                const cut = text.lastIndexOf("/")
                return cut > "file://".length ? text.slice(0, cut) : "file:///"
            }

            // "Photos (*.png *.jpg)" gives the patterns between the brackets.
            readonly property var patterns: {
                const inside = /\(([^)]*)\)/.exec(root.model.nameFilter)
                return inside ? inside[1].trim().split(/\s+/) : ["*"]
            }

            FolderListModel {
                id: folders
                folder: several.current
                showDirsFirst: true
                showDotAndDotDot: false
                nameFilters: several.patterns
                caseSensitive: false
            }

            Shortcut { sequences: [StandardKey.Cancel]; enabled: several.visible; onActivated: several.cancel() }
            Shortcut { sequences: ["Return", "Enter"]; enabled: several.visible; onActivated: several.accept() }

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8

                C.Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: root.model.title
                    font.bold: true
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    C.Button {
                        objectName: "folderUp"
                        text: "Up"
                        enabled: several.pathOf(several.current) !== "/"
                        onClicked: several.current = several.parentOf(several.current)
                    }
                    C.Label {
                        objectName: "severalFilesFolder"
                        Layout.fillWidth: true
                        text: several.pathOf(several.current)
                        elide: Text.ElideLeft
                    }
                }

                ListView {
                    id: list
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: folders
                    focus: true
                    C.ScrollBar.vertical: C.ScrollBar {}
                    delegate: C.ItemDelegate {
                        objectName: "severalFilesRow" + index
                        required property int index
                        required property string fileName
                        required property url fileUrl
                        required property bool fileIsDir
                        width: ListView.view.width
                        text: fileIsDir ? fileName + "/" : fileName
                        highlighted: !fileIsDir && several.isTicked(fileUrl)
                        onClicked: fileIsDir ? several.current = fileUrl : several.toggle(fileUrl)
                        C.CheckBox {
                            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                            visible: !parent.fileIsDir
                            checkable: false
                            checked: parent.highlighted
                            onClicked: several.toggle(parent.fileUrl)
                        }
                    }
                }

                RowLayout {
                    spacing: 8
                    Item { Layout.fillWidth: true }
                    C.Button {
                        objectName: "severalFilesCancel"
                        text: "Cancel"
                        onClicked: several.cancel()
                    }
                    C.Button {
                        objectName: "severalFilesOpen"
                        text: several.ticked.length > 1 ? "Open " + several.ticked.length : "Open"
                        enabled: several.ticked.length > 0
                        onClicked: several.accept()
                    }
                }
            }
        }
    }
}
