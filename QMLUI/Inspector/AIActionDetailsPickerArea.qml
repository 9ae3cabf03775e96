import QtQuick 2.10

// A read-only value of an action-detail row with its picker icon; a press
// takes the focus from the row's text field and asks for the picker at the
// icon.
Item {
    id: pickerArea

    // The row whose scale, font and value the area shows.
    property Item row: null

    property string placeholder: ""
    property string iconSource: ""
    property bool iconOwnSize: false
    property int iconRightMargin: 2 * row.pixelScaleFactor
    signal requested(int x, int y)

    anchors.fill: parent
    visible: false

    Text {
        objectName: pickerArea.objectName + "Placeholder"
        anchors.left: parent.left
        anchors.leftMargin: 2 * row.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 18 * row.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        text: pickerArea.placeholder
        textFormat: Text.PlainText
        font: row.placeholderFont
        color: "#aaaaaa"
        visible: row.itemText === ""
    }
    Text {
        id: valueText
        objectName: pickerArea.objectName + "Text"
        anchors.left: parent.left
        anchors.leftMargin: 2 * row.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 18 * row.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        text: row.itemText
        textFormat: Text.PlainText
        font: row.placeholderFont
        color: "black"
        clip: true
        visible: row.itemText !== ""
    }
    Image {
        id: pickerIcon
        objectName: pickerArea.objectName + "PickerIcon"
        anchors.right: parent.right
        anchors.rightMargin: pickerArea.iconRightMargin
        anchors.verticalCenter: parent.verticalCenter
        width: pickerArea.iconOwnSize ? implicitWidth : 14 * row.pixelScaleFactor
        height: pickerArea.iconOwnSize ? implicitHeight : 14 * row.pixelScaleFactor
        source: pickerArea.iconSource
    }
    MouseArea {
        anchors.fill: parent
        onPressed: {
            valueText.focus = true
            pickerArea.requested(pickerIcon.x, pickerIcon.y)
        }
    }
}
