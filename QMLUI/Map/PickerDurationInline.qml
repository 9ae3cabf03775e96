import QtQuick 2.10
import "RecordedCalls.js" as RecordedCalls
import "DurationSteps.js" as DurationSteps

// The duration selector of the task inspector's timeline row: days, hours
// and 5-minute steps, each chosen from a value list it places into
// pickerParent, lowered by pickerParentYAdjust. Set writes the duration,
// Clear writes none.
//
// Not built yet: the three value buttons with their value lists, and the
// Set and Clear buttons; a test chooses with chooseDuration() and presses
// them with pressSet() and pressClear(). The calls asked of it are recorded
// in calls.
Item {
    id: pickerDurationInline

    property real pixelScaleFactor: 1.0
    property int labelFontSize: 13
    property color styleColor: "black"
    property color color: "transparent"
    property var pickerParent: null
    property int pickerParentYAdjust: 0
    property int days: 0
    property int hours: 0
    property int steps: 0
    property var calls: []

    signal setButtonPressed()
    signal clearButtonPressed()

    function record(call) { calls = RecordedCalls.appended(calls, call) }

    function loadDuration(minutes) {
        record("loadDuration(" + minutes + ")")
        var parts = DurationSteps.split(minutes)
        chooseDuration(parts.days, parts.hours, parts.steps)
    }

    function hidePicker() { record("hidePicker()") }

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
