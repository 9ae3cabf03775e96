import QtQuick 2.10

// The My Day calendar grid's row loader as its row documents see it: a
// Loader that declares every property of the grid's `actionCell` under the
// same name and type, with the values of a desktop row at scale 1 in the My
// Day window; the row it loads has it as its context object. `uid` stands
// in for the row's model role and `sectionHeaderLeftInset` for the grid's
// own value.
Loader {
    property string name: "Team meeting"
    property string subtitle: "09:00 - 10:30"
    property int level: 0
    property string itemDay: "10"
    property string itemMonth: "MARCH"
    property string itemWeekday: "TUESDAY"
    property string realColorMarker: ""
    property bool itemIsEditable: true
    property bool itemIsSelected: false
    property bool multiLine: true
    property real pixelScaleFactor: 1
    property bool desktopStyle: true
    property int fontPixelSize: 13 * pixelScaleFactor
    property int subtitleFontPixelSize: 9 * pixelScaleFactor
    property color fontColor: "white"
    property int fontStyle: Text.Normal
    property color fontStyleColor: "white"
    property color selectionFontColor: "white"
    property color selectionBackgroundColor: "#0068d8"
    property color backgroundColor: "transparent"
    property int sectionHeaderFontRenderType: Text.QtRendering
    property int sectionHeaderFontSize: 10 * pixelScaleFactor
    property int sectionHeaderBigFontSize: 12 * pixelScaleFactor
    property int sectionHeaderTagFontSize: 20 * pixelScaleFactor
    property color divisionLineColor: "#50909090"
    property bool showHeaderTopDivisionLine: false
    property bool showHeaderBottomDivisionLine: false
    property int sectionHeaderLeftInset: 0
    property string uid: "EVENT-1"

    width: 300 * pixelScaleFactor
    height: 36 * pixelScaleFactor
}
