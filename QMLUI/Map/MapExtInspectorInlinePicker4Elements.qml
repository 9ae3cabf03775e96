import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Widgets"

// One choice out of four as a row of segments; its user writes
// segmentSelected back after each triggered(newSegment).
InlineSegmentPicker {
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int segmentSelected: 0
    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment2Title: "2"
    property string segment3Title: "3"
    property string segment0ToolTip: "0"
    property string segment1ToolTip: "1"
    property string segment2ToolTip: "2"
    property string segment3ToolTip: "3"
    titles: [segment0Title, segment1Title, segment2Title, segment3Title]
    toolTips: [segment0ToolTip, segment1ToolTip, segment2ToolTip, segment3ToolTip]
    selectedIndex: segmentSelected
}
