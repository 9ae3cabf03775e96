import QtQuick 2.10
import QtTest 1.2
import ".."

// The calendar list of the stand-in My Day window over the My Day
// handler's calendar model, filled from the fixture calendar: each day a
// header with its entries under it, the banner while the handler says
// calendar integration is off, and the banner's click reaching the handler.
DocumentTestCase {
    id: testCase
    name: "MyDayCalendar"
    width: 920
    height: 660

    Component {
        id: hostComponent
        MyDayListsHost {}
    }

    function init() {
        resetHarness()
        myDay.reset()
    }

    function grid() {
        var made = createItem(hostComponent)
        myDay.attach(made)
        verify(waitForRendering(made))
        return part(made, "calendarDockContent_")
    }

    function rowsOf(shown) {
        var rows = part(shown, "calendarGridList_")
        var seen = []
        for (var i = 0; i < rows.count; ++i) {
            var cell = findChild(rows.itemAtIndex(i), "actionCell")
            seen.push(cell.level === -2 ? "day " + cell.itemDay : cell.name)
        }
        return seen
    }

    function test_theEventsAreListedByDay() {
        myDay.addEvent("ev-1", "Dentist", 0, 9, 10, "#ff0000")
        myDay.addEvent("ev-2", "Lunch with <b>Anna</b>", 0, 12, 13, "")
        myDay.addEvent("ev-3", "Train", 1, 14, 15, "")
        myDay.enableCalendar(true)
        QtMyDayHandler.reloadCalendar()
        var shown = grid()
        verify(part(shown, "rootScrollViewBackground").visible)
        var today = new Date()
        var tomorrow = new Date(today.getTime() + 86400000)
        var seen = rowsOf(shown)
        compare(seen.slice(0, 5), ["day " + today.getDate(), "Dentist", "Lunch with <b>Anna</b>",
                                   "day " + tomorrow.getDate(), "Train"])
        // Five days by default, the last three without entries.
        compare(seen.length, 8)
        var rows = part(shown, "calendarGridList_")
        var dentist = findChild(rows.itemAtIndex(1), "actionCell")
        compare(dentist.realColorMarker, "#ff0000")
        verify(dentist.subtitle.length > 0)
        compare(dentist.itemIsEditable, true)
        compare(findChild(rows.itemAtIndex(0), "actionCell").itemIsEditable, false)
        var title = part(findChild(rows.itemAtIndex(2), "actionCell").item, "menu_item_title_")
        compare(title.text, "Lunch with <b>Anna</b>")
        compare(title.textFormat, Text.PlainText)
    }

    function test_offTheBannerAsksTheHandlerForTheSettings() {
        myDay.addEvent("ev-1", "Dentist", 0, 9, 10, "")
        myDay.enableCalendar(false)
        var shown = grid()
        verify(part(shown, "integration_disabled_frame_").visible)
        var band = part(shown, "integration_disbabled_hover_marker_")
        mouseClick(band, band.width / 2, band.height / 2)
        compare(myDay.calendarPreferencesAsked(), 1)
    }
}
