import QtQuick 2.10

// The pointer area of one segment: it spans its segment's width and the
// picker's height, and reports clicks and the pointer for tooltips through
// the picker's signals.
MouseArea {
    // The segment this area stands for.
    property var target
    property Item picker
    property int segmentIndex: 0
    property string toolTip

    hoverEnabled: true
    onClicked: picker.triggered(segmentIndex)
    onEntered: picker.tooltipTextChanged(toolTip)
    onExited: picker.tooltipMouseExited()
    onPositionChanged: {
        var at = target.mapToItem(picker, 0, 0)
        picker.tooltipMousePositionChanged(mouse.x + picker.x + at.x, mouse.y + at.y)
    }
}
