import QtQuick 2.10
import QtQuick.Window 2.10
import "qrc:/QMLUI/Map"

// The two-row pickers, the run status picker, the traffic light, the
// four-tab selector and the inline tab row in a window of their own, each
// titled, for the live test and for a person to look at. The status picker
// and the four-tab selector stand in rows of their own, which size them;
// the six-segment picker leaves its fourth place untitled. The host writes
// every choice back as an owner does. What the pickers report is kept in
// `log`, one line each: "<picker> triggered <k>", "<picker> text <tooltip>",
// "<picker> at <x>,<y>", "<picker> exit".
Window {
    id: host

    property real pixelScaleFactor: qtPixelScaleFactor
    readonly property real s: pixelScaleFactor
    readonly property int pickerX: 37
    readonly property int pickerY: 3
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
            text: "Eight segments"
            font.pixelSize: 11 * host.s
        }
        Item {
            width: host.pickerX + pickerEight.width
            height: host.pickerY + pickerEight.height
            MapExtInspectorInlinePicker8Elements {
                id: pickerEight
                objectName: "pickerEight"
                x: host.pickerX
                y: host.pickerY
                width: 400 * host.s
                pixelScaleFactor: host.pixelScaleFactor
                segment0Title: "Mon"
                segment1Title: "Tue"
                segment2Title: "Wed"
                segment3Title: "Thu"
                segment4Title: "Fri"
                segment5Title: "Sat"
                segment6Title: "Sun"
                segment7Title: "Any"
                onTriggered: { host.note(objectName, "triggered " + newSegment); segmentSelected = newSegment }
                onTooltipTextChanged: host.note(objectName, "text " + tooltip)
                onTooltipMousePositionChanged: host.note(objectName, "at " + x + "," + y)
                onTooltipMouseExited: host.note(objectName, "exit")
            }
        }

        Text {
            text: "Six segments, the fourth untitled"
            font.pixelSize: 11 * host.s
        }
        Item {
            width: host.pickerX + pickerSix.width
            height: host.pickerY + pickerSix.height
            MapExtInspectorInlinePicker6Elements {
                id: pickerSix
                objectName: "pickerSix"
                x: host.pickerX
                y: host.pickerY
                width: 300 * host.s
                pixelScaleFactor: host.pixelScaleFactor
                segment0Title: "Note"
                segment1Title: "Task"
                segment2Title: "Event"
                segment3Title: ""
                segment4Title: "Link"
                segment5Title: "File"
                onTriggered: { host.note(objectName, "triggered " + newSegment); segmentSelected = newSegment }
                onTooltipTextChanged: host.note(objectName, "text " + tooltip)
                onTooltipMousePositionChanged: host.note(objectName, "at " + x + "," + y)
                onTooltipMouseExited: host.note(objectName, "exit")
            }
        }

        Text {
            text: "Run status, over its row"
            font.pixelSize: 11 * host.s
        }
        Item {
            objectName: "statusRow"
            width: 320 * host.s
            height: 30 * host.s
            // As an inspector's row holds it: along the row's top, its height.
            MapExtInspectorStatusPicker {
                id: statusPicker
                objectName: "statusPicker"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: parent.height
                pixelScaleFactor: host.pixelScaleFactor
                segment0Title: "Active"
                segment1Title: "On Hold"
                segment2Title: "Cancelled"
                segment3Title: "Completed"
                onTriggered: { host.note(objectName, "triggered " + newStatus); segmentSelected = newStatus }
                onTooltipTextChanged: host.note(objectName, "text " + tooltip)
                onTooltipMousePositionChanged: host.note(objectName, "at " + x + "," + y)
                onTooltipMouseExited: host.note(objectName, "exit")
            }
        }

        Text {
            text: "Traffic light"
            font.pixelSize: 11 * host.s
        }
        Item {
            width: host.pickerX + trafficLight.width
            height: host.pickerY + trafficLight.height
            MapExtInspectorTrafficLightPicker {
                id: trafficLight
                objectName: "trafficLight"
                x: host.pickerX
                y: host.pickerY
                width: 300 * host.s
                height: 24 * host.s
                pixelScaleFactor: host.pixelScaleFactor
                buttonFont.pixelSize: 11 * host.s
                onTriggered: { host.note(objectName, "triggered " + newStatus); itemTrafficLight = newStatus }
            }
        }

        Text {
            text: "Four tabs, narrower than their row"
            font.pixelSize: 11 * host.s
        }
        // Room for the tabs, which run past the row's right edge by the
        // selector's x.
        Item {
            width: host.pickerX + tabSelectorRow.width
            height: tabSelectorRow.height
            Item {
                id: tabSelectorRow
                objectName: "tabSelectorRow"
                width: 400 * host.s
                height: 24 * host.s
                // Its own width is not what sizes the tabs.
                MapExtInspector4TabSelector {
                    id: tabSelector
                    objectName: "tabSelector"
                    x: host.pickerX
                    width: 160 * host.s
                    height: parent.height
                    pixelScaleFactor: host.pixelScaleFactor
                    segment0Title: "Details"
                    segment1Title: "Notes"
                    segment2Title: "Files"
                    segment3Title: "History"
                    onTriggered: { host.note(objectName, "triggered " + newStatus); segmentSelected = newStatus }
                    onTooltipTextChanged: host.note(objectName, "text " + tooltip)
                    onTooltipMousePositionChanged: host.note(objectName, "at " + x + "," + y)
                    onTooltipMouseExited: host.note(objectName, "exit")
                }
            }
        }

        Text {
            text: "Inline tabs"
            font.pixelSize: 11 * host.s
        }
        Item {
            width: host.pickerX + inlineTabs.width
            height: host.pickerY + inlineTabs.height
            MapExtInspectorInlineTabs {
                id: inlineTabs
                objectName: "inlineTabs"
                x: host.pickerX
                y: host.pickerY
                width: 400 * host.s
                height: 30 * host.s
                pixelScaleFactor: host.pixelScaleFactor
                model: ListModel {
                    ListElement { label: "Generic"; value: 0 }
                    ListElement { label: "People"; value: 1 }
                    ListElement { label: "Location"; value: 2 }
                    ListElement { label: "Event"; value: 3 }
                }
                onTriggered: { host.note(objectName, "triggered " + newSegment); segmentSelected = newSegment }
            }
        }
    }
}
