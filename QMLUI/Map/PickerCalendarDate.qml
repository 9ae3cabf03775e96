import QtQuick 2.10
import "RecordedCalls.js" as RecordedCalls

// The calendar of the task inspector's timeline row. It records the calls
// the inspector makes, for the row's owner to replace.
//
// Not built yet: the month grid, choosing a day and the controller call
// that stores it.
Item {
    id: pickerCalendarDate

    property real pixelScaleFactor: 1.0
    property var calls: []

    function record(call) { calls = RecordedCalls.appended(calls, call) }
    function goToToday() { record("goToToday()") }
    function goToDate(year, month, day) { record("goToDate(" + [year, month, day].join(",") + ")") }
}
