import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// One cell of the filter bar's month calendar: a day to click, or a weekday
// label (buttonMode false). The calendar's script writes the flags; a click
// on a day calls doOp of the document that holds the cell.
// The looks are assigned by loadSettings() when a flag or a text colour
// changes, not bound: the calendar holds 49 cells.
Rectangle {
    id: kdqmlDatePickerButton

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool filterBarDarkUIStyle: false
    property font labelFont: KDTheme.lightFont(12 * pixelScaleFactor)
    property font buttonTextDefaultFont: KDTheme.lightFont(14 * pixelScaleFactor)
    property bool autoscaleFontSize: false
    // A day of the shown month; false on blank cells and labels. Declared
    // here, so it never blocks the mouse.
    property bool enabled: true
    property bool framed: false
    property bool selected: false
    property bool runOp: true
    property string opcode: ""
    property bool buttonMode: true
    property int spacerBottomHeight: 1 * pixelScaleFactor
    property color enabledBackground: "#50b5b5b5"
    property color disabledBackground: "transparent"
    property color selectedEnabledBackground: "#0068d9"
    property color selectedDisabledBackground: "#717171"
    property color textColorSelected: "white"
    property color textColorDeselected: filterBarDarkUIStyle ? "white" : "black"
    property color frameLabelColor: filterBarDarkUIStyle ? "white" : "black"

    property alias operation: buttonText.text
    property alias font: buttonText.font
    property alias textColor: buttonText.color

    signal clicked()

    color: "transparent"
    opacity: 0.9

    onFramedChanged: loadSettings()
    onEnabledChanged: loadSettings()
    onSelectedChanged: loadSettings()
    onTextColorSelectedChanged: loadSettings()
    onTextColorDeselectedChanged: loadSettings()
    Component.onCompleted: loadSettings()

    function loadSettings() {
        if (buttonMode) {
            if (enabled)
                shade.color = selected ? selectedEnabledBackground : enabledBackground
            else
                shade.color = selected ? selectedDisabledBackground : disabledBackground
            todayMarker.visible = framed
            buttonText.color = selected ? textColorSelected : textColorDeselected
            buttonText.font = buttonTextDefaultFont
            if (autoscaleFontSize)
                buttonText.font.pixelSize = Math.abs(0.6 * (width > height ? height : width))
        } else {
            shade.color = "transparent"
            shade.border.width = 0
            buttonText.color = frameLabelColor
            buttonText.font = buttonTextDefaultFont
            todayMarker.visible = false
        }
        innerFrame.border.width = 0
        outerFrame.border.width = 0
    }

    Rectangle {
        id: shade
        objectName: "shade"
        anchors.fill: parent
        smooth: true
    }

    Rectangle {
        id: outerFrame
        objectName: "outerFrame"
        anchors.fill: parent
        color: "transparent"
        smooth: true
        border.width: 1
        border.color: "black"
    }

    Rectangle {
        id: innerFrame
        objectName: "innerFrame"
        anchors.fill: parent
        anchors.margins: 1
        color: "transparent"
        smooth: true
        border.width: 0
        border.color: KDTheme.uiLightTableBackgroundColor()
    }

    Text {
        id: buttonText
        objectName: "buttonText"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 1
        anchors.horizontalCenterOffset: 0
        smooth: true
        textFormat: Text.PlainText
        font: kdqmlDatePickerButton.labelFont
        color: kdqmlDatePickerButton.frameLabelColor
    }

    Rectangle {
        id: todayMarker
        objectName: "todayMarker"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 3 * kdqmlDatePickerButton.pixelScaleFactor
        height: 1 * kdqmlDatePickerButton.pixelScaleFactor
        color: kdqmlDatePickerButton.frameLabelColor
        visible: false
    }

    // A blank cell or a label takes no click: it would report the chosen
    // day's number in whatever month is shown, which may be another day or
    // none at all.
    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        onClicked: {
            if (!kdqmlDatePickerButton.enabled)
                return
            kdqmlDatePickerButton.selected = true
            if (kdqmlDatePickerButton.runOp)
                doOp(kdqmlDatePickerButton.opcode, kdqmlDatePickerButton.operation)
            kdqmlDatePickerButton.clicked()
        }
    }

    states: State {
        name: "pressed"
        when: mouseArea.pressed && kdqmlDatePickerButton.enabled
        PropertyChanges { target: shade; opacity: 0.4 }
    }
}
