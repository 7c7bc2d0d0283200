import QtQuick
import QtQuick.Dialogs

// The system's file dialog, open while the gallery has a pick to answer.
Item {
    id: root

    required property QtObject model

    FileDialog {
        id: dialog
        title: root.model.title
        nameFilters: [root.model.nameFilter]
        fileMode: root.model.several ? FileDialog.OpenFiles : FileDialog.OpenFile
        onAccepted: root.model.Finish(selectedFiles)
        onRejected: root.model.Finish([])
    }

    // Later, so that the dialog's bindings have seen the new pick.
    readonly property bool wanted: model.open
    function follow() { wanted ? dialog.open() : dialog.close() }
    onWantedChanged: Qt.callLater(follow)
    Component.onCompleted: Qt.callLater(follow)
}
