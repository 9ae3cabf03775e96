import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI"

// The cloud activity pop-over on the harness's context values: its insets
// for the pointer, its two pages, the header's count, the log-in banner,
// the focus flag and the key trace; rows over a model of the test's.
DocumentTestCase {
    id: testCase
    name: "CloudActivity"
    width: 420
    height: 520

    Component { id: view; AICloudActivity { width: 400; height: 500 } }

    // A list model publishes its count; the plain object has none.
    Component { id: listModel; ListModel {} }
    Component { id: countless; QtObject {} }

    function cleanup() {
        qmlTestHarness.setContextProperty("qtBaseLoginMessage", "")
        qmlTestHarness.setContextProperty("qtWindowGotFocus", "0")
        qmlTestHarness.setContextProperty("qtPickerShowHandle", false)
        qmlTestHarness.setContextProperty("qtPickerDirection", 3)
        qmlTestHarness.setContextProperty("invitationModel", null)
    }

    function invitations(count) {
        var model = createTemporaryObject(listModel, testCase)
        for (var i = 0; i < count; ++i)
            model.append({ name: "Plans " + i, invitedby: "ann@example.org", status: "UNVERIFIED", membertype: "-1",
                           aisyncmembers_uid: "m-" + i, targetdbname: "db-" + i })
        return model
    }

    function test_insets_data() {
        var rows = []
        // Left, right, top, bottom: the side opposite the pointer's number widens.
        var shown = { 0: [0, 0, 0, 0], 1: [0, 0, 8, 0], 2: [0, 0, 0, 8], 3: [0, 16, 0, 0], 4: [16, 0, 0, 0],
                      5: [0, 0, 0, 0] }
        for (var direction = 0; direction <= 5; ++direction) {
            rows.push({ tag: "hidden " + direction, handle: false, direction: direction, margins: [0, 0, 0, 0] })
            rows.push({ tag: "shown " + direction, handle: true, direction: direction, margins: shown[direction] })
        }
        return rows
    }

    function test_insets(data) {
        qmlTestHarness.setContextProperty("qtPickerShowHandle", data.handle)
        qmlTestHarness.setContextProperty("qtPickerDirection", data.direction)
        var popOver = createItem(view)
        var content = part(popOver, "popOverContent")
        compare([content.anchors.leftMargin, content.anchors.rightMargin, content.anchors.topMargin,
                 content.anchors.bottomMargin], data.margins)
        var item = part(popOver, "popOverItem")
        compare([item.showHandle, item.direction], [data.handle, data.direction])
    }

    function pagesShown(popOver) {
        return [part(popOver, "page1").visible, part(popOver, "page2").visible]
    }

    // Exact names only; the invitations page comes first.
    function test_pages() {
        var popOver = createItem(view)
        compare(pagesShown(popOver), [true, false])
        popOver.showPage("not-logged-in")
        compare(pagesShown(popOver), [true, false])
        popOver.showPage("NOT-LOGGED-IN")
        compare(pagesShown(popOver), [false, true])
        compare(part(popOver, "page2Text").textFormat, Text.RichText)
        popOver.showPage("Invitations")
        compare(pagesShown(popOver), [false, true])
        popOver.showPage("INVITATIONS")
        compare(pagesShown(popOver), [true, false])
    }

    function test_header_data() {
        return [{ tag: "none", rows: 0, text: "NO INVITATIONS" }, { tag: "one", rows: 1, text: "1 INVITATIONS" },
                { tag: "seven", rows: 7, text: "7 INVITATIONS" }, { tag: "no count", rows: -1, text: "NO INVITATIONS" }]
    }

    function test_header(data) {
        var popOver = createItem(view)
        // An object that is no list model would show as one row of nothing.
        if (data.rows < 0)
            part(popOver, "memberList").model = null
        var model = data.rows < 0 ? createTemporaryObject(countless, testCase) : invitations(data.rows)
        qmlTestHarness.setContextProperty("invitationModel", model)
        compare(part(popOver, "pageHeaderInvitations").text, "INVITATIONS")
        popOver.updateHeader()
        compare(part(popOver, "pageHeaderInvitations").text, data.text)
        if (data.rows > 0) {
            var list = part(popOver, "memberList")
            compare(list.count, data.rows)
            compare(list.objectName, "memberList")
        }
        compare(qmlTestHarness.takeWarnings(), [])
    }

    // Lower right of the content, as wide as its text and 10 more; the
    // empty message hides it and keeps the text.
    function test_banner() {
        var popOver = createRendered(view)
        var banner = part(popOver, "inputAlertRect")
        var area = part(popOver, "selectionRect")
        compare(banner.visible, false)
        qmlTestHarness.setContextProperty("qtBaseLoginMessage", "<b>Wrong</b> password")
        var text = part(popOver, "inputAlertRectText")
        compare([banner.visible, banner.text, text.textFormat], [true, "<b>Wrong</b> password", Text.PlainText])
        verify(text.paintedWidth > 50)
        compare(banner.width, text.paintedWidth + 10)
        compare(banner.x + banner.width, area.width - 9)
        compare(banner.y + banner.height, area.height - 130)
        var right = banner.x + banner.width
        qmlTestHarness.setContextProperty("qtBaseLoginMessage", "A much longer message than the first one")
        compare(banner.x + banner.width, right)
        qmlTestHarness.setContextProperty("qtBaseLoginMessage", "")
        compare([banner.visible, banner.text], [false, "A much longer message than the first one"])
    }

    // "0" hides once, "1" only traces.
    function test_focus() {
        var popOver = createItem(view)
        QtHandler.clear()
        qmlTestHarness.setContextProperty("qtWindowGotFocus", "1")
        compare(QtHandler.callNames(), [])
        qmlTestHarness.setContextProperty("qtWindowGotFocus", "0")
        compare(QtHandler.callNames(), ["hide"])
    }

    // A typed key is left to others and its text never reaches the trace.
    function test_keysTracedWithoutTheirText() {
        var popOver = createItem(view)
        popOver.forceActiveFocus()
        qmlTestHarness.traceDocuments(true)
        keyClick("q")
        popOver.onPresetValuesCompleted()
        var lines = qmlTestHarness.traceLines()
        var keys = lines.filter(function(line) { return line.indexOf("AICloudActivity: key") >= 0 })
        compare(keys.map(function(line) { return line.substring(line.indexOf("QML::")) }),
                ["QML::AICloudActivity: key pressed."])
        qmlTestHarness.traceDocuments(false)
    }

    // A click on a row selects it and draws the highlight behind it.
    function test_rowSelection() {
        qmlTestHarness.setContextProperty("invitationModel", invitations(3))
        var popOver = createRendered(view)
        var list = part(popOver, "memberList")
        var row = list.itemAtIndex(2)
        mouseClick(row, 30, 20)
        compare([list.currentIndex, row.selection], [2, true])
        tryCompare(list.highlightItem, "y", row.y)
        var background = part(list.highlightItem, "backgroundMemberListSelection")
        compare([background.x, background.width], [1, list.width - 2])
        compareColor(background.color, "#f0f0f0f0")
    }

    // Of many invitations only the rows in view are made, also after a scroll.
    function test_rowsMadeNearTheView() {
        qmlTestHarness.setContextProperty("invitationModel", invitations(500))
        var popOver = createRendered(view)
        var list = part(popOver, "memberList")
        compare(list.count, 500)
        var inView = Math.ceil(list.height / 48) + 1
        verify(list.contentItem.children.length <= inView + 1, list.contentItem.children.length)
        list.contentY = 48 * 300
        verify(waitForRendering(list))
        verify(list.contentItem.children.length <= inView + 2, list.contentItem.children.length)
        verify(list.itemAtIndex(0) === null)
        verify(list.itemAtIndex(301) !== null)
    }
}
