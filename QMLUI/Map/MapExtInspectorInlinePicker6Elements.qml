import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Widgets"

// Up to six choices in two rows of three; a segment titled "" is hidden
// and keeps its place, so fewer choices fit too. Its user writes
// segmentSelected back after each triggered(newSegment). The flags,
// runsOnDesktop and pickerVerticalSpacing are there for hosts that set
// them; the picker reads none.
TwoRowSegmentPicker {
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment2Title: "2"
    property string segment3Title: "3"
    property string segment4Title: "4"
    property string segment5Title: "5"
    property string segment0ToolTip: ""
    property string segment1ToolTip: ""
    property string segment2ToolTip: ""
    property string segment3ToolTip: ""
    property string segment4ToolTip: ""
    property string segment5ToolTip: ""
    property bool runsOnDesktop: true
    property int pickerVerticalSpacing: Math.round((height - 2 * pickerButtonSize) / 3)
    tabCount: 3
    hidesUntitled: true
    titles: [segment0Title, segment1Title, segment2Title, segment3Title, segment4Title, segment5Title]
    toolTips: [segment0ToolTip, segment1ToolTip, segment2ToolTip, segment3ToolTip, segment4ToolTip, segment5ToolTip]
}
