import QtQuick
import QtQuick.Dialogs
import QtQuick.Templates as T
import Kit

// The file dialog, open while the gallery has a pick to answer.
Item {
    id: root

    required property QtObject model
    readonly property bool wanted: model.open

    // Called later, so that the dialog's bindings have seen the new pick.
    function follow() { wanted ? dialog.open() : dialog.close() }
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
        visible: dialog.visible && probe.T.Overlay.overlay.visible
        onClosing: close => { close.accepted = false; dialog.reject() }

        Item { id: probe }
        FileDialog {
            id: dialog
            parentWindow: host
            title: root.model.title
            currentFolder: root.model.folder
            nameFilters: [root.model.nameFilter]
            fileMode: root.model.several ? FileDialog.OpenFiles : FileDialog.OpenFile
            onAccepted: root.model.Finish(selectedFiles)
            onRejected: root.model.Finish([])
        }
    }
}
