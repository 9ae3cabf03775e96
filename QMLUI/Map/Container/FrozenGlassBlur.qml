import QtQuick 2.10
import QtQuick.Window 2.2
import QtGraphicalEffects 1.0

// One blur of the frozen glass, placed and shown by its holder. The blur
// inside is made once its window shows with the glass not held back and is
// kept from then on, so a start-up that holds the glass back for its first
// frame makes none before that frame.
Item {
    id: glass

    property var source: null
    property real radius: 0
    property bool heldBack: false
    // Null until made.
    readonly property Item blur: blurLoader.item

    property bool _completed: false
    readonly property bool _wanted: !heldBack && (!Window.window || Window.window.visible)

    function makeWhenWanted() {
        if (_completed && _wanted)
            blurLoader.active = true
    }

    on_WantedChanged: makeWhenWanted()
    Component.onCompleted: {
        _completed = true
        makeWhenWanted()
    }

    Loader {
        id: blurLoader
        anchors.fill: parent
        active: false
        sourceComponent: Component {
            FastBlur {
                source: glass.source
                radius: glass.radius
            }
        }
    }
}
