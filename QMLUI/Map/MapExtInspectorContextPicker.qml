import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The round "@" button of the inspectors' context rows; with a context type
// it shows the type's letter instead. A click asks for the picker.
// Not built yet: the pop-up picker it asks of the controller when
// showPickerAsPopover is true, placed by the display offsets, and the tool
// tip.
Rectangle {
    id: contextPicker

    property alias font: contextPickerLabel.font
    property alias mouseArea: contextPickerMouseArea
    property bool showPickerAsPopover: true
    property bool displayForItemModelIndex: true
    property var itemModelIndex
    property string projectUID: ""
    property string contextType: ""
    property int displayOffsetX: 0
    property int displayOffsetY: 0
    property var toolTip

    signal pickerRequested()

    width: 24
    height: 24
    color: "#4d9adf"

    Text {
        id: contextPickerLabel
        objectName: "contextPickerLabel"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: "white"
        text: contextPicker.contextType === "" ? "@" : contextPicker.contextType
        renderType: KDTheme.uiFeatureRenderStyle
    }

    MouseArea {
        id: contextPickerMouseArea
        objectName: "contextPickerMouseArea"
        anchors.fill: parent
        onClicked: contextPicker.pickerRequested()
    }
}
