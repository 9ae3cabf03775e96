import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// Segments in two rows of one segment row each, the lower row numbered on
// from the upper. Each row is lineHeight high with its segments centred in
// it; a segment reports tooltip positions within its row, so both rows
// report alike.
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property int segmentSelected: 0
    property var titles: []
    property var toolTips: []
    property bool hidesUntitled: false
    property bool isActive: true
    property color segmentSelectedColorActive_: "#4d9adf"
    property color segmentSelectedColorInactive_: "#e2e1e6"
    property color segmentDeselectedColorActive_: "#9dc3ed"
    property color segmentDeselectedColorInactive_: "#e2e1e6"
    property color segmentLabelColorActive_: "white"
    property color segmentLabelColorInactive_: "#666666"
    property color segmentSelectedColor: isActive ? segmentSelectedColorActive_ : segmentSelectedColorInactive_
    property color segmentDeselectedColor: isActive ? segmentDeselectedColorActive_ : segmentDeselectedColorInactive_
    property color segmentLabelColor: isActive ? segmentLabelColorActive_ : segmentLabelColorInactive_
    property int lineHeight: 48 * pixelScaleFactor
    // Segments per row, the divisor of their width.
    property int tabCount: Math.ceil(titles.length / 2)
    property int tabWidths: width / tabCount - 2
    property int tabInsetLR: (width - tabCount * (tabWidths + 2 * pixelScaleFactor)) / 2
    property int layoutFontBaseSize: 9 * pixelScaleFactor
    property int pickerButtonSize: 20 * pixelScaleFactor
    // The document also loads where no controller is published.
    property int pickerButtonRadius: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.pickerButtonRadius() : 0
    property int pickerButtonFontSize: layoutFontBaseSize + 2 * pixelScaleFactor
    property font pickerButtonFont: KDTheme.lightFont(pickerButtonFontSize)

    signal triggered(int newSegment)
    signal tooltipTextChanged(string tooltip)
    signal tooltipMousePositionChanged(int x, int y)
    signal tooltipMouseExited()

    height: 2 * lineHeight

    Repeater {
        model: 2

        InlineSegmentPicker {
            readonly property int perRow: Math.ceil(maincomponent.titles.length / 2)

            objectName: index === 0 ? "upperRow" : "lowerRow"
            y: index * maincomponent.lineHeight
            width: maincomponent.width
            height: maincomponent.lineHeight
            pixelScaleFactor: maincomponent.pixelScaleFactor
            firstIndex: index * perRow
            titles: maincomponent.titles.slice(firstIndex, firstIndex + perRow)
            toolTips: maincomponent.toolTips.slice(firstIndex, firstIndex + perRow)
            selectedIndex: maincomponent.segmentSelected
            hidesUntitled: maincomponent.hidesUntitled
            segmentSelectedColor: maincomponent.segmentSelectedColor
            segmentDeselectedColor: maincomponent.segmentDeselectedColor
            segmentLabelColor: maincomponent.segmentLabelColor
            tabWidths: maincomponent.tabWidths
            tabInsetLR: maincomponent.tabInsetLR
            pickerButtonSize: maincomponent.pickerButtonSize
            pickerButtonRadius: maincomponent.pickerButtonRadius
            pickerButtonFont: maincomponent.pickerButtonFont
            onTriggered: maincomponent.triggered(newSegment)
            onTooltipTextChanged: maincomponent.tooltipTextChanged(tooltip)
            onTooltipMousePositionChanged: maincomponent.tooltipMousePositionChanged(x, y)
            onTooltipMouseExited: maincomponent.tooltipMouseExited()
        }
    }
}
