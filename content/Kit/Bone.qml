import QtQuick
import Tirvo

// One grey shape of a skeleton.
Panel {
    implicitHeight: Theme.wideGap
    radius: Theme.wideGap / 2
    color: Theme.line

    SkeletonFadeImageAnimation {}
}
