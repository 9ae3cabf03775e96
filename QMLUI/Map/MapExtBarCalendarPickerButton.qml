import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// One cell of the filter bar's month calendar: a day to click, or a weekday
// label (buttonMode false). The calendar's script writes the flags; a click
// on a day calls doOp of the document that holds the cell.
// Not built yet: the styling run and the values only other hosts use (the
// image tag, the spacing, the label font and the text colours as
// properties); this form draws the calendar's cells by bindings.
Rectangle {
    id: kdqmlDatePickerButton

    property real pixelScaleFactor: 1
    property bool filterBarDarkUIStyle: false
    // A day of the shown month; false on blank cells and labels. Declared
    // here, so it never blocks the mouse.
    property bool enabled: true
    property bool framed: false
    property bool selected: false
    property bool runOp: true
    property string opcode: ""
    property bool buttonMode: true
    property bool autoscaleFontSize: false
    property alias operation: buttonText.text
    property color enabledBackground: "#50b5b5b5"
    property color disabledBackground: "transparent"
    property color selectedEnabledBackground: "#0068d9"
    property color selectedDisabledBackground: "#717171"

    readonly property color styleColor: filterBarDarkUIStyle ? "white" : "black"

    signal clicked()

    color: "transparent"
    opacity: 0.9

    function background() {
        if (!buttonMode)
            return "transparent"
        if (enabled)
            return selected ? selectedEnabledBackground : enabledBackground
        return selected ? selectedDisabledBackground : disabledBackground
    }

    Rectangle {
        id: shade
        objectName: "shade"
        anchors.fill: parent
        color: kdqmlDatePickerButton.background()
        opacity: mouseArea.pressed && kdqmlDatePickerButton.enabled ? 0.4 : 1
    }

    Text {
        id: buttonText
        objectName: "buttonText"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 1
        textFormat: Text.PlainText
        font: KDTheme.lightFont(kdqmlDatePickerButton.autoscaleFontSize
                                ? 0.6 * Math.min(kdqmlDatePickerButton.width, kdqmlDatePickerButton.height)
                                : 14 * kdqmlDatePickerButton.pixelScaleFactor)
        color: kdqmlDatePickerButton.buttonMode && kdqmlDatePickerButton.selected ? "white"
                                                                                 : kdqmlDatePickerButton.styleColor
    }

    Rectangle {
        id: todayMarker
        objectName: "todayMarker"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 3 * kdqmlDatePickerButton.pixelScaleFactor
        height: 1 * kdqmlDatePickerButton.pixelScaleFactor
        color: kdqmlDatePickerButton.styleColor
        visible: kdqmlDatePickerButton.buttonMode && kdqmlDatePickerButton.framed
    }

    // A blank cell or a label takes no click: it would report the chosen
    // day's number in whatever month is shown, which may be another day or
    // none at all.
    MouseArea {
        id: mouseArea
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
}
