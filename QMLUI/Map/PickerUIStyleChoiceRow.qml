import QtQuick 2.10

// A label and one integer setting, chosen on the segment picker the row
// holds. A click stores the segment's value, marks the look as no longer a
// built-in theme and reads the value back, which alone moves the
// highlight. Nothing is announced: the controllers read the key when they
// next lay a view out.
Item {
    id: pickerUIStyleChoiceRow

    // The appearance picker whose scale, fonts and colours the row takes.
    property Item picker: null
    property string label
    property string key
    property int defaultValue: 0
    // The value each segment stores; empty, a segment stores its number. A
    // stored value the list lacks shows the first segment.
    property var storedValues: []
    property int lines: 1
    // The picker, laid in the slot at the right edge.
    default property alias segmentPickers: pickerSlot_.data
    readonly property Item segmentPicker: pickerSlot_.children.length > 0 ? pickerSlot_.children[0] : null
    readonly property int segmentSelected: segmentPicker ? segmentPicker.segmentSelected : 0

    width: parent ? parent.width : 0
    height: lines * picker.labelLineHeight

    function reload() {
        var value = QtPreferencesHandler.getIntFromSettings(key, defaultValue)
        if (storedValues.length > 0)
            value = Math.max(0, storedValues.indexOf(value))
        segmentPicker.segmentSelected = value
    }

    Rectangle {
        anchors.fill: parent
        color: pickerUIStyleChoiceRow.picker.labelLineBackgroundColor
    }

    Text {
        objectName: "choiceRowLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: pickerUIStyleChoiceRow.picker.inlineLabelInset
        anchors.rightMargin: 8 * pickerUIStyleChoiceRow.picker.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        text: pickerUIStyleChoiceRow.label
        textFormat: Text.PlainText
        font: pickerUIStyleChoiceRow.picker.labelFont
        renderType: pickerUIStyleChoiceRow.picker._globalFontRenderType
    }

    Item {
        id: pickerSlot_
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 200 * pickerUIStyleChoiceRow.picker.pixelScaleFactor
    }

    Connections {
        target: pickerUIStyleChoiceRow.segmentPicker
        function onVisibleChanged() {
            if (pickerUIStyleChoiceRow.segmentPicker.visible)
                pickerUIStyleChoiceRow.reload()
        }
        function onTriggered(newSegment) {
            var values = pickerUIStyleChoiceRow.storedValues
            QtPreferencesHandler.setIntForSettings(pickerUIStyleChoiceRow.key,
                                                   values.length > 0 ? values[newSegment] : newSegment)
            QtPreferencesHandler.setStringForSettings("displayUIThemeIntegratedSelection", "")
            pickerUIStyleChoiceRow.reload()
        }
    }
}
