import QtQuick 2.10
import "RecordedCalls.js" as RecordedCalls
import "DurationSteps.js" as DurationSteps

// The duration tumblers of the task inspector's timeline row on touch
// platforms and macOS: days, hours and 5-minute steps. Set writes the
// duration, Clear writes none.
//
// Not built yet: the three tumbler columns and the Set and Clear buttons;
// a test turns them with chooseDuration() and presses them with pressSet()
// and pressClear(). The calls asked of it are recorded in calls.
Item {
    id: pickerDurationTumbler

    property real pixelScaleFactor: 1.0
    property int labelFontSize: 13
    property bool darkBackgroundUIStyle: false
    property color styleColor: "black"
    property color color: "transparent"
    property int durationInMinutes: 0
    property int days: 0
    property int hours: 0
    property int steps: 0
    property var calls: []

    signal setButtonPressed()
    signal clearButtonPressed()

    function loadDuration(minutes) {
        calls = RecordedCalls.appended(calls, "loadDuration(" + minutes + ")")
        durationInMinutes = minutes
        var parts = DurationSteps.split(minutes)
        chooseDuration(parts.days, parts.hours, parts.steps)
    }

    function chooseDuration(dayCount, hourCount, stepCount) {
        days = dayCount
        hours = hourCount
        steps = stepCount
    }

    function pressSet() {
        QtHandler.selectedItemDurationChanged(DurationSteps.minutes(days, hours, steps))
        setButtonPressed()
    }

    function pressClear() {
        QtHandler.selectedItemDurationChanged(0)
        clearButtonPressed()
    }
}
