import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0
import "../Inspector"

// The rows of the text, action and font lists, made for the rows in view
// only. An entry is a text, or for the action list an object with label,
// action and option. In the text and action lists an empty label or "-" is
// a separator row: blank and without pointer input for "", showing "-"
// and chosen like any row for "-". In the action list the action
// "COLOR_PICKER" makes a row of colour blocks with the option's colour
// selected. Rows keep the selection their list gives them while they are
// scrolled out of view.
ListView {
    id: pickerEntryList

    // "string", "action" or "font": the kind of rows made.
    property string rowKind: "string"
    property real pixelScaleFactor: 1.0
    property int fontRenderType: Text.QtRendering
    property bool adjustCentered: false
    property int lineHeight: 28
    property int separatorHeight: 12
    property int colorPickerHeight: 42
    // Rows whose label is empty are named after the next number instead.
    property string accessibleNamePrefix: ""
    // setSelectedForIndex shows at least this many rows from the chosen one.
    property int rowsBelowChosen: 6
    // The rows selected, by index; changed in place, so a row reads it once
    // when it is made.
    property var selectedRows_: ({})

    signal rowClicked(int index, string label, string action)
    signal colorClicked(int colorId)

    clip: true
    pixelAligned: true
    boundsBehavior: Flickable.StopAtBounds
    // No highlight is shown: the view's own empty one would glide after
    // the current row at every resize, hidden pickers too, asking for a
    // frame at each step.
    highlightFollowsCurrentItem: false
    ScrollBar.vertical: themeGridScrollViewVerticalScrollbar_.enabled ? themeGridScrollViewVerticalScrollbar_ : null
    delegate: rowKind === "action" ? actionRow_ : rowKind === "font" ? fontRow_ : stringRow_

    onModelChanged: selectedRows_ = ({})
    onContentXChanged: {
        if (contentX !== 0)
            contentX = 0
    }
    onContentYChanged: trace("FLICKABLE CONTENTY CHANGED " + contentY)

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    function labelOf(entry) {
        if (entry === undefined || entry === null)
            return ""
        return typeof entry === "object" ? String(entry.label) : String(entry)
    }

    function actionOf(entry) {
        return entry !== undefined && entry !== null && typeof entry === "object" ? String(entry.action) : ""
    }

    function optionOf(entry) {
        return entry !== undefined && entry !== null && typeof entry === "object" && entry.option !== undefined
                && entry.option !== null ? String(entry.option) : ""
    }

    // A colour row's colour: its option as a number, 0 without one.
    function colorOf(entry) {
        var colour = parseInt(optionOf(entry), 10)
        return isNaN(colour) ? 0 : colour
    }

    function isSeparator(entry) {
        var label = labelOf(entry)
        return label === "" || label === "-"
    }

    function isColorRow(entry) {
        return rowKind === "action" && actionOf(entry) === "COLOR_PICKER"
    }

    function rowHeight(entry) {
        if (rowKind === "font")
            return lineHeight
        return isColorRow(entry) ? colorPickerHeight : isSeparator(entry) ? separatorHeight : lineHeight
    }

    // A model of 0 or none has no rows.
    function entries(list) {
        return list && list.length !== undefined ? list : []
    }

    function accessibleName(entry) {
        var label = labelOf(entry)
        return accessibleNamePrefix + (label !== "" ? label : KDTheme.getNextAccessibleCount())
    }

    function isMarked(index) {
        return selectedRows_[index] === true
    }

    function markRow(index, on) {
        if (on)
            selectedRows_[index] = true
        else
            delete selectedRows_[index]
        var row = pickerEntryList.itemAtIndex(index)
        if (row)
            row.selected = on
    }

    function resetSelection() {
        Object.keys(selectedRows_).forEach(function(index) { markRow(Number(index), false) })
    }

    // Selects the row and shows it first, unless it is among the last
    // rowsBelowChosen rows; every row above counts as a line high.
    function setSelectedForIndex(index) {
        if (!(index >= 0 && index < count && Math.floor(index) === index))
            return
        markRow(index, true)
        var top = Math.max(0, Math.min(index, count - rowsBelowChosen))
        contentY = top * lineHeight
        trace("SCROLL TOP TO " + contentY)
    }

    function reportRow(index, entry) {
        rowClicked(index, labelOf(entry), actionOf(entry))
    }

    // A click: the row has selected itself.
    function clickedRow(index, entry) {
        selectedRows_[index] = true
        reportRow(index, entry)
    }

    ScrollBar {
        id: themeGridScrollViewVerticalScrollbar_
        objectName: "themeGridScrollViewVerticalScrollbar_"
        parent: pickerEntryList
        enabled: !KDTheme.uiFeatureTouchOptimized()
        visible: enabled
        interactive: enabled
    }

    Component {
        id: stringRow_

        PickerForStringListButton {
            width: pickerEntryList.width
            height: pickerEntryList.rowHeight(modelData)
            text: pickerEntryList.labelOf(modelData)
            selected: pickerEntryList.isMarked(index)
            showMouseOverIndicator: true
            adjustCentered: pickerEntryList.adjustCentered
            pixelScaleFactor: pickerEntryList.pixelScaleFactor
            fontRenderType: pickerEntryList.fontRenderType
            Accessible.role: Accessible.Button
            Accessible.name: pickerEntryList.accessibleName(modelData)
            Accessible.onPressAction: pickerEntryList.reportRow(index, modelData)
            onClicked: pickerEntryList.clickedRow(index, modelData)
        }
    }

    Component {
        id: fontRow_

        PickerForStringListButton {
            width: pickerEntryList.width
            height: pickerEntryList.lineHeight
            text: pickerEntryList.labelOf(modelData)
            selected: pickerEntryList.isMarked(index)
            showMouseOverIndicator: true
            pixelScaleFactor: pickerEntryList.pixelScaleFactor
            fontRenderType: pickerEntryList.fontRenderType
            onClicked: pickerEntryList.clickedRow(index, modelData)
        }
    }

    // A colour row shows its colour blocks in place of the button.
    Component {
        id: actionRow_

        Item {
            id: pickerLine_
            readonly property bool colorRow: pickerEntryList.isColorRow(modelData)
            property alias selected: pickerButton_.selected

            width: pickerEntryList.width
            height: pickerEntryList.rowHeight(modelData)

            PickerForActionListButton {
                id: pickerButton_
                objectName: "_pickerButton"
                anchors.fill: parent
                visible: !pickerLine_.colorRow
                text: pickerEntryList.labelOf(modelData)
                selected: pickerEntryList.isMarked(index)
                showMouseOverIndicator: true
                adjustCentered: pickerEntryList.adjustCentered
                pixelScaleFactor: pickerEntryList.pixelScaleFactor
                fontRenderType: pickerEntryList.fontRenderType
                Accessible.role: Accessible.Button
                Accessible.name: pickerEntryList.accessibleName(modelData)
                Accessible.onPressAction: pickerEntryList.reportRow(index, modelData)
                onClicked: pickerEntryList.clickedRow(index, modelData)
            }

            // Reports the option's colour as it is made, then every colour clicked.
            Loader {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 20 * pickerEntryList.pixelScaleFactor
                active: pickerLine_.colorRow
                sourceComponent: AIActionDetailsColorInput {
                    objectName: "extInspectorMarkerColorPicker"
                    itemColor: pickerEntryList.colorOf(modelData)
                    pixelScaleFactor: pickerEntryList.pixelScaleFactor
                    isEditable: true
                    onTriggered: pickerEntryList.colorClicked(newColor)
                }
            }
        }
    }
}
