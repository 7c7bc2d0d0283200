pragma Singleton
import QtQuick

// Every colour, font and size of the app. Sizes are canvas units.
QtObject {
    readonly property color brand: "#0094DA"
    readonly property color brandSoft: "#E3F4FC"
    readonly property color link: "#1395ED"
    readonly property color accent: "#FF5599"
    readonly property color text: "#14202B"
    readonly property color secondaryText: "#5F6B76"
    readonly property color hint: "#8E99A3"
    readonly property color disabled: "#C3CBD2"
    readonly property color line: "#E1E6EB"
    readonly property color ground: "#ECEFF2"
    readonly property color field: "#F3F5F7"
    readonly property color sheet: "#FFFFFF"
    readonly property color danger: "#D93B3B"
    readonly property color success: "#1E9E62"
    readonly property color warning: "#F2A01E"
    readonly property color white: "#FFFFFF"
    readonly property color black: "#000000"
    readonly property color clear: "#00000000"
    // Over pictures and video.
    readonly property color softWhite: "#CCFFFFFF"
    readonly property color glass: "#66000000"
    readonly property color scrim: "#B3000000"
    readonly property color fade: "#80000000"
    // The lowest graphics quality switches shadows off.
    property bool drawsShadows: true
    readonly property color shadow: drawsShadows ? "#3314202B" : clear
    readonly property color pressed: "#1414202B"

    readonly property string fontFamily: "Inter"
    readonly property int displaySize: 96
    readonly property int headlineSize: 68
    readonly property int titleSize: 52
    readonly property int bodySize: 42
    readonly property int secondarySize: 36
    readonly property int captionSize: 32

    readonly property int screenWidth: 1080
    readonly property int step: 12
    readonly property int gap: 24
    readonly property int wideGap: 36
    readonly property int margin: 48
    readonly property int touch: 132
    readonly property int buttonHeight: 144
    readonly property int rowHeight: 156
    readonly property int headerHeight: 156
    readonly property int chipHeight: 96
    readonly property int smallIcon: 48
    readonly property int icon: 66
    readonly property int largeIcon: 120
    readonly property int hairline: 3
    readonly property int sheetRadius: 60
    readonly property int cardRadius: 36
    readonly property int fieldRadius: 36

    readonly property real disabledOpacity: 0.4
    readonly property real pressedOpacity: 0.6
    // Milliseconds.
    readonly property int quick: 120

    function alpha(color: color, opacity: real): color {
        return Qt.rgba(color.r, color.g, color.b, opacity)
    }
}
