import QtQuick 2.10
import "RecordedCalls.js" as RecordedCalls

// The in-place month calendar of the task inspector's timeline row: it
// shows a day, hands the chosen day back with its field on Set, and the
// field alone on Clear. It writes nothing itself.
//
// Not built yet: the month grid and its Set and Clear buttons; a test
// chooses a day with chooseDay() and presses them with pressSet() and
// pressClear(). The moves asked of it are recorded in calls.
Item {
    id: pickerCalendarDate

    property string fieldIndex: ""
    property real pixelScaleFactor: 1.0
    property int labelFontSize: 13
    property color styleColor: "black"
    property color markerActiveColor: "#4d9ade"
    property color activatedTextColor: "black"
    property bool darkBackgroundUIStyle: false
    property color color: "transparent"
    property int selectedYear: 0
    property int selectedMonth: 0
    property int selectedDay: 0
    property var calls: []

    signal calendarPickerSetDate(string fieldIndex, int dateYear, int dateMonth, int dateDay)
    signal setButtonPressed()
    signal calendarPickerClearDate(string fieldIndex)
    signal clearButtonPressed()

    function record(call) { calls = RecordedCalls.appended(calls, call) }

    function goToToday() {
        record("goToToday()")
        var today = new Date()
        chooseDay(today.getFullYear(), today.getMonth(), today.getDate())
    }

    // The month counts from 0; three zeros stand for today.
    function goToDate(year, month, day) {
        record("goToDate(" + [year, month, day].join(",") + ")")
        if (year === 0 && month === 0 && day === 0)
            goToToday()
        else
            chooseDay(year, month, day)
    }

    function chooseDay(year, month, day) {
        selectedYear = year
        selectedMonth = month
        selectedDay = day
    }

    function pressSet() {
        calendarPickerSetDate(fieldIndex, selectedYear, selectedMonth, selectedDay)
        setButtonPressed()
    }

    function pressClear() {
        calendarPickerClearDate(fieldIndex)
        clearButtonPressed()
    }
}
