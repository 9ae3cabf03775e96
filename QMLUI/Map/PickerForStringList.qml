import QtQuick 2.10

// A pop-over listing texts, one row each; an empty text or "-" is a thin
// separator. Its height is made for lineCount rows, whatever the model
// holds; further rows scroll. A click reports the row's index and text.
//
// Not built yet: the rows' hover and press looks and the scroll indicator;
// a marked row shows a check mark.
PopOver4Picker {
    id: pickerForStringList
    objectName: "pickerForStringList_"

    property alias model: stringRows_.model
    property int lineCount: stringRows_.model === undefined || stringRows_.model === null
                            ? 2 : stringRows_.entries(stringRows_.model).length
    readonly property alias lineHeight: stringRows_.lineHeight
    readonly property alias separatorHeight: stringRows_.separatorHeight
    property int listMargin: 2 * pixelScaleFactor

    signal listSelectionChanged(int index, string label)

    displayTitle: title !== "" && !showHandle && kdPlatformOS === "android"
    height: lineHeight * lineCount + 2 * frameMargin + 2 * listMargin
            + (showHandle && (direction === 0 || direction === 1) ? handleSize : 0) + titleHeight

    function resetSelection() { stringRows_.resetSelection() }
    function setSelectedForIndex(index) { stringRows_.setSelectedForIndex(index) }
    function isSelected(index) { return stringRows_.isMarked(index) }

    PickerEntryList {
        id: stringRows_
        objectName: "pickerForStringListRows_"
        anchors.fill: parent
        anchors.margins: listMargin
        pixelScaleFactor: pickerForStringList.pixelScaleFactor
        fontRenderType: pickerForStringList.fontRenderType
        onRowClicked: pickerForStringList.listSelectionChanged(index, label)
    }
}
