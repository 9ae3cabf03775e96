import QtQuick 2.10
import QtTest 1.2
import ".."

// Drops from other programs are outside input: the button hands their
// texts on unchanged, the list controller's link rules decide what is
// stored, and the row shows the stored title as it is. Nothing a drop
// names is opened, read or run.
DocumentTestCase {
    id: testCase
    name: "MyDayHostileDrops"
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

    function repeated(text, count) {
        var parts = []
        for (var i = 0; i < count; ++i)
            parts.push(text.replace("#", i))
        return parts.join("")
    }

    readonly property string longAddress: "https://a.example/" + repeated("a", 99982)
    readonly property string markup: "<b>Bold</b> <img src=\"http://127.0.0.1:9/x.png\"> &amp; <i>more</i>"

    // Each row: the drop's formats, then the titles, links and notes of the
    // tasks made, in order (a count and the first and last title for
    // many). A title is one line (a carriage return left on it is a space);
    // one over 255 characters is cut, its whole text kept in the note; the
    // link column holds 1,024 characters on PostgreSQL, which
    // refuses the longer link, and the task with it: nothing is stored
    // there (`onServer`).
    function test_hostileDrops_data() {
        var longTitle = "WEB: " + longAddress
        return [
            { tag: "a 100,000-character uri list", formats: { "text/uri-list": longAddress + "\r\n" },
              names: [longTitle.substring(0, 255)], links: [longAddress], notes: [longTitle],
              onServer: { names: [], links: [], notes: [] } },
            { tag: "300 lines", formats: { "text/uri-list": repeated("https://a.example/#\r\n", 300) },
              count: 300, first: "WEB: https://a.example/0", last: "WEB: https://a.example/299" },
            { tag: "a script address", formats: { "text/uri-list": "javascript:alert(document.cookie)\r\n" },
              names: ["javascript:alert(document.cookie)"], links: ["javascript:alert(document.cookie)"], notes: [""] },
            { tag: "a system file", formats: { "text/uri-list": "file:///etc/passwd\r\n" },
              names: ["FILE: /etc/passwd"], links: ["file:///etc/passwd"], notes: [""] },
            { tag: "CR, LF and markup in the name", formats: {
                  "text/uri-list": "https://a.example/\r\n",
                  "application/x-kandrovell-url-name-list": markup + "\r\nsecond",
                  "application/x-kandrovell-public-url-name": markup + "\r\nsecond line" },
              names: [markup + " "], links: ["https://a.example/"], notes: [""] }
        ]
    }

    function test_hostileDrops(data) {
        var made = createItem(hostComponent)
        myDay.attach(made)
        var panel = part(made, "taskPanel_")
        panel.selectedTab = 1
        QtMyDayHandler.updateModelForMyDay()
        verify(waitForRendering(panel))
        var button = part(panel, "dropToInboxButton_")

        verify(qmlPointerEvents.dragEnter(button, 5, 5, data.formats))
        verify(qmlPointerEvents.drop(button, 5, 5))
        tryVerify(function() { return myDay.pendingDrops() === 0 })

        var tasks = myDay.droppedTasks()
        var want = data.onServer && myDay.engineName() === "postgresql" ? data.onServer : data
        if (data.count) {
            compare(tasks.length, data.count)
            compare(tasks[0].name, data.first)
            compare(tasks[data.count - 1].name, data.last)
        } else {
            compare(tasks.map(function(task) { return task.name }), want.names)
            compare(tasks.map(function(task) { return task.link }), want.links)
            compare(tasks.map(function(task) { return task.note }), want.notes)
        }
        tasks.forEach(function(task) { compare(task.project, "GLOBAL INBOX") })
        compare(myDay.shownMessages(), 0)
        compare(qmlTestHarness.openedUrls(), [])
        if (tasks.length === 0)
            return

        // The rows show the stored titles as they are.
        QtMyDayHandler.updateModelForMyDay()
        verify(waitForRendering(panel))
        var rows = part(panel, "taskListView_")
        compare(rows.count, tasks.length)
        var first = rows.itemAtIndex(0)
        var stored = tasks.filter(function(task) { return task.uid === first.itemUID })[0]
        var title = part(first, "itemTitle")
        compare(title.textFormat, Text.PlainText)
        compare(title.text, stored.name)
    }
}
