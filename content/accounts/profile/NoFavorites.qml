import QtQuick
import Kit

EmptyState { icon: "star_border"; text: "Tap the star on a place to keep it here." }
