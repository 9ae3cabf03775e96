import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Widgets"

// Four tabs sized from the width of the item the selector is placed in; a
// click gives the tab the focus and reports it, and its user writes
// segmentSelected back.
ParentWidthSegmentRow {
    pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment2Title: "2"
    property string segment3Title: "3"
    property string segment0ToolTip: "0"
    property string segment1ToolTip: "1"
    property string segment2ToolTip: "2"
    property string segment3ToolTip: "3"
    tabCount: 4
    tabWidths: parentWidth / tabCount - 2 * pixelScaleFactor
    clickTakesFocus: true
    titles: [segment0Title, segment1Title, segment2Title, segment3Title]
    toolTips: [segment0ToolTip, segment1ToolTip, segment2ToolTip, segment3ToolTip]
}
