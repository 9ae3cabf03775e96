import QtQuick 2.10
import "RecordedCalls.js" as RecordedCalls

// The duration selector of the task inspector's timeline row. It records
// the calls the inspector makes, for the row's owner to replace.
//
// Not built yet: the day, hour and minute buttons with their drop-down
// value lists, and the controller calls of Set and Remove.
Item {
    id: pickerDurationInline

    property real pixelScaleFactor: 1.0
    property var calls: []

    function record(call) { calls = RecordedCalls.appended(calls, call) }
    function loadDuration(minutes) { record("loadDuration(" + minutes + ")") }
    function hidePicker() { record("hidePicker()") }
}
