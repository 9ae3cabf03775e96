import QtQuick 2.10

// Scrolls a flickable by the platform's wheel step: a notch moves its
// number of lines (the desktop's setting), as in the other programs, where
// the flickable alone would move a few pixels. It lies over the flickable,
// takes no button and passes the wheel on while everything fits.
MouseArea {
    id: wheelStepArea
    objectName: "wheelStepArea"

    property Flickable target: null
    // One line of the step, in pixels.
    property real lineHeight: 20

    anchors.fill: target
    acceptedButtons: Qt.NoButton

    function scrollBy(pixels) {
        var top = target.originY
        var bottom = top + Math.max(0, target.contentHeight - target.height)
        target.contentY = Math.max(top, Math.min(bottom, target.contentY + pixels))
    }

    onWheel: {
        if (!target || target.contentHeight <= target.height) {
            wheel.accepted = false
            return
        }
        var pixels = wheel.pixelDelta.y !== 0 ? -wheel.pixelDelta.y
                                               : -wheel.angleDelta.y / 120 * Qt.styleHints.wheelScrollLines * lineHeight
        scrollBy(pixels)
        wheel.accepted = true
    }
}
