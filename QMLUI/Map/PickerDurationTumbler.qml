import QtQuick 2.10
import "RecordedCalls.js" as RecordedCalls

// The duration tumblers of the task inspector's timeline row on touch
// platforms. It records the calls the inspector makes, for the row's owner
// to replace.
//
// Not built yet: the day, hour and minute columns and the controller calls
// of Set and Remove.
Item {
    id: pickerDurationTumbler

    property real pixelScaleFactor: 1.0
    property var calls: []

    function loadDuration(minutes) { calls = RecordedCalls.appended(calls, "loadDuration(" + minutes + ")") }
}
