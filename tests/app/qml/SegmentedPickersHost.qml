import QtQuick 2.10
import QtQuick.Window 2.10
import "qrc:/QMLUI/Map"

// Every inline picker member and the inline button in a window of their
// own, each titled, each at x = 37, y = 3 in its row, for the live test and for a
// person to look at. The host writes every choice back as an owner does:
// the index for the pickers of several segments, a flipped flag for the
// one-segment picker and the button. What the pickers report is kept in
// `log`, one line each: "<picker> triggered <k>", "<picker> text <tooltip>",
// "<picker> at <x>,<y>", "<picker> exit".
Window {
    id: host

    property real pixelScaleFactor: qtPixelScaleFactor
    readonly property real s: pixelScaleFactor
    readonly property int pickerX: 37
    // A picker's own y is not part of the positions it reports.
    readonly property int pickerY: 3
    property bool starred: false
    property bool resetDone: false
    property var log: []

    function note(picker, line) {
        log = log.concat([picker + " " + line])
    }

    x: 0
    y: 0
    width: content.width + 2 * content.x
    height: content.height + 2 * content.y
    color: "white"
    visible: true

    Column {
        id: content
        x: 12 * host.s
        y: 12 * host.s
        spacing: 4 * host.s

        Text {
            text: "One segment"
            font.pixelSize: 11 * host.s
        }
        Item {
            width: host.pickerX + pickerOne.width
            height: host.pickerY + pickerOne.height
            MapExtInspectorInlinePicker1Element {
                id: pickerOne
                objectName: "pickerOne"
                x: host.pickerX
                y: host.pickerY
                width: 120 * host.s
                pixelScaleFactor: host.pixelScaleFactor
                segmentTitle: "Starred"
                segmentSelected: host.starred
                onTriggered: { host.note(objectName, "triggered " + newSegment); host.starred = !host.starred }
                onTooltipTextChanged: host.note(objectName, "text " + tooltip)
                onTooltipMousePositionChanged: host.note(objectName, "at " + x + "," + y)
                onTooltipMouseExited: host.note(objectName, "exit")
            }
        }

        Text {
            text: "Two segments"
            font.pixelSize: 11 * host.s
        }
        Item {
            width: host.pickerX + pickerTwo.width
            height: host.pickerY + pickerTwo.height
            MapExtInspectorInlinePicker2Elements {
                id: pickerTwo
                objectName: "pickerTwo"
                x: host.pickerX
                y: host.pickerY
                width: 200 * host.s
                pixelScaleFactor: host.pixelScaleFactor
                segment0Title: "List"
                segment1Title: "Board"
                onTriggered: { host.note(objectName, "triggered " + newSegment); segmentSelected = newSegment }
                onTooltipTextChanged: host.note(objectName, "text " + tooltip)
                onTooltipMousePositionChanged: host.note(objectName, "at " + x + "," + y)
                onTooltipMouseExited: host.note(objectName, "exit")
            }
        }

        Text {
            text: "Three segments"
            font.pixelSize: 11 * host.s
        }
        Item {
            width: host.pickerX + pickerThree.width
            height: host.pickerY + pickerThree.height
            MapExtInspectorInlinePicker3Elements {
                id: pickerThree
                objectName: "pickerThree"
                x: host.pickerX
                y: host.pickerY
                width: 300 * host.s
                pixelScaleFactor: host.pixelScaleFactor
                segment0Title: "Task"
                segment1Title: "Milestone"
                segment2Title: "Decision"
                onTriggered: { host.note(objectName, "triggered " + newSegment); segmentSelected = newSegment }
                onTooltipTextChanged: host.note(objectName, "text " + tooltip)
                onTooltipMousePositionChanged: host.note(objectName, "at " + x + "," + y)
                onTooltipMouseExited: host.note(objectName, "exit")
            }
        }

        Text {
            text: "Four segments"
            font.pixelSize: 11 * host.s
        }
        Item {
            width: host.pickerX + pickerFour.width
            height: host.pickerY + pickerFour.height
            MapExtInspectorInlinePicker4Elements {
                id: pickerFour
                objectName: "pickerFour"
                x: host.pickerX
                y: host.pickerY
                width: 200 * host.s
                pixelScaleFactor: host.pixelScaleFactor
                segment0Title: "Day"
                segment1Title: "Week"
                segment2Title: "Month"
                segment3Title: "Year"
                onTriggered: { host.note(objectName, "triggered " + newSegment); segmentSelected = newSegment }
                onTooltipTextChanged: host.note(objectName, "text " + tooltip)
                onTooltipMousePositionChanged: host.note(objectName, "at " + x + "," + y)
                onTooltipMouseExited: host.note(objectName, "exit")
            }
        }

        Text {
            text: "Five segments"
            font.pixelSize: 11 * host.s
        }
        Item {
            width: host.pickerX + pickerFive.width
            height: host.pickerY + pickerFive.height
            MapExtInspectorInlinePicker5Elements {
                id: pickerFive
                objectName: "pickerFive"
                x: host.pickerX
                y: host.pickerY
                width: 300 * host.s
                pixelScaleFactor: host.pixelScaleFactor
                segment0Title: "None"
                segment1Title: "Low"
                segment2Title: "Medium"
                segment3Title: "High"
                segment4Title: "Top"
                onTriggered: { host.note(objectName, "triggered " + newSegment); segmentSelected = newSegment }
                onTooltipTextChanged: host.note(objectName, "text " + tooltip)
                onTooltipMousePositionChanged: host.note(objectName, "at " + x + "," + y)
                onTooltipMouseExited: host.note(objectName, "exit")
            }
        }

        Text {
            text: "Inline button"
            font.pixelSize: 11 * host.s
        }
        Item {
            width: host.pickerX + inlineButton.width
            height: host.pickerY + inlineButton.height
            MapExtInspectorInlineButton {
                id: inlineButton
                objectName: "inlineButton"
                x: host.pickerX
                y: host.pickerY
                width: 120 * host.s
                height: 24 * host.s
                pixelScaleFactor: host.pixelScaleFactor
                segmentTitle: "Reset"
                segmentSelected: host.resetDone
                onTriggered: { host.note(objectName, "triggered " + newSegment); host.resetDone = !host.resetDone }
                onTooltipTextChanged: host.note(objectName, "text " + tooltip)
                onTooltipMousePositionChanged: host.note(objectName, "at " + x + "," + y)
                onTooltipMouseExited: host.note(objectName, "exit")
            }
        }
    }
}
