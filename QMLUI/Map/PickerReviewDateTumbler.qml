import QtQuick 2.10
import "RecordedCalls.js" as RecordedCalls

// The review date picker of three tumblers (day, hour, minute) that the
// task inspector's review row shows on the tumbler platforms. It records
// the calls the inspector makes, for the row's owner to replace.
//
// Not built yet: the three tumblers, the day list loaded from the
// controller when it shows, and the Set and Remove buttons with their
// controller calls and signals.
Rectangle {
    id: pickerReviewDateTumbler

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
    function goToIndex(date, hour, minutes) { record("goToIndex(" + [date, hour, minutes].join(",") + ")") }
}
