import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// A popover menu of actions (label, action, option): text rows, separator
// rows for an empty label or "-", and colour rows for the action
// "COLOR_PICKER". It is as high as its rows, its margins and its title
// strip, counted again only when the model or the title changes. A click
// on a row reports its index, label and action; a colour its index. It
// acts on no choice itself.
PopOver4Picker {
    id: pickerForActionList
    objectName: "pickerForActionList_"

    // Its own title and switch: the list draws the strip itself.
    property string title: ""
    property bool displayTitle: title !== "" && !showHandle && kdPlatformOS === "android"
    property font labelFont: KDTheme.headerFontForPopOver()
    property color labelColor: kdPlatformOS === "osx" ? "#bab9c0" : kdPlatformOS === "android" ? "#757575" : "#909090"
    property color labelDivisionLineColor: "transparent"
    property int lineHeight: (kdPlatformOS === "windows" ? 28 : kdPlatformOS === "winrt" || kdPlatformOS === "ios" ? 42
                              : kdPlatformOS === "android" ? 48 : 24) * pixelScaleFactor
    property int colorPickerHeight: 42 * pixelScaleFactor
    property int separatorHeight: 8 * pixelScaleFactor
    property int implicitHeight: 0
    property bool linesAdjustCentered: false
    property alias model: contentFrame_.model
    property alias flickableItem: contentFrame_.rows

    signal listSelectionChanged(int index, string label, string action)
    signal colorSelectionChanged(int index)

    height: implicitHeight

    // A change of scale or pointer alone keeps the height. The rows are
    // made at once, hidden as the picker is: a colour row reports its
    // colour while it is made, before its host shows the picker.
    onModelChanged: {
        implicitHeight = getHeightFromModel()
        contentFrame_.rows.forceLayout()
    }
    onTitleChanged: implicitHeight = getHeightFromModel()
    onDisplayTitleChanged: implicitHeight = getHeightFromModel()
    Component.onCompleted: implicitHeight = getHeightFromModel()

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    function getHeightFromModel() {
        if (!model)
            return 0
        var rows = contentFrame_.rows
        var entries = rows.entries(model)
        var tracing = DocumentTrace.isOn()
        if (tracing)
            trace("getHeightFromModel " + entries.length)
        var height = 0
        for (var i = 0; i < entries.length; ++i) {
            var entry = entries[i]
            if (tracing) {
                trace("Object item: " + i + " " + entry)
                trace(rows.labelOf(entry))
                trace(rows.actionOf(entry))
                trace(rows.optionOf(entry))
            }
            height += rows.isColorRow(entry) ? colorPickerHeight : rows.isSeparator(entry) ? separatorHeight : lineHeight
        }
        if (tracing)
            trace("base height " + height)
        height += 2 * contentFrame_.frameMargin + 2 * contentFrame_.listMargin
        if (showHandle && (direction === 0 || direction === 1))
            height += _pointerSegmentSize
        var titleHeight = displayTitle ? lineHeight : 0
        height += titleHeight
        if (tracing) {
            trace("final height " + height)
            trace("title height " + titleHeight)
        }
        return height
    }

    function resetSelection() { contentFrame_.rows.resetSelection() }
    function setSelectedForIndex(index) { contentFrame_.rows.setSelectedForIndex(index) }
    function isSelected(index) { return contentFrame_.rows.isMarked(index) }

    PickerListContent {
        id: contentFrame_
        objectName: "contentFrame_"
        holder: pickerForActionList
        rowsName: "pickerForActionListRows_"
        rowKind: "action"
        showTitle: pickerForActionList.displayTitle
        title: pickerForActionList.title
        titleFont: pickerForActionList.labelFont
        titleColor: pickerForActionList.labelColor
        titleLineColor: pickerForActionList.labelDivisionLineColor
        titleHeight: pickerForActionList.lineHeight
        rows.lineHeight: pickerForActionList.lineHeight
        rows.separatorHeight: pickerForActionList.separatorHeight
        rows.colorPickerHeight: pickerForActionList.colorPickerHeight
        rows.adjustCentered: pickerForActionList.linesAdjustCentered
        rows.accessibleNamePrefix: "PickerActionButtonFor"
        rows.onRowClicked: pickerForActionList.listSelectionChanged(index, label, action)
        rows.onColorClicked: pickerForActionList.colorSelectionChanged(colorId)
    }
}
