import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import "InlineSwipe.js" as InlineSwipe

// A mouse area of the inspectors that also reads a sideways drag past its
// threshold, in either direction, or a sideways wheel turn, as a swipe.
// Its own click, `triggered`, never follows a swipe of the same press.
MouseArea {
    id: inlineMouseArea

    property string tooltip: ""
    property point origin: Qt.point(0, 0)
    property real pixelScaleFactor: 1.0
    property int dragThreshold: 32 * pixelScaleFactor
    property bool _swiped: false

    signal triggered(var mouse)
    signal swipedRight()

    onPressed: {
        origin = Qt.point(mouse.x, mouse.y)
        _swiped = false
    }

    onPositionChanged: {
        if (pressed && !_swiped && InlineSwipe.pastThreshold(mouse, origin, dragThreshold)) {
            _swiped = true
            swipedRight()
        }
    }

    onClicked: {
        if (_swiped)
            return
        if (DocumentTrace.isOn())
            DocumentTrace.write("MapExtInspectorInlineMouseArea onClicked")
        triggered(mouse)
    }

    onWheel: {
        if (DocumentTrace.isOn())
            DocumentTrace.write("MapExtInspectorInlineMouseArea onWheel wheel.angleDelta.x " + wheel.angleDelta.x)
        if (InlineSwipe.wheelSwipes(wheel, 1))
            swipedRight()
        else
            wheel.accepted = false
    }
}
