.import "Map/CalendarCommonJS.js" as KDCalCommon
.import com.kandrovell.DocumentTrace 1.0 as Trace

// The cells of the stand-alone calendar and the date of its current tab.
// Imported without ".pragma library": it runs in the scope of the calendar
// document (root aiCalendarPicker, cells xlwd1 ... xlwd7, xld01 ... xld57,
// xlt01 ... xlt36, xlm01 ... xlm16, timePicker, segmentGrid, footerLabel)
// and keeps everything in the picker's properties; the filling of the
// cells and the date texts are the shared calendar script's. A chosen or
// cleared date goes to the host's QtHandler as dateChanged(field, text).

function trace(text) {
    if (Trace.DocumentTrace.isOn())
        Trace.DocumentTrace.write(text)
}

function labelCells() {
    return [xlwd1, xlwd2, xlwd3, xlwd4, xlwd5, xlwd6, xlwd7]
}

// Row by row, Sunday first.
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

// Five-minute slots 0 to 11, down the columns.
function minuteCells() {
    return [xlm01, xlm11, xlm02, xlm12, xlm03, xlm13, xlm04, xlm14, xlm05, xlm15, xlm06, xlm16]
}

function tab() {
    return segmentGrid.currentIndex
}

function fieldName() {
    return ["review_dt", "start_dt", "end_dt"][tab()] || ""
}

function tabText() {
    return [aiCalendarPicker.sqlDTS1, aiCalendarPicker.sqlDTS2, aiCalendarPicker.sqlDTS3][tab()] || ""
}

function setTabText(text) {
    if (tab() === 0)
        aiCalendarPicker.sqlDTS1 = text
    else if (tab() === 1)
        aiCalendarPicker.sqlDTS2 = text
    else if (tab() === 2)
        aiCalendarPicker.sqlDTS3 = text
}

function buildClock() {
    KDCalCommon.fillClock(hourCells(), minuteCells(), aiCalendarPicker.theTime, timePicker.enabled)
}

function loadMonth(m, y) {
    KDCalCommon.fillMonth(aiCalendarPicker, labelCells(), dayCells(), m, y)
}

function loadNow() {
    var now = new Date()
    aiCalendarPicker.displayMonth = now.getMonth() + 1
    aiCalendarPicker.displayYear = now.getFullYear()
    loadMonth(aiCalendarPicker.displayMonth, aiCalendarPicker.displayYear)
}

function setDatePicker(d) {
    aiCalendarPicker.theYear = d.getFullYear()
    aiCalendarPicker.theMonth = d.getMonth() + 1
    aiCalendarPicker.theDay = d.getDate()
    aiCalendarPicker.displayMonth = aiCalendarPicker.theMonth
    aiCalendarPicker.displayYear = aiCalendarPicker.theYear
    aiCalendarPicker.theTime = KDCalCommon.clockTimeOf(d)
    loadMonth(aiCalendarPicker.displayMonth, aiCalendarPicker.displayYear)
    buildClock()
}

// An empty text, or one that names no date, shows this month unchosen.
function updatePickerByIndexSelected() {
    var text = "" + tabText()
    var date = text === "" ? null : KDCalCommon.dateOfStoredText(text)
    trace("AICalendarPicker: tab " + tab() + " " + text)
    if (!date || isNaN(date.getTime())) {
        aiCalendarPicker.enabled = false
        timePicker.enabled = false
        setDatePicker(new Date())
    } else {
        aiCalendarPicker.enabled = true
        timePicker.enabled = !(date.getHours() === 0 && date.getMinutes() === 0 && date.getSeconds() === 0)
        setDatePicker(date)
    }
    updateFooter()
}

function composeText() {
    if (!aiCalendarPicker.enabled)
        return ""
    return KDCalCommon.storedText(aiCalendarPicker.theYear, aiCalendarPicker.theMonth, aiCalendarPicker.theDay,
                                  timePicker.enabled ? aiCalendarPicker.theTime : "00:00:00")
}

function updateFooter() {
    var shown = composeText()
    var labels = [[qsTr("No Reminder"), qsTr("Reminder on ")], [qsTr("Start Date not set"), qsTr("Start on ")],
                  [qsTr("Due Date not set"), qsTr("Due on ")]][tab()]
    if (labels)
        footerLabel.text = shown === "" ? labels[0] : labels[1] + shown
}

function report(text) {
    setTabText(text)
    QtHandler.dateChanged(fieldName(), text)
    updatePickerByIndexSelected()
}

function dateDeselected() {
    report("")
}

// Headings and blank days carry no opcode and pick nothing.
function doOp(opcode, operation) {
    var value = parseInt(operation, 10)
    if (opcode === "d") {
        aiCalendarPicker.theYear = aiCalendarPicker.displayYear
        aiCalendarPicker.theMonth = aiCalendarPicker.displayMonth
        aiCalendarPicker.theDay = value
        aiCalendarPicker.enabled = true
    } else if (KDCalCommon.isClockOp(opcode)) {
        aiCalendarPicker.theTime = KDCalCommon.timeAfterClockOp(aiCalendarPicker.theTime, opcode, value)
        aiCalendarPicker.enabled = true
        timePicker.enabled = true
    } else {
        return
    }
    report(composeText())
}

// Taking the time of day in or out of the selection reports the date anew.
function switchTimeSelection(enabled) {
    aiCalendarPicker.theTime = KDCalCommon.switchedTime(aiCalendarPicker.theTime, enabled)
    if (aiCalendarPicker.enabled)
        report(composeText())
    else
        buildClock()
}
