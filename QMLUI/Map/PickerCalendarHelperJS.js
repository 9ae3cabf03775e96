.import "CalendarCommonJS.js" as KDCalCommon
.import com.kandrovell.DocumentTrace 1.0 as Trace

// The month and clock grids of the review-date picker and the date-time text
// of its selection. Imported without ".pragma library": it runs in the scope
// of the picker document (root pickerCalendar, cells xlwd1 ... xlwd7,
// xld01 ... xld57, xlt01 ... xlt36, xlm01 ... xlm16, timePicker) and keeps
// everything in the picker's properties; footerLabel and QtHandler come from
// the document that holds the picker. Dates are local, through the script
// engine's Date.

function trace(text) {
    if (Trace.DocumentTrace.isOn())
        Trace.DocumentTrace.write(text)
}

function labelCells() {
    return [xlwd1, xlwd2, xlwd3, xlwd4, xlwd5, xlwd6, xlwd7]
}

// Row by row, Sunday first: position i (1 to 42) is cell i - 1.
function dayCells() {
    return [xld01, xld02, xld03, xld04, xld05, xld06, xld07,
            xld11, xld12, xld13, xld14, xld15, xld16, xld17,
            xld21, xld22, xld23, xld24, xld25, xld26, xld27,
            xld31, xld32, xld33, xld34, xld35, xld36, xld37,
            xld41, xld42, xld43, xld44, xld45, xld46, xld47,
            xld51, xld52, xld53, xld54, xld55, xld56, xld57]
}

// Hours 0 to 23: two rows before noon, two from noon.
function hourCells() {
    return [xlt01, xlt02, xlt03, xlt04, xlt05, xlt06, xlt11, xlt12, xlt13, xlt14, xlt15, xlt16,
            xlt21, xlt22, xlt23, xlt24, xlt25, xlt26, xlt31, xlt32, xlt33, xlt34, xlt35, xlt36]
}

// Five-minute slots 0 to 11, down the columns: 0, 10 ... 50 on top, 5, 15
// ... 55 below.
function minuteCells() {
    return [xlm01, xlm11, xlm02, xlm12, xlm03, xlm13, xlm04, xlm14, xlm05, xlm15, xlm06, xlm16]
}

function zeroPad(num, count) {
    return KDCalCommon.zeroPad(num, count)
}

function fieldName() {
    return pickerCalendar.pickerType_ === 0 ? "review_dt" : pickerCalendar.pickerType_ === 1 ? "start_dt" : "end_dt"
}

function composeText(time) {
    return KDCalCommon.storedText(pickerCalendar.theYear, pickerCalendar.theMonth, pickerCalendar.theDay, time)
}

// The stored text, or the empty text without a date. A day pick makes the
// shown month the chosen one, so a later hour or minute pick keeps the day.
function composeSQLDTSFromSelection() {
    if (!pickerCalendar.enabled)
        return ""
    return composeText(pickerCalendar.pickerType_ === 0 ? pickerCalendar.theTime : "09:00:00")
}

// What the footer shows: the local day, and for a reminder its hour and
// minute; the seconds and the offset are the stored text's own.
function composeDTSFromSelection() {
    if (!pickerCalendar.enabled)
        return ""
    var text = composeText(pickerCalendar.theTime)
    return text.substr(0, pickerCalendar.pickerType_ === 0 ? 16 : 10)
}

function updateFooter() {
    trace("PickerCalendarHelperJS: updateFooter")
    var shown = composeDTSFromSelection()
    var text
    if (pickerCalendar.pickerType_ === 0)
        text = shown === "" ? qsTr("No Reminder") : qsTr("Reminder on ") + shown
    else if (pickerCalendar.pickerType_ === 1)
        text = shown === "" ? qsTr("Start Date not set") : qsTr("Start on ") + shown
    else if (pickerCalendar.pickerType_ === 2)
        text = shown === "" ? qsTr("Due Date not set") : qsTr("Due on ") + shown
    else
        return
    // A host without a footer gets none.
    if (typeof footerLabel !== "undefined")
        footerLabel.text = text
}

function dateSelected() {
    trace("PickerCalendarHelperJS: dateSelected")
    var text = composeSQLDTSFromSelection()
    trace("newDTS: " + text + " for pickerType_ " + pickerCalendar.pickerType_)
    pickerCalendar.sqlDTS = text
    QtHandler.dateChanged(fieldName(), pickerCalendar.sqlDTS, pickerCalendar.targetType === 1)
}

function dateDeselected() {
    pickerCalendar.sqlDTS = ""
    QtHandler.dateChanged(fieldName(), pickerCalendar.sqlDTS, pickerCalendar.targetType === 1)
}

function dateOfText(text) {
    return KDCalCommon.dateOfStoredText(text)
}

function setDatePickerFromString(text) {
    trace("PickerCalendarHelperJS: setDatePickerFromString " + text)
    if (text === "") {
        pickerCalendar.enabled = false
        timePicker.enabled = false
        loadNow()
        setDatePicker(new Date())
        return
    }
    var date = dateOfText("" + text)
    pickerCalendar.enabled = true
    timePicker.enabled = !(date.getHours() === 0 && date.getMinutes() === 0 && date.getSeconds() === 0)
    setDatePicker(date)
}

function setDatePicker(d) {
    pickerCalendar.theYear = d.getFullYear()
    pickerCalendar.theMonth = d.getMonth() + 1
    pickerCalendar.theDay = d.getDate()
    loadSelectedMonth()
    pickerCalendar.theTime = zeroPad(d.getHours(), 2) + ":" + zeroPad(d.getMinutes(), 2) + ":"
            + zeroPad(d.getSeconds(), 2)
    loadSelectedTime()
}

function loadNow() {
    var now = new Date()
    pickerCalendar.displayMonth = now.getMonth() + 1
    pickerCalendar.displayYear = now.getFullYear()
    loadMonth(pickerCalendar.displayMonth, pickerCalendar.displayYear)
}

function loadMonth(m, y) {
    buildCal(m, y)
}

function loadSelectedMonth() {
    if (pickerCalendar.theMonth <= 12) {
        buildCal(pickerCalendar.theMonth, pickerCalendar.theYear)
        pickerCalendar.displayMonth = pickerCalendar.theMonth
        pickerCalendar.displayYear = pickerCalendar.theYear
    } else {
        pickerCalendar.enabled = false
    }
}

function loadSelectedTime() {
    buildClock()
}

function buildCal(m, y) {
    KDCalCommon.fillMonth(pickerCalendar, labelCells(), dayCells(), m, y)
}

function buildClock() {
    trace("PickerCalendarHelperJS: buildClock")
    KDCalCommon.fillClock(hourCells(), minuteCells(), pickerCalendar.theTime, timePicker.enabled)
}

function doOp(opcode, operation) {
    var value = parseInt(operation, 10)
    if (opcode === "d") {
        pickerCalendar.theYear = pickerCalendar.displayYear
        pickerCalendar.theMonth = pickerCalendar.displayMonth
        pickerCalendar.theDay = value
        pickerCalendar.enabled = true
    } else if (KDCalCommon.isClockOp(opcode)) {
        // Without a time chosen yet, the clock starts from midnight, not
        // from the minute the picker opened at.
        var time = timePicker.enabled ? pickerCalendar.theTime : "00:00:00"
        pickerCalendar.theTime = KDCalCommon.timeAfterClockOp(time, opcode, value)
        pickerCalendar.enabled = true
        timePicker.enabled = true
    }
    dateSelected()
}

function getClockTime() {
    return KDCalCommon.clockTime()
}

function switchTimeSelection(enabled) {
    pickerCalendar.theTime = KDCalCommon.switchedTime(pickerCalendar.theTime, enabled)
    dateSelected()
}

function getCalendarDate() {
    return KDCalCommon.calendarDate()
}
