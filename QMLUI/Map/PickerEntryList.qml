import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The rows of the text and action list pickers. An entry is a text or an
// object with label, action and option; an empty label or "-" is a thin
// separator, the action "COLOR_PICKER" a row of colour swatches with the
// option's colour marked. Rows carry the marks the openers set.
ListView {
    id: pickerEntryList

    property real pixelScaleFactor: 1.0
    property int fontRenderType: Text.QtRendering
    property var markedRows: []
    readonly property int lineHeight: pixelScaleFactor * (kdPlatformOS === "windows" ? 28
                                                          : kdPlatformOS === "ios" ? 43
                                                          : kdPlatformOS === "android" ? 48
                                                          : kdPlatformOS === "winrt" ? 42 : 24)
    readonly property int separatorHeight: 12 * pixelScaleFactor
    readonly property int colorPickerHeight: 36 * pixelScaleFactor
    readonly property int colorCount: 10

    signal rowClicked(int index, string label, string action)
    signal colorClicked(int colorId)

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // No highlight is shown: the view's own empty one would glide after
    // the current row at every resize, hidden pickers too, asking for a
    // frame at each step.
    highlightFollowsCurrentItem: false

    function labelOf(entry) {
        if (entry === undefined || entry === null)
            return ""
        return typeof entry === "object" ? String(entry.label) : String(entry)
    }

    function actionOf(entry) {
        return entry !== undefined && entry !== null && typeof entry === "object" ? String(entry.action) : ""
    }

    function isSeparator(entry) {
        var label = labelOf(entry)
        return label === "" || label === "-"
    }

    function isColorRow(entry) {
        return actionOf(entry) === "COLOR_PICKER"
    }

    function rowHeight(entry) {
        return isColorRow(entry) ? colorPickerHeight : isSeparator(entry) ? separatorHeight : lineHeight
    }

    // A model of 0 or none has no rows.
    function entries(list) {
        return list !== undefined && list !== null && list.length !== undefined ? list : []
    }

    function resetSelection() {
        markedRows = []
    }

    function setSelectedForIndex(index) {
        if (index < 0 || index >= count)
            return
        if (markedRows.indexOf(index) < 0)
            markedRows = markedRows.concat([index])
        positionViewAtIndex(index, ListView.Contain)
    }

    function isMarked(index) {
        return markedRows.indexOf(index) >= 0
    }

    delegate: Item {
        id: row_
        width: pickerEntryList.width
        height: pickerEntryList.rowHeight(modelData)
        property bool separator: pickerEntryList.isSeparator(modelData)
        property bool colorRow: pickerEntryList.isColorRow(modelData)

        MouseArea {
            anchors.fill: parent
            visible: !row_.colorRow
            onClicked: pickerEntryList.rowClicked(index, pickerEntryList.labelOf(modelData),
                                                  pickerEntryList.actionOf(modelData))
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: 1
            color: "#d9d9d9"
            visible: row_.separator && !row_.colorRow
        }

        Text {
            anchors.fill: parent
            anchors.leftMargin: 8 * pickerEntryList.pixelScaleFactor
            anchors.rightMargin: 24 * pickerEntryList.pixelScaleFactor
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            visible: !row_.separator && !row_.colorRow
            text: pickerEntryList.labelOf(modelData)
            font: KDTheme.regularFont(13 * pickerEntryList.pixelScaleFactor)
            renderType: pickerEntryList.fontRenderType
        }

        Text {
            objectName: "pickerEntryMark_"
            anchors.right: parent.right
            anchors.rightMargin: 6 * pickerEntryList.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            visible: pickerEntryList.isMarked(index) && !row_.separator
            text: "\u2713"
            font: KDTheme.regularFont(13 * pickerEntryList.pixelScaleFactor)
            renderType: pickerEntryList.fontRenderType
        }

        Row {
            anchors.centerIn: parent
            spacing: 4 * pickerEntryList.pixelScaleFactor
            visible: row_.colorRow

            Repeater {
                model: row_.colorRow ? pickerEntryList.colorCount : 0

                Rectangle {
                    objectName: "pickerEntrySwatch_" + index
                    width: 20 * pickerEntryList.pixelScaleFactor
                    height: width
                    radius: width / 2
                    color: KDTheme.backgroundColorForIndex(index)
                    border.width: row_.swatchIsMarked(index) ? 2 * pickerEntryList.pixelScaleFactor : 1
                    border.color: row_.swatchIsMarked(index) ? "black" : "#bbbbbb"

                    MouseArea {
                        anchors.fill: parent
                        onClicked: pickerEntryList.colorClicked(index)
                    }
                }
            }
        }

        function swatchIsMarked(colorId) {
            return colorRow && String(modelData.option) === String(colorId)
        }
    }
}
