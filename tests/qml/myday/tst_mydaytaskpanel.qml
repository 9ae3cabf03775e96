import QtQuick 2.10
import QtTest 1.2
import ".."

// The My Day task panel in the stand-in My Day window with the real My Day
// handler over a test database: the platform's sizes, buttons and hover,
// the tab widths, tab clicks that rebuild the list and double clicks that
// bring the main window to it, the review tags in two time zones, the
// empty list, the title elided before the subtask picture, completing and
// reopening by clicks with refused changes leaving the mark as stored, and
// links dropped on each tab button becoming tasks of its list.
DocumentTestCase {
    id: testCase
    name: "MyDayTaskPanel"
    width: 920
    height: 660

    readonly property var lists: ["INTERNAL REVIEW TODAY", "GLOBAL INBOX", "INTERNAL REVIEW OVERDUE"]
    readonly property var tabNames: ["tabLeft_", "tabCenter_", "tabRight_"]

    Component {
        id: hostComponent
        MyDayListsHost {}
    }

    function init() {
        resetHarness()
        myDay.reset()
    }

    function cleanup() {
        qmlTestHarness.useTimeZone("")
        Date.timeZoneUpdated()
    }

    function host() {
        var made = createItem(hostComponent)
        myDay.attach(made)
        verify(waitForRendering(made))
        return made
    }

    // The panel of a new window showing that tab's list.
    function panelOn(tab) {
        var panel = part(host(), "taskPanel_")
        panel.selectedTab = tab
        QtMyDayHandler.updateModelForMyDay()
        verify(waitForRendering(panel))
        return panel
    }

    function list(panel) {
        return part(panel, "taskListView_")
    }

    function rowOf(panel, uid) {
        var rows = list(panel)
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.itemAtIndex(i)
            if (row && row.itemUID === uid)
                return row
        }
        fail("no row for " + uid)
    }

    // The sizes, buttons, hover and check-box border of each platform.
    function test_platformTable_data() {
        return [
            { tag: "windows", os: "windows", font: 11, bar: 24, buttons: true, hover: true, border: 0 },
            { tag: "osx", os: "osx", font: 12, bar: 24, buttons: true, hover: true, border: 0 },
            { tag: "android", os: "android", font: 14, bar: 32, buttons: false, hover: false, border: 1 },
            { tag: "ios", os: "ios", font: 13, bar: 32, buttons: false, hover: false, border: 1 },
            { tag: "winrt", os: "winrt", font: 14, bar: 32, buttons: false, hover: true, border: 1 },
            { tag: "another", os: "linux", font: 12, bar: 24, buttons: false, hover: true, border: 0 }
        ]
    }

    function test_platformTable(data) {
        qmlTestHarness.usePlatform(data.os)
        myDay.addTask("T-1", "Water the plants")
        var panel = panelOn(1)
        compare(panel.tabFont.pixelSize, data.font)
        compare(panel.taskFont.pixelSize, data.font)
        compare(panel.infoFont.pixelSize, data.font + 4)
        compare(part(panel, "tabBar_").height, data.bar)
        ;["dropToTodayButton_", "goToTodayButton_", "dropToInboxButton_", "goToInboxButton_",
          "dropToOverdueButton_", "goToOverdueButton_"].forEach(function(name) {
            compare(part(panel, name).visible, data.buttons, name)
        })
        var row = rowOf(panel, "T-1")
        var box = part(row, "itemCheckBox")
        compare(box.border.width, data.border)
        compare(part(row, "itemMouseArea").hoverEnabled, data.hover)
        mouseMove(row, row.width / 2, row.height / 2)
        if (data.hover) {
            tryCompare(box.border, "width", 1)
            mouseMove(testCase, 5, 5)
            tryCompare(box.border, "width", data.border)
        }
        var tab = part(panel, "tabCenter_")
        mouseMove(tab, tab.width / 2, tab.height / 2)
        if (data.hover)
            tryCompare(tab, "inHover", true)
        else
            compare(tab.inHover, false)
        compare(part(panel, "dropToInboxButton_").inHover, data.hover ? 1 : 0)
        compare(part(panel, "goToTodayButton_").inHover, 0)
    }

    function test_scaleChangesFontsAndPictures() {
        var panel = panelOn(1)
        compare(panel.hidpi, "")
        panel.pixelScaleFactor = 2
        compare(panel.hidpi, "@2x")
        compare([panel.tabFont.pixelSize, panel.taskFont.pixelSize, panel.infoFont.pixelSize], [22, 22, 30])
        compare(part(panel, "tabBar_").height, 48)
        verify(panel.completedPicture.indexOf("ActionCheckboxTaskOnWhite25@2x.png") > 0)
        verify(panel.subtasksPicture.indexOf("kdSubtasksWhite@2x.png") > 0)
    }

    // TODAY and OVERDUE a floor third of the bar each, INBOX the rest.
    function test_tabWidths_data() {
        return [{ tag: "436", width: 436, tabs: [145, 146, 145] }, { tag: "300", width: 300, tabs: [100, 100, 100] },
                { tag: "302", width: 302, tabs: [100, 102, 100] }]
    }

    function test_tabWidths(data) {
        var panel = panelOn(0)
        panel.width = data.width
        compare(tabNames.map(function(name) { return part(panel, name).width }), data.tabs)
        compare(part(panel, "tabRight_").x + data.tabs[2], data.width)
    }

    // Every click asks for the tab's list anew, the selected tab's too; the
    // underline follows the selection.
    function test_aTabClickRebuildsItsList() {
        myDay.addTask("T-1", "Inbox only")
        var panel = panelOn(0)
        var before = panel.model
        verify(before !== null)
        compare(list(panel).count, 0)
        var today = part(panel, "tabLeft_")
        mouseClick(today, today.width / 2, today.height / 2)
        verify(panel.model !== before, "the selected tab's list is built again")
        compare(panel.selectedTab, 0)
        var inbox = part(panel, "tabCenter_")
        mouseClick(inbox, inbox.width / 2, inbox.height / 2)
        compare(panel.selectedTab, 1)
        compare(list(panel).count, 1)
        compare(tabNames.map(function(name) { return part(part(panel, name), "tabUnderline").visible }),
                [false, true, false])
        compare(myDay.raised(), 0)
    }

    function test_aDoubleClickBringsTheMainWindowToTheList_data() {
        return [0, 1, 2].map(function(tab) { return { tag: lists[tab], tab: tab } })
    }

    function test_aDoubleClickBringsTheMainWindowToTheList(data) {
        var panel = panelOn(data.tab === 0 ? 1 : 0)
        var tab = part(panel, tabNames[data.tab])
        mouseDoubleClickSequence(tab, tab.width / 2, tab.height / 2)
        compare(panel.selectedTab, data.tab)
        compare(myDay.raised(), 1)
        compare(myDay.openedLists(), [lists[data.tab]])
    }

    function test_aButtonClickBringsTheMainWindowToTheList_data() {
        var rows = []
        ;["Today", "Inbox", "Overdue"].forEach(function(name, tab) {
            ;["dropTo", "goTo"].forEach(function(kind) {
                rows.push({ tag: kind + name, button: kind + name + "Button_", list: lists[tab] })
            })
        })
        return rows
    }

    function test_aButtonClickBringsTheMainWindowToTheList(data) {
        var panel = panelOn(0)
        var button = part(panel, data.button)
        mouseClick(button, button.width / 2, button.height / 2)
        compare(myDay.openedLists(), [data.list])
        compare(myDay.raised(), 1)
        compare(panel.selectedTab, 0)
    }

    // The time for today, the short date for another day, nothing without
    // a review date, read in the zone of the day: 00:30 local is the day
    // before in UTC in Kolkata.
    function test_reviewTags_data() {
        var rows = []
        ;["UTC", "Asia/Kolkata"].forEach(function(zone) {
            rows.push({ tag: zone + " today 00:30", zone: zone, days: 0, hour: 0, minute: 30, time: true })
            rows.push({ tag: zone + " today 23:30", zone: zone, days: 0, hour: 23, minute: 30, time: true })
            rows.push({ tag: zone + " tomorrow", zone: zone, days: 1, hour: 0, minute: 30, time: false })
            rows.push({ tag: zone + " yesterday", zone: zone, days: -1, hour: 23, minute: 30, time: false })
            rows.push({ tag: zone + " none", zone: zone, none: true })
        })
        return rows
    }

    function test_reviewTags(data) {
        qmlTestHarness.useTimeZone(data.zone)
        Date.timeZoneUpdated()
        var stored = data.none ? "" : myDay.storedLocal(data.days, data.hour, data.minute)
        myDay.addTask("T-1", "Dentist", data.none ? {} : { review_dt: stored })
        var tag = part(rowOf(panelOn(1), "T-1"), "itemReviewDTTag")
        var local = myDay.localOf(stored)
        var want = data.none ? ""
                 : data.time ? local.toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
                 : local.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
        compare(tag.text, want)
        compare(tag.textFormat, Text.PlainText)
        compare(tag.x + tag.width, tag.parent.width)
    }

    function test_noTasks_data() {
        return [{ tag: "no model", build: false, tasks: 0 }, { tag: "an empty list", build: true, tasks: 0 },
                { tag: "one task", build: true, tasks: 1 }]
    }

    function test_noTasks(data) {
        if (data.tasks > 0)
            myDay.addTask("T-1", "Only task")
        var made = host()
        var panel = part(made, "taskPanel_")
        panel.selectedTab = 1
        if (data.build)
            QtMyDayHandler.updateModelForMyDay()
        verify(waitForRendering(panel))
        var text = part(panel, "noTasksText")
        compare(text.visible, data.tasks === 0)
        compare(text.text, "No tasks")
        compare(text.mapToItem(part(panel, "taskView_"), 0, 0).y, 48)
        fuzzyCompare(text.opacity, 0.82, 0.001)
        compare(text.font.pixelSize, 15)
    }

    // The title ends 4 before the subtask picture's place, shown or not,
    // and the picture 4 before the tag; the title is shown as it is.
    function test_aLongTitleElidesBeforeThePicture_data() {
        return [{ tag: "with open subtasks", subtasks: true }, { tag: "without", subtasks: false }]
    }

    function test_aLongTitleElidesBeforeThePicture(data) {
        var title = "<b>Renew</b> the insurance of the house, the car and the garden shed before the end of the month"
        myDay.addTask("T-1", title, { review_dt: myDay.storedLocal(3, 12, 0) })
        if (data.subtasks)
            myDay.addTask("T-2", "Find the papers", { super_uid: "T-1" })
        var row = rowOf(panelOn(1), "T-1")
        var text = part(row, "itemTitle")
        var picture = part(row, "itemSubtasksImage")
        var tag = part(row, "itemReviewDTTag")
        compare(text.text, title)
        compare(text.textFormat, Text.PlainText)
        verify(text.truncated)
        compare(text.x, 40)
        compare(text.x + text.width, picture.x - 4)
        compare(picture.x + picture.width, tag.x - 4)
        compare(picture.visible, data.subtasks)
        compare(part(row, "itemSubtaskMark").visible, data.subtasks)
        compare(row.hasOpenSubtasks, data.subtasks)
        compare(row.height, 32)
    }

    // One click completes the task with its change-log and queue rows and
    // shows the tick; a second reopens it.
    function test_aClickCompletesAndASecondReopens() {
        myDay.addTask("T-1", "Call the plumber")
        var row = rowOf(panelOn(1), "T-1")
        var tick = part(row, "itemCompletedImage")
        verify(!tick.visible)
        compare("" + tick.source, "")
        mouseClick(row, 200, 16)
        verify(tick.visible)
        verify(("" + tick.source).indexOf("ActionCheckboxTaskOnWhite25.png") > 0)
        verify(myDay.taskValue("T-1", "completed_dt") !== "")
        compare([myDay.changeRows("T-1"), myDay.queueRows("T-1"), myDay.toldSync("T-1")], [1, 1, 1])
        compare(row.inHover, false)
        mouseClick(row, 200, 16)
        verify(!tick.visible)
        compare(myDay.taskValue("T-1", "completed_dt"), "")
        compare([myDay.changeRows("T-1"), myDay.queueRows("T-1"), myDay.toldSync("T-1")], [2, 2, 2])
    }

    // The row shows what is stored: open subtasks keep a task open, a
    // subtask opened since keeps a completed one completed, and a change
    // the database refuses changes nothing.
    function test_aRefusedChangeLeavesTheMarkAsStored_data() {
        return [{ tag: "open subtasks", refusal: "subtasks", mark: false },
                { tag: "reopen with a subtask opened since", refusal: "reopen", mark: true },
                { tag: "queue row refused", refusal: "queue", mark: false }]
    }

    function test_aRefusedChangeLeavesTheMarkAsStored(data) {
        myDay.addTask("T-1", "Move house")
        if (data.refusal === "subtasks")
            myDay.addTask("T-2", "Pack", { super_uid: "T-1" })
        var row = rowOf(panelOn(1), "T-1")
        if (data.refusal === "reopen") {
            mouseClick(row, 200, 16)
            myDay.addTask("T-2", "Unpack", { super_uid: "T-1" })
        }
        if (data.refusal === "queue")
            verify(myDay.refuseQueueRowsOf("T-1"))
        var stored = myDay.taskValue("T-1", "completed_dt")
        var rows = [myDay.changeRows("T-1"), myDay.queueRows("T-1"), myDay.toldSync("T-1")]
        mouseClick(row, 200, 16)
        compare(part(row, "itemCompletedImage").visible, data.mark)
        compare(myDay.taskValue("T-1", "completed_dt"), stored)
        compare([myDay.changeRows("T-1"), myDay.queueRows("T-1"), myDay.toldSync("T-1")], rows)
        compare(myDay.shownMessages(), 0)
    }

    // A link dropped on either button of a tab becomes a task of its list:
    // the Inbox shown in the main window, reviewed today or yesterday at
    // the drop-frame offset's hours from now on the two review tabs.
    function test_aDropOnEachButtonMakesATaskOfItsList_data() {
        var rows = []
        var reviews = [{ hours: 3, days: 0 }, null, { hours: 2, days: -1 }]
        ;["Today", "Inbox", "Overdue"].forEach(function(name, tab) {
            ;["dropTo", "goTo"].forEach(function(kind) {
                rows.push({ tag: kind + name, button: kind + name + "Button_", review: reviews[tab] })
            })
        })
        return rows
    }

    function test_aDropOnEachButtonMakesATaskOfItsList(data) {
        myDay.setSetting("dropFrameTimeOffsetToday", 3)
        myDay.setSetting("dropFrameTimeOffsetOverdue", 2)
        var button = part(panelOn(0), data.button)
        var before = new Date()
        verify(qmlPointerEvents.dragEnter(button, 5, 6, { "text/uri-list": "https://a.example/page\r\n",
                                                          "application/x-kandrovell-public-url-name": "The page" }))
        verify(qmlPointerEvents.drop(button, 5, 6))
        tryVerify(function() { return myDay.pendingDrops() === 0 })
        tryVerify(function() { return myDay.droppedTasks().length === 1 })
        var task = myDay.droppedTasks()[0]
        compare(task.project, "GLOBAL INBOX")
        compare(task.name, "The page")
        compare(task.link, "https://a.example/page")
        if (!data.review) {
            compare(task.review, "")
            return
        }
        var want = new Date(before.getTime() + data.review.hours * 3600000 + data.review.days * 86400000)
        var got = myDay.localOf(task.review)
        verify(Math.abs(got.getTime() - want.getTime()) < 120000, got + " is not near " + want)
    }
}
