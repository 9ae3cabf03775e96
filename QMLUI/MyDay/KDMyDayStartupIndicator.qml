import QtQuick 2.10

// The My Day window's start-up indicator: four segments lit one after the
// other every 400 ms while running. The active segment is opaque and the
// one before it half lit, except that segment 4 stays dim while segment 1
// is lit. Stopped, it keeps its segment, so it goes on from there.
Rectangle {
    id: progressIndicatorForStartup
    objectName: "progressIndicatorForStartup"

    property int segWidth: 8
    property int segHeight: segWidth
    property int segSpacing: 4
    property int activeSegment: 1
    property color segmentColor: "white"
    property alias running: rotationTimer.running

    // Opacities of the four segments for each active one.
    readonly property var segmentOpacities: ({
        1: [1, 0.1, 0.1, 0.1],
        2: [0.4, 1, 0.1, 0.1],
        3: [0.1, 0.4, 1, 0.1],
        4: [0.1, 0.1, 0.4, 1]
    })

    function activateSegment(seg) {
        var opacities = typeof seg === "number" ? segmentOpacities[seg] : undefined
        if (!opacities)
            return
        progressField1.opacity = opacities[0]
        progressField2.opacity = opacities[1]
        progressField3.opacity = opacities[2]
        progressField4.opacity = opacities[3]
    }

    width: 48
    height: 10
    color: "transparent"

    Component.onCompleted: activateSegment(activeSegment)

    Timer {
        id: rotationTimer
        objectName: "rotationTimer"
        interval: 400
        repeat: true
        running: false
        onTriggered: {
            progressIndicatorForStartup.activeSegment = progressIndicatorForStartup.activeSegment < 4
                    ? progressIndicatorForStartup.activeSegment + 1 : 1
            progressIndicatorForStartup.activateSegment(progressIndicatorForStartup.activeSegment)
        }
    }

    Row {
        anchors.fill: progressIndicatorForStartup
        spacing: progressIndicatorForStartup.segSpacing

        Rectangle {
            id: progressField1
            objectName: "progressField1"
            width: progressIndicatorForStartup.segWidth
            height: progressIndicatorForStartup.segHeight
            color: progressIndicatorForStartup.segmentColor
        }
        Rectangle {
            id: progressField2
            objectName: "progressField2"
            width: progressIndicatorForStartup.segWidth
            height: progressIndicatorForStartup.segHeight
            color: progressIndicatorForStartup.segmentColor
        }
        Rectangle {
            id: progressField3
            objectName: "progressField3"
            width: progressIndicatorForStartup.segWidth
            height: progressIndicatorForStartup.segHeight
            color: progressIndicatorForStartup.segmentColor
        }
        Rectangle {
            id: progressField4
            objectName: "progressField4"
            width: progressIndicatorForStartup.segWidth
            height: progressIndicatorForStartup.segHeight
            color: progressIndicatorForStartup.segmentColor
        }
    }
}
