import QtQuick 2.10
import "Widgets"

// One choice out of three as a row of segments; its user writes
// segmentSelected back after each triggered(newSegment).
// Not built yet: the segments' tooltip texts and signals, the editing
// flags, the desktop switch of the segment height and the corner radius
// the scene controller gives.
InlineSegmentPicker {
    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment2Title: "2"
    titles: [segment0Title, segment1Title, segment2Title]
}
