import QtQuick 2.10
import "Widgets"

// One choice out of five as a row of segments; its user writes
// segmentSelected back after each triggered(newSegment).
InlineSegmentPicker {
    property int segmentSelected: 0
    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment2Title: "2"
    property string segment3Title: "3"
    property string segment4Title: "4"
    property string segment0ToolTip: ""
    property string segment1ToolTip: ""
    property string segment2ToolTip: ""
    property string segment3ToolTip: ""
    property string segment4ToolTip: ""
    titles: [segment0Title, segment1Title, segment2Title, segment3Title, segment4Title]
    toolTips: [segment0ToolTip, segment1ToolTip, segment2ToolTip, segment3ToolTip, segment4ToolTip]
    selectedIndex: segmentSelected
}
