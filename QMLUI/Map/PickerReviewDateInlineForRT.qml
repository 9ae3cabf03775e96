import QtQuick 2.10
import "RecordedCalls.js" as RecordedCalls

// The in-place review date and time picker of the task inspector's review
// row. It records the calls the inspector makes, for the row's owner to
// replace.
//
// Not built yet: the day, month, year, hour, minute and AM/PM buttons with
// their value lists, the "Now" strip, and the "Clear" and "Set" buttons
// with the controller calls they make before their signals.
Rectangle {
    id: pickerReviewDateInline

    property var pickerParent: null
    property int pickerParentYAdjust: 0
    property real pixelScaleFactor: 1.0
    property int labelFontSize: 13
    property color styleColor: "#4d9adf"
    property bool darkBackgroundUIStyle: false
    property var calls: []

    signal setButtonPressed()
    signal clearButtonPressed()

    color: "transparent"

    function record(call) { calls = RecordedCalls.appended(calls, call) }
    function goToTomorrow(hour, minutes) { record("goToTomorrow(" + hour + "," + minutes + ")") }
    function goToDateTime(year, month, day, hour, minutes) {
        record("goToDateTime(" + [year, month, day, hour, minutes].join(",") + ")")
    }
    function hidePicker() { record("hidePicker()") }
}
