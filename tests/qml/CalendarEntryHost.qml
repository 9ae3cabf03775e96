import QtQuick 2.10

// The calendar preview's row loader as its entry sees it: a Loader that
// declares every property of the preview's `actionCell` under the same
// name and type, with the values of a desktop row at scale 1; the entry
// it loads has it as its context object. `uid` stands in for the row's
// model role.
Loader {
    property real pixelScaleFactor: 1
    property bool desktopStyle: false
    property bool multiLine: true
    property string name: "Team meeting"
    property string subtitle: "09:00 - 10:30"
    property int level: 0
    property string realColorMarker: ""
    property color backgroundColor: "#12000000"
    property color fontColor: "#202020"
    property int fontStyle: Text.Normal
    property color fontStyleColor: "transparent"
    property int fontPixelSize: 13 * pixelScaleFactor
    property int subtitleFontPixelSize: 10 * pixelScaleFactor
    property int sectionHeaderFontRenderType: Text.QtRendering
    property string uid: "EVENT-1"

    width: 268 * pixelScaleFactor
    height: 32 * pixelScaleFactor
}
