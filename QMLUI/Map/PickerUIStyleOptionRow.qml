import QtQuick 2.10

// A label and six choices bound to one or more integer settings. It shows
// the stored value, and the choice only when every key holds the same one;
// a click stores the choice under every key, marks the look as no longer a
// built-in theme, runs the row's apply calls and reads the value back,
// which alone moves the highlight.
Item {
    id: pickerUIStyleOptionRow

    // The appearance picker whose scale, fonts and colours the row takes.
    property Item picker: null
    property string label
    property var segmentTitles: ["0", "1", "2", "3", "4", "5"]
    // The keys, stored in this order, and the default each is read with.
    property var keys: []
    property var defaults: []
    // Slots of the preferences object, called in this order after a choice;
    // rows that take effect later have none.
    property var applyCalls: []
    readonly property alias segmentSelected: optionPicker_.segmentSelected

    width: parent ? parent.width : 0
    height: 2 * picker.labelLineHeight

    Rectangle {
        anchors.fill: parent
        color: pickerUIStyleOptionRow.picker.labelLineBackgroundColor
    }

    Text {
        objectName: "optionRowLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: pickerUIStyleOptionRow.picker.inlineLabelInset
        anchors.rightMargin: 8 * pickerUIStyleOptionRow.picker.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        text: pickerUIStyleOptionRow.label
        textFormat: Text.PlainText
        font: pickerUIStyleOptionRow.picker.labelFont
        renderType: pickerUIStyleOptionRow.picker._globalFontRenderType
    }

    MapExtInspectorInlinePicker6Elements {
        objectName: "optionRowPicker"
        id: optionPicker_
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 200 * pickerUIStyleOptionRow.picker.pixelScaleFactor
        lineHeight: pickerUIStyleOptionRow.picker.labelLineHeight
        pixelScaleFactor: pickerUIStyleOptionRow.picker.pixelScaleFactor
        segment0Title: pickerUIStyleOptionRow.segmentTitles[0]
        segment1Title: pickerUIStyleOptionRow.segmentTitles[1]
        segment2Title: pickerUIStyleOptionRow.segmentTitles[2]
        segment3Title: pickerUIStyleOptionRow.segmentTitles[3]
        segment4Title: pickerUIStyleOptionRow.segmentTitles[4]
        segment5Title: pickerUIStyleOptionRow.segmentTitles[5]

        function reload() {
            var keys = pickerUIStyleOptionRow.keys
            var values = keys.map(function(key, i) {
                return QtPreferencesHandler.getIntFromSettings(key, pickerUIStyleOptionRow.defaults[i])
            })
            segmentSelected = values.every(function(value) { return value === values[0] }) ? values[0] : -1
        }

        onVisibleChanged: {
            if (visible)
                reload()
        }
        onTriggered: {
            pickerUIStyleOptionRow.keys.forEach(function(key) {
                QtPreferencesHandler.setIntForSettings(key, newSegment)
            })
            QtPreferencesHandler.setStringForSettings("displayUIThemeIntegratedSelection", "")
            pickerUIStyleOptionRow.applyCalls.forEach(function(call) {
                QtPreferencesHandler[call]()
            })
            reload()
        }
    }
}
