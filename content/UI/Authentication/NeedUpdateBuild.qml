import QtQuick
import Tirvo
import Kit

Item {
    anchors.fill: parent

    NeedUpdateBuildState {}
    EmptyState {
        anchors.fill: parent
        icon: "system_update"
        title: "Time for an update"
        text: "This version of Tirvo is no longer supported. Please install the latest one."
    }
}
