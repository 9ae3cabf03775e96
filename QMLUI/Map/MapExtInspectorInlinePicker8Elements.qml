import QtQuick 2.10
import "Widgets"

// One choice out of eight in two rows of four; its user writes
// segmentSelected back after each triggered(newSegment).
TwoRowSegmentPicker {
    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment2Title: "2"
    property string segment3Title: "3"
    property string segment4Title: "4"
    property string segment5Title: "5"
    property string segment6Title: "6"
    property string segment7Title: "7"
    property string segment0ToolTip: ""
    property string segment1ToolTip: ""
    property string segment2ToolTip: ""
    property string segment3ToolTip: ""
    property string segment4ToolTip: ""
    property string segment5ToolTip: ""
    property string segment6ToolTip: ""
    property string segment7ToolTip: ""
    tabCount: 4
    titles: [segment0Title, segment1Title, segment2Title, segment3Title,
             segment4Title, segment5Title, segment6Title, segment7Title]
    toolTips: [segment0ToolTip, segment1ToolTip, segment2ToolTip, segment3ToolTip,
               segment4ToolTip, segment5ToolTip, segment6ToolTip, segment7ToolTip]
}
