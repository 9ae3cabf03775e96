import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// A popover listing texts, one row each; an empty text or "-" is a
// separator row. Its height is made for lineCount rows of a line each,
// whatever the model holds; further rows scroll. A click reports the row's
// index and text. Its hosts fill the model, clear and set the selection
// and show it; nothing is cleared or scrolled when it shows.
PopOver4Picker {
    id: pickerForStringList
    objectName: "pickerForStringList_"

    // Its own title and switch: the list draws the strip itself.
    property string title: ""
    property bool displayTitle: title !== "" && !showHandle && kdPlatformOS === "android"
    property font labelFont: KDTheme.headerFontForPopOver()
    property color labelColor: kdPlatformOS === "osx" ? "#bab9c0" : kdPlatformOS === "android" ? "#757575" : "#909090"
    property color labelDivisionLineColor: "transparent"
    property int lineCount: model ? model.length : 2
    property int lineHeight: (kdPlatformOS === "windows" ? 28 : kdPlatformOS === "winrt" ? 42
                              : kdPlatformOS === "ios" ? 43 : kdPlatformOS === "android" ? 48 : 24) * pixelScaleFactor
    property int separatorHeight: 12 * pixelScaleFactor
    property int implicitHeight: lineCount * lineHeight + 2 * contentFrame_.frameMargin + 2 * contentFrame_.listMargin
                                 + (showHandle && (direction === 0 || direction === 1) ? _pointerSegmentSize : 0)
                                 + (displayTitle ? lineHeight : 0)
    property bool linesAdjustCentered: false
    property alias model: contentFrame_.model
    property alias flickableItem: contentFrame_.rows

    signal listSelectionChanged(int index, string label)

    height: implicitHeight

    function resetSelection() { contentFrame_.rows.resetSelection() }
    function setSelectedForIndex(index) { contentFrame_.rows.setSelectedForIndex(index) }
    function isSelected(index) { return contentFrame_.rows.isMarked(index) }

    PickerListContent {
        id: contentFrame_
        objectName: "contentFrame_"
        holder: pickerForStringList
        rowsName: "pickerForStringListRows_"
        winrtLineWidth: 1
        showTitle: pickerForStringList.displayTitle
        title: pickerForStringList.title
        titleFont: pickerForStringList.labelFont
        titleColor: pickerForStringList.labelColor
        titleLineColor: pickerForStringList.labelDivisionLineColor
        titleHeight: pickerForStringList.lineHeight
        rows.lineHeight: pickerForStringList.lineHeight
        rows.separatorHeight: pickerForStringList.separatorHeight
        rows.adjustCentered: pickerForStringList.linesAdjustCentered
        rows.accessibleNamePrefix: "PickerSelectionButtonFor"
        rows.onRowClicked: pickerForStringList.listSelectionChanged(index, label)
    }
}
