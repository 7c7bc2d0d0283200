import QtQuick
import Tirvo
import Kit

// The two clips of one page of the introduction.
Item {
    id: clips

    required property string name
    readonly property VideoContainer videos: VideoContainer { startVideo: opening; loopVideo: repeated }

    VideoPlayer {
        id: opening
        videoPath: `:/content/accounts/intro/${clips.name}_start.mp4`
        autoStart: false; muted: true
    }
    VideoPlayer {
        id: repeated
        videoPath: `:/content/accounts/intro/${clips.name}_loop.mp4`
        autoStart: false; muted: true; loop: true
    }
}
