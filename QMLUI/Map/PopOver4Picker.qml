import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A pop-over frame for pickers: a white panel with a title and a pointer on
// the edge given by direction, aimed at (pointToX, pointToY) in the
// positioning target. With a pointer it places itself sideways at that
// point; without one it centres itself in the target. Presses and wheel
// turns on it stay in it.
//
// Not built yet: the shadow, the open and close animations and the touch
// title bar; the frame and the pointer are plain rectangles.
Item {
    id: popOver4Picker

    property int pointToX: 0
    property int pointToY: 0
    property int direction: 0
    property var positioningTarget: null
    property bool manualPositioning: false
    property bool showHandle: ["osx", "ios", "windows", "winrt"].indexOf(kdPlatformOS) >= 0
    property real pixelScaleFactor: 1.0
    property int fontRenderType: Text.QtRendering
    property string title: ""
    property bool displayTitle: false
    property int handleSize: 12 * pixelScaleFactor
    property int frameMargin: 8 * pixelScaleFactor
    property int titleHeight: displayTitle && title !== "" ? 28 * pixelScaleFactor : 0
    // The pointer's depth, which the pickers keep room for in their height.
    property int _pointerSegmentSize: kdPlatformOS === "ios" || kdPlatformOS === "osx" ? 10 * pixelScaleFactor
                                      : kdPlatformOS === "windows" || kdPlatformOS === "winrt" ? 0
                                      : 7 * pixelScaleFactor
    // A picker's own items go below the title, inside the frame.
    default property alias content: popOverContent_.data

    onShowHandleChanged: updateLayout(false)
    onPointToXChanged: updateLayout(false)
    onWidthChanged: updateLayout(false)
    onPositioningTargetChanged: updateLayout(false)
    onVisibleChanged: {
        if (visible)
            updateLayout(false)
    }

    function updateLayout(forceLayout) {
        if (!(visible || forceLayout) || manualPositioning)
            return
        if (!showHandle) {
            if (positioningTarget) {
                x = Math.round((positioningTarget.width - width) / 2)
                y = Math.round((positioningTarget.height - height) / 2)
            }
        } else if (direction === 0 || direction === 1) {
            var left = Math.round(pointToX - width / 2)
            var rootWidth = typeof QtHandler !== "undefined" && QtHandler ? QtHandler.rootObjectWidth() : 0
            if (left > rootWidth - width - 4 * pixelScaleFactor)
                left = rootWidth - width - 4 * pixelScaleFactor
            if (left < 0)
                left = 4 * pixelScaleFactor
            x = left
        } else if (direction === 2) {
            x = pointToX - width
        } else if (direction === 3) {
            x = pointToX
        }
        popOverPointer_.update()
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }

    // The pointer: a turned square half under the frame, its tip at the
    // point.
    Rectangle {
        id: popOverPointer_
        objectName: "popOverPointer_"
        property point tip: Qt.point(pointToX - popOver4Picker.x, pointToY - popOver4Picker.y)
        visible: showHandle
        width: handleSize * Math.SQRT2
        height: width
        rotation: 45
        color: "white"
        border.width: 1
        border.color: "#d9d9d9"
        x: direction === 2 ? tip.x - width / 2 - handleSize / 2
           : direction === 3 ? tip.x - width / 2 + handleSize / 2 : tip.x - width / 2
        y: direction === 0 ? tip.y - height / 2 + handleSize / 2
           : direction === 1 ? tip.y - height / 2 - handleSize / 2 : tip.y - height / 2
    }

    Rectangle {
        id: popOverFrame_
        objectName: "popOverFrame_"
        anchors.fill: parent
        anchors.topMargin: showHandle && direction === 0 ? handleSize : 0
        anchors.bottomMargin: showHandle && direction === 1 ? handleSize : 0
        anchors.rightMargin: showHandle && direction === 2 ? handleSize : 0
        anchors.leftMargin: showHandle && direction === 3 ? handleSize : 0
        color: "white"
        border.width: 1
        border.color: "#d9d9d9"
        radius: 4 * pixelScaleFactor

        Text {
            id: popOverTitle_
            objectName: "popOverTitle_"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: titleHeight
            visible: titleHeight > 0
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: KDTheme.regularFont(13 * pixelScaleFactor)
            renderType: fontRenderType
        }

        Item {
            id: popOverContent_
            objectName: "popOverContent_"
            anchors.fill: parent
            anchors.margins: frameMargin
            anchors.topMargin: frameMargin + titleHeight
            clip: true
        }
    }
}
