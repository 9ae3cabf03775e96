import QtQuick 2.10

// A pop-over listing action entries (label, action, option): button rows,
// thin separators for an empty label or "-", and colour rows for the action
// "COLOR_PICKER". Its height is the sum of its rows. A click on a row
// reports its index, label and action; a swatch reports its colour id.
//
// Not built yet: the rows' hover and press looks and the scroll indicator;
// a marked row shows a check mark.
PopOver4Picker {
    id: pickerForActionList
    objectName: "pickerForActionList_"

    property alias model: actionRows_.model
    readonly property alias lineHeight: actionRows_.lineHeight
    readonly property alias separatorHeight: actionRows_.separatorHeight
    readonly property alias colorPickerHeight: actionRows_.colorPickerHeight
    property int listMargin: 2 * pixelScaleFactor
    // Set by the inspector's attachment menus; the lines keep their layout.
    property bool linesAdjustCentered: false

    signal listSelectionChanged(int index, string label, string action)
    signal colorSelectionChanged(int index)

    displayTitle: title !== "" && !showHandle && kdPlatformOS === "android"
    height: getHeightFromModel()

    // Read inside the height's binding, so a new model, title or pointer
    // side lays the picker out again.
    function getHeightFromModel() {
        var rows = 0
        var entries = actionRows_.entries(actionRows_.model)
        for (var i = 0; i < entries.length; ++i)
            rows += actionRows_.rowHeight(entries[i])
        return rows + 2 * frameMargin + 2 * listMargin
                + (showHandle && (direction === 0 || direction === 1) ? handleSize : 0) + titleHeight
    }

    function resetSelection() { actionRows_.resetSelection() }
    function setSelectedForIndex(index) { actionRows_.setSelectedForIndex(index) }
    function isSelected(index) { return actionRows_.isMarked(index) }

    PickerEntryList {
        id: actionRows_
        objectName: "pickerForActionListRows_"
        anchors.fill: parent
        anchors.margins: listMargin
        pixelScaleFactor: pickerForActionList.pixelScaleFactor
        fontRenderType: pickerForActionList.fontRenderType
        onRowClicked: pickerForActionList.listSelectionChanged(index, label, action)
        onColorClicked: pickerForActionList.colorSelectionChanged(colorId)
    }
}
