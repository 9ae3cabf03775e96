import QtQuick 2.10
import QtQuick.Window 2.2

// The floor of bench_startup: a window of the size given as
// --floor-size=<width>x<height> with one rectangle, which prints when its
// first frame was shown and quits a little later, so that its memory can be
// read then.
Window {
    id: window

    property bool shown: false
    property var size: sizeArgument()

    function sizeArgument() {
        var args = Qt.application.arguments
        for (var i = 0; i < args.length; ++i) {
            var match = /^--floor-size=(\d+)x(\d+)$/.exec(args[i])
            if (match)
                return [parseInt(match[1]), parseInt(match[2])]
        }
        return [1480, 880]
    }

    width: size[0]
    height: size[1]
    visible: true
    color: "#252525"

    Rectangle {
        anchors.fill: parent
        anchors.margins: 12
        color: "#f0eff5"
    }

    onFrameSwapped: {
        if (shown)
            return
        shown = true
        console.log("first-frame " + Date.now())
        quitTimer.start()
    }

    Timer {
        id: quitTimer
        interval: 250
        onTriggered: Qt.quit()
    }
}
