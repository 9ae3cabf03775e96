import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A square picker button for contexts ("@") or one responsibility role (its
// letter). A press asks the host's QtHandler to show the picker of that type
// at the button; hovering explains the button through the host's tooltip,
// when the host gives one.
Rectangle {
    id: contextPicker

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property alias fontFamily: contextPickerText.font.family
    property alias fontSize: contextPickerText.font.pixelSize
    property alias fontBold: contextPickerText.font.bold
    property alias mouseArea: contextPickerMouseArea
    property var itemModelIndex
    property string contextType: ""
    property int displayOffsetX: 0
    property int displayOffsetY: 0
    property bool attachedToPopover: false
    property var toolTip

    signal pickerRequested()

    function toolTipText() {
        if (contextType === "R")
            return qsTr("<b>RACI: Responsible</b><br/>Set the responsible for this task.")
        if (contextType === "A")
            return qsTr("<b>RACI: Accountable</b><br/>Set the accountable for this task.")
        if (contextType === "C")
            return qsTr("<b>RACI: Consulted</b><br/>Set the consulted for this task.")
        if (contextType === "I")
            return qsTr("<b>RACI: Informed</b><br/>Set the informed for this task.")
        return qsTr("<b>Context</b><br/>Assign one or more contexts (people, locations, events).")
    }

    width: 24 * pixelScaleFactor
    height: 24 * pixelScaleFactor
    color: "#4d9adf"

    Text {
        id: contextPickerText
        objectName: "contextPickerText"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: "Open Sans"
        font.pixelSize: 16 * contextPicker.pixelScaleFactor
        font.bold: false
        color: "white"
        textFormat: Text.PlainText
        text: contextPicker.contextType === "" ? "@" : contextPicker.contextType
    }

    // Without a tooltip from the host the hover shows nothing.
    MouseArea {
        id: contextPickerMouseArea
        objectName: "contextPickerMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            contextPicker.pickerRequested()
            QtHandler.displayContextPickerAt(contextPicker.contextType, contextPicker.displayOffsetX + contextPicker.x,
                                             contextPicker.displayOffsetY + contextPicker.y,
                                             contextPicker.attachedToPopover)
        }
        onEntered: {
            if (contextPicker.toolTip)
                contextPicker.toolTip.text = contextPicker.toolTipText()
        }
        onPositionChanged: {
            if (contextPicker.toolTip)
                contextPicker.toolTip.mouseMovedXY(mouse.x + contextPicker.displayOffsetX + contextPicker.x,
                                                   mouse.y + contextPicker.displayOffsetY + contextPicker.y)
            mouse.accepted = true
        }
        onExited: {
            if (contextPicker.toolTip)
                contextPicker.toolTip.mouseExited()
        }
    }
}
