import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The square button at the right end of the inspectors' context and role
// rows: "@", or the role letter. A click asks for the picker; in the
// pop-over form it also asks the controller to show one at the button,
// where the controller offers that.
// The caption's offset reads `pixelScaleFactor` from the host document.
Rectangle {
    id: contextPicker

    property alias font: contextPickerText.font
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

    function _requestPopover() {
        var x = displayOffsetX + contextPicker.x
        var y = displayOffsetY + contextPicker.y
        if (displayForItemModelIndex) {
            if (typeof QtHandler.displayContextPickerAt === "function")
                QtHandler.displayContextPickerAt(x, y, contextPicker, contextType, true, itemModelIndex)
        } else if (typeof QtHandler.displayProjectContextPickerAt === "function") {
            QtHandler.displayProjectContextPickerAt(x, y, contextPicker, contextType, true, projectUID)
        }
    }

    width: 24
    height: 24
    radius: 0
    color: "#4d9adf"

    Text {
        id: contextPickerText
        objectName: "contextPickerLabel"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: kdPlatformOS === "ios" ? 0 : -1 * pixelScaleFactor
        textFormat: Text.PlainText
        color: "white"
        text: contextPicker.contextType === "" ? "@" : contextPicker.contextType
        renderType: KDTheme.uiFeatureRenderStyle
    }

    MouseArea {
        id: contextPickerMouseArea
        objectName: "contextPickerMouseArea"
        anchors.fill: parent
        onClicked: {
            contextPicker.pickerRequested()
            if (contextPicker.showPickerAsPopover)
                contextPicker._requestPopover()
        }
    }
}
