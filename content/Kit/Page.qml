import QtQuick
import Tirvo

// A sheet that fills the screen, with its header below a notch.
Sheet {
    fullscreen: true
    radius: 0
    closeIcon: "arrow_back"
    topPadding: Theme.gap + notch.inset

    IPhoneXHeaderController { id: notch }
}
