import QtQuick 2.10
import com.kandrovell.KDProgressPie 1.0
import com.kandrovell.KDTheme 1.0

// A thin round outline with a pie slice that grows clockwise from twelve
// o'clock with the completion percentage.
Rectangle {
    id: progressCircle_

    property real pixelScaleFactor: 1.0
    property int percentValue: 0
    property color outlineColor: "white"
    property color fillColor: "white"
    property int inset: 3 * pixelScaleFactor

    height: 24 * pixelScaleFactor
    width: height
    radius: height / 2
    border.width: 1
    border.color: outlineColor
    color: "transparent"

    // Painted with the frame that shows the circle; only a new percentage
    // repaints: the colours and the inset take effect with the next one.
    KDProgressPie {
        id: progressIcon_
        objectName: "progressIcon_"
        anchors.fill: parent
        percentValue: progressCircle_.percentValue
        fillColor: progressCircle_.fillColor
        inset: progressCircle_.inset
    }
}
