import QtQuick
import Tirvo

// One player of MediaPlayerPool. Videos start silent until the user asks for sound.
Item {
    VideoPlayer { muted: true }
}
