import QtQuick 2.10
import QtTest 1.2
import "qrc:/myday/QMLUI/MyDay"
import ".."

// The My Day clock on a pinned wall clock: the digits and the night flag
// through the day, the weekday in two zones (one half an hour off), the
// shifted time of the international mode, the time read at once when the
// panel is shown again, and its fonts by scale.
DocumentTestCase {
    id: testCase
    name: "MyDayClock"

    Component {
        id: clockComponent
        KDMyDayDTSPanel { width: 400; height: 64 }
    }

    function init() {
        resetHarness()
        myDay.reset()
    }

    function cleanup() {
        myDay.reset()
        qmlTestHarness.useTimeZone("")
        Date.timeZoneUpdated()
    }

    function useZone(zone) {
        qmlTestHarness.useTimeZone(zone)
        Date.timeZoneUpdated()
    }

    function text(clock) {
        return part(clock, "timeLabel_").text
    }

    function test_digitsAndNight_data() {
        return [
            { tag: "midnight", hour: 0, minute: 0, text: "00:00", night: true },
            { tag: "09:09", hour: 9, minute: 9, text: "09:09", night: false },
            { tag: "23:59", hour: 23, minute: 59, text: "23:59", night: true },
            { tag: "06:59", hour: 6, minute: 59, text: "06:59", night: true },
            { tag: "07:00", hour: 7, minute: 0, text: "07:00", night: false },
            { tag: "19:59", hour: 19, minute: 59, text: "19:59", night: false },
            { tag: "20:00", hour: 20, minute: 0, text: "20:00", night: true }
        ]
    }

    function test_digitsAndNight(data) {
        useZone("Europe/Berlin")
        myDay.freezeClockAt(new Date(2026, 5, 10, data.hour, data.minute, 30))
        var clock = createItem(clockComponent)
        clock.timeChanged()
        compare(text(clock), data.text)
        compare(clock.night, data.night)
        compare(clock.seconds, 30)
    }

    // 4 January 2026 is a Sunday; 18:45 UTC is 00:15 of the Monday in Kolkata.
    function test_weekdayFollowsTheLocalDay_data() {
        var rows = []
        var names = ["SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"]
        for (var day = 0; day < 7; ++day)
            rows.push({ tag: "UTC " + names[day], zone: "UTC", moment: Date.UTC(2026, 0, 4 + day, 18, 45),
                        weekday: names[day], text: "18:45" })
        rows.push({ tag: "Kolkata, past midnight", zone: "Asia/Kolkata", moment: Date.UTC(2026, 0, 4, 18, 45),
                    weekday: "MONDAY", text: "00:15" })
        rows.push({ tag: "Kolkata, before midnight", zone: "Asia/Kolkata", moment: Date.UTC(2026, 0, 4, 18, 15),
                    weekday: "SUNDAY", text: "23:45" })
        return rows
    }

    function test_weekdayFollowsTheLocalDay(data) {
        useZone(data.zone)
        myDay.freezeClockAt(new Date(data.moment))
        var clock = createItem(clockComponent)
        clock.timeChanged()
        compare(part(clock, "dayOfWeekLabel_").text, data.weekday)
        compare(text(clock), data.text)
    }

    function test_internationalTimeIsOneShiftedDuration_data() {
        return [
            { tag: "+5.5 carries into the next day", shift: 5.5, moment: Date.UTC(2026, 0, 4, 20, 45), text: "02:15" },
            { tag: "-3.5 goes back a day", shift: -3.5, moment: Date.UTC(2026, 0, 4, 1, 10), text: "21:40" },
            { tag: "+0.75 carries minutes", shift: 0.75, moment: Date.UTC(2026, 0, 4, 10, 30), text: "11:15" },
            { tag: "none", shift: 0, moment: Date.UTC(2026, 0, 4, 23, 59), text: "23:59" }
        ]
    }

    function test_internationalTimeIsOneShiftedDuration(data) {
        useZone("America/New_York")
        myDay.freezeClockAt(new Date(data.moment))
        var clock = createItem(clockComponent, { internationalTime: true, timeshift: data.shift })
        clock.timeChanged()
        compare(text(clock), data.text)
    }

    function test_showingReadsTheTimeAtOnce() {
        useZone("UTC")
        myDay.freezeClockAt(new Date(Date.UTC(2026, 0, 4, 8, 0)))
        var clock = createItem(clockComponent)
        compare(text(clock), "08:00")
        clock.visible = false
        compare(part(clock, "clockTimer_").running, false)
        myDay.freezeClockAt(new Date(Date.UTC(2026, 0, 4, 21, 7)))
        clock.visible = true
        compare(text(clock), "21:07")
        compare(clock.night, true)
        compare(part(clock, "clockTimer_").running, true)
    }

    function test_fontsFollowTheScale_data() {
        return [{ tag: "windows at 1", os: "windows", s: 1, time: 63, day: 9 },
                { tag: "windows at 2", os: "windows", s: 2, time: 126, day: 18 },
                { tag: "winrt at 2", os: "winrt", s: 2, time: 128, day: 20 },
                { tag: "android at 1.5", os: "android", s: 1.5, time: 99, day: 18 }]
    }

    function test_fontsFollowTheScale(data) {
        qmlTestHarness.usePlatform(data.os)
        var clock = createItem(clockComponent, { pixelScaleFactor: data.s })
        compare(clock.timeFont.pixelSize, data.time)
        compare(clock.dayOfWeekFont.pixelSize, data.day)
    }
}
