import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// One cell of the review-date picker's grids: a weekday heading
// (buttonMode false) or a day, hour or minute to click. The picker's script
// writes the text, the opcode and the flags; a click calls doOp of the
// picker that holds the cell, whose pixelScaleFactor the cell uses too.
// The looks are assigned by loadSettings(), not bound: a picker holds 85
// cells, and each binding costs at creation and on every rebuild.
Rectangle {
    id: kdqmlDatePickerButton

    property bool header: false
    property color todayMarkerColor: "#444444"
    property color labelColor: header ? "#909090" : "black"
    property color labelSelectedEnabledColor: "white"
    property font labelFont: KDTheme.lightFont(header ? labelFontSize - 2 * pixelScaleFactor : labelFontSize)
    property int labelFontSize: (kdPlatformOS === "ios" ? 13 : kdPlatformOS === "android" || kdPlatformOS === "winrt"
                                                              ? 17 : 12) * pixelScaleFactor
    // Declared here: a disabled cell changes its looks but still takes clicks.
    property bool enabled: true
    property bool framed: false
    property bool selected: false
    property bool runOp: true
    property string opcode: ""
    property bool buttonMode: true
    property int radius: kdPlatformOS === "osx" || kdPlatformOS === "ios" ? 2 * pixelScaleFactor : 0
    property color borderInnerColor: "transparent"
    property color borderOuterColor: "transparent"
    property color enabledColor: "transparent"
    property color disabledColor: "transparent"
    property color selectedEnabledColor: "#4d9adf"
    property color selectedDisabledColor: "#717171"
    property alias operation: buttonText.text

    signal clicked()

    color: "transparent"

    onFramedChanged: loadSettings()
    onEnabledChanged: loadSettings()
    onSelectedChanged: loadSettings()
    Component.onCompleted: loadSettings()

    function loadSettings() {
        if (buttonMode) {
            buttonText.color = labelColor
            if (enabled) {
                if (selected) {
                    shade.color = selectedEnabledColor
                    buttonText.color = labelSelectedEnabledColor
                } else {
                    shade.color = enabledColor
                }
            } else {
                shade.color = selected ? selectedDisabledColor : disabledColor
            }
            todayMarker.visible = framed
            outerFrame.border.width = 1
            outerFrame.border.color = borderOuterColor
            innerFrame.border.width = selected ? 0 : 1
            innerFrame.border.color = borderInnerColor
        } else {
            shade.color = "transparent"
            shade.border.width = 0
            buttonText.color = labelColor
            buttonText.opacity = 1
            outerFrame.border.width = 0
            innerFrame.border.width = 0
        }
    }

    states: State {
        name: "pressed"
        PropertyChanges { target: shade; opacity: 0.4 }
    }

    Rectangle {
        id: shade
        objectName: "shade"
        anchors.fill: parent
        radius: kdqmlDatePickerButton.radius
        color: "transparent"
    }

    Rectangle {
        id: outerFrame
        objectName: "outerFrame"
        anchors.fill: parent
        radius: kdqmlDatePickerButton.radius
        color: "transparent"
        border.width: 1
        border.color: "black"
    }

    Rectangle {
        id: innerFrame
        objectName: "innerFrame"
        anchors.fill: parent
        anchors.margins: 1
        radius: kdqmlDatePickerButton.radius
        color: "transparent"
        border.width: 1
        border.color: "#666666"
    }

    Text {
        id: buttonText
        objectName: "buttonText"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: (kdqmlDatePickerButton.header ? 4 : 1) * pixelScaleFactor
        textFormat: Text.PlainText
        font: kdqmlDatePickerButton.labelFont
    }

    Rectangle {
        id: todayMarker
        objectName: "todayMarker"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 3
        height: 1
        radius: kdqmlDatePickerButton.radius
        color: kdqmlDatePickerButton.todayMarkerColor
        visible: false
    }

    // Takes every click, also on a disabled cell: the picker ignores the
    // empty opcode of headings and blank days.
    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        onPressedChanged: kdqmlDatePickerButton.state = pressed && kdqmlDatePickerButton.enabled ? "pressed" : ""
        onClicked: {
            kdqmlDatePickerButton.selected = true
            if (kdqmlDatePickerButton.runOp)
                doOp(kdqmlDatePickerButton.opcode, kdqmlDatePickerButton.operation)
            kdqmlDatePickerButton.clicked()
        }
    }
}
