import QtQuick 2.10
import "../InlineSwipe.js" as InlineSwipe
import "../Container"

// The library deck's mouse area beneath its other elements: it takes the
// presses and clicks that nothing above it takes, and reads a wheel or
// touchpad turn to the left, or on the touch platforms a sideways drag
// past its threshold, as a swipe to put the deck away.
MouseArea {
    id: menuInlineMouseArea

    property string tooltip: ""
    property point origin: Qt.point(0, 0)
    property real pixelScaleFactor: 1
    property int dragThreshold: 32 * pixelScaleFactor
    // A press of this area lasts.
    property bool inAction_: false

    signal triggered(var mouse)
    signal swipedLeft()

    ContainerShared { id: shared }

    onPressed: {
        shared.trace("MenuInlineMouseArea onPressed")
        mouse.accepted = true
        origin = Qt.point(mouse.x, mouse.y)
        inAction_ = true
    }

    onReleased: {
        shared.trace("MenuInlineMouseArea onReleased")
        mouse.accepted = true
        inAction_ = false
    }

    onClicked: {
        shared.trace("MenuInlineMouseArea onClicked")
        mouse.accepted = true
        inAction_ = false
        triggered(mouse)
    }

    // Every move past the threshold swipes again while the press lasts.
    onPositionChanged: {
        shared.trace("MenuInlineMouseArea onPositionChanged")
        if (inAction_ && InlineSwipe.pastThreshold(mouse, origin, dragThreshold) && shared.isTouchPlatform())
            swipedLeft()
    }

    onWheel: {
        shared.trace("MenuInlineMouseArea onWheel wheel.angleDelta.x " + wheel.angleDelta.x)
        if (InlineSwipe.wheelSwipes(wheel, -1))
            swipedLeft()
        else
            wheel.accepted = false
    }
}
