import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map/Widgets"
import "qrc:/QMLUI"

// The rows of the cloud lists in a one-column grid as their pickers make
// them: the invitation row's status table and signals, the share member
// row's Delete with its confirmation, the activity row's texts and click.
DocumentTestCase {
    id: testCase
    name: "PickerCloudRows"
    width: 330
    height: 400

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(signalSpyComponent, testCase, { target: target, signalName: signalName })
    }

    property var rowModel: null

    // The member row sets the current index of the list by this id.
    GridView {
        id: memberList
        objectName: "memberList"
        width: 310
        height: 300
        cellWidth: width
        cellHeight: 48
        clip: true
        model: null
        highlight: Item {}
    }

    // Each row as its picker's grid makes it: one column, 48 high.
    Component {
        id: invitationRow
        PickerCloudInvitationBrowserDelegate { width: memberList.cellWidth; height: memberList.cellHeight }
    }
    Component {
        id: activityRow
        PickerCloudActivityBrowserDelegate { width: memberList.cellWidth; height: memberList.cellHeight }
    }
    Component {
        id: memberRow
        PickerCloudShareMemberBrowserDelegate { width: memberList.cellWidth; height: memberList.cellHeight }
    }
    Component {
        id: cloudActivityRow
        AICloudActivityMemberBrowserDelegate { width: memberList.cellWidth; height: memberList.cellHeight }
    }
    property var hosts: ({ invitation: invitationRow, activity: activityRow, member: memberRow,
                           cloudActivity: cloudActivityRow })

    function cleanup() {
        memberList.model = null
    }

    // The rows of the given kind over the rows given.
    function makeRows(kind, rows) {
        memberList.model = null
        // A model of its own each time: a list model keeps the roles it
        // first had.
        rowModel = createTemporaryQmlObject("import QtQuick 2.10; ListModel {}", testCase)
        rows.forEach(function(row) { rowModel.append(row) })
        memberList.delegate = hosts[kind]
        memberList.model = rowModel
        memberList.currentIndex = -1
        verify(waitForRendering(memberList))
        return rowItems()
    }

    function rowItems() {
        var items = []
        for (var i = 0; i < rowModel.count; ++i) {
            var item = memberList.itemAtIndex(i)
            verify(item !== null, "no row " + i)
            items.push(item)
        }
        return items
    }

    function invitation(status, membertype) {
        return { name: "Plans", invitedby: "ann@example.org", status: status, membertype: membertype,
                 aisyncmembers_uid: "m-" + status, targetdbname: "db-" + status, accessuid: "p-1",
                 invited: "me@example.org" }
    }

    function args(spy, i) {
        return Array.prototype.slice.call(spy.signalArguments[i])
    }

    function label(row) {
        return part(row, "memberRole").visible ? part(row, "memberRole").text : null
    }

    // ------------------------------------------------------- invitation row

    function test_invitationStatuses_data() {
        return [
            { tag: "UNVERIFIED", status: "UNVERIFIED", square: "#757575",
              buttons: ["acceptButton", "declineButton"], inviter: true },
            { tag: "ACCEPTED", status: "ACCEPTED", square: "#00a93c", buttons: ["deleteButton"], inviter: true },
            { tag: "DECLINED", status: "DECLINED", square: "#d70000", buttons: ["deleteButton"], inviter: true },
            { tag: "VERIFIED", status: "VERIFIED", square: "white",
              buttons: ["confirmDeleteButton", "confirmCancelButton"], inviter: false },
            { tag: "accepted", status: "accepted", square: "white", buttons: [], inviter: true },
            { tag: "X", status: "X", square: "white", buttons: [], inviter: true }
        ]
    }

    function test_invitationStatuses(data) {
        var row = makeRows("invitation", [invitation(data.status, "-1")])[0]
        compareColor(part(row, "memberStatusMarker").color, data.square)
        var names = ["acceptButton", "declineButton", "deleteButton", "confirmDeleteButton", "confirmCancelButton"]
        compare(names.filter(function(name) { return shows(row, name) }), data.buttons)
        compare(part(row, "memberEmail").visible, data.inviter)
        compare(part(row, "memberName").text, "Plans")
    }

    function test_invitationMemberTypes_data() {
        return [{ tag: "-1", type: "-1", label: "" }, { tag: "empty", type: "", label: "TM" },
                { tag: "0", type: "0", label: "TM" }, { tag: "1", type: "1", label: "PM" }]
    }

    function test_invitationMemberTypes(data) {
        var row = makeRows("invitation", [invitation("UNVERIFIED", data.type)])[0]
        compare(label(row), data.label)
    }

    // Accept and Decline go out at once; Remove asks first, Cancel sends
    // nothing and shows Remove again, Confirm Remove sends and shows Remove.
    function test_invitationSignals() {
        var rows = makeRows("invitation", [invitation("UNVERIFIED", "-1"), invitation("ACCEPTED", "-1")])
        var spies = ["acceptInvitation", "declineInvitation", "removeInvitation", "clicked"].map(function(name) {
            return spyOn(rows[0], name) })
        var removes = spyOn(rows[1], "removeInvitation")
        mouseClick(part(rows[0], "acceptButton"))
        mouseClick(part(rows[0], "declineButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 500)
        compare(spies.map(function(spy) { return spy.count }), [1, 1, 0, 0])
        compare(args(spies[0], 0), ["m-UNVERIFIED", "db-UNVERIFIED"])
        compare(args(spies[1], 0), ["m-UNVERIFIED", "db-UNVERIFIED"])

        mouseClick(part(rows[1], "deleteButton"))
        compare([shows(rows[1], "deleteButton"), part(rows[1], "memberEmail").visible, label(rows[1])],
                [false, false, null])
        mouseClick(part(rows[1], "confirmCancelButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 500)
        compare([removes.count, shows(rows[1], "deleteButton"), rows[1].displayDeleteConfirmation], [0, true, false])
        mouseClick(part(rows[1], "deleteButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 1000)
        mouseClick(part(rows[1], "confirmDeleteButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 1500)
        compare(removes.count, 1)
        compare(args(removes, 0), ["m-ACCEPTED", "db-ACCEPTED"])
        compare([shows(rows[1], "deleteButton"), rows[1].displayDeleteConfirmation], [true, false])
    }

    // A verified row confirms from the start; Cancel leaves it without a button.
    function test_verifiedCancelled() {
        var row = makeRows("invitation", [invitation("VERIFIED", "-1")])[0]
        mouseClick(part(row, "confirmCancelButton"))
        compare(["acceptButton", "declineButton", "deleteButton", "confirmDeleteButton"].filter(function(name) {
            return shows(row, name) }), [])
        compare(part(row, "memberEmail").visible, true)
    }

    // A confirmation is the row's own: the current row moving on keeps it.
    function test_invitationConfirmationOutlivesTheCurrentRow() {
        var rows = makeRows("invitation", [invitation("ACCEPTED", "-1"), invitation("DECLINED", "-1")])
        mouseClick(part(rows[0], "deleteButton"))
        mouseClick(part(rows[1], "deleteButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 500)
        memberList.currentIndex = 1
        compare([rows[0].displayDeleteConfirmation, rows[1].displayDeleteConfirmation], [true, true])
        compare([rows[0].selection, rows[1].selection], [false, true])
    }

    // Every button darkens while pressed, also when released outside, and
    // then counts no click.
    function test_invitationPressColours_data() {
        return [
            { tag: "Accept", status: "UNVERIFIED", button: "acceptButton", colour: "#00a93c", signal: "acceptInvitation" },
            { tag: "Decline", status: "UNVERIFIED", button: "declineButton", colour: "#d70000",
              signal: "declineInvitation" },
            { tag: "Remove", status: "ACCEPTED", button: "deleteButton", colour: "#4886DF", signal: "removeInvitation" },
            { tag: "Confirm Remove", status: "VERIFIED", button: "confirmDeleteButton", colour: "#feff0000",
              signal: "removeInvitation" },
            { tag: "Cancel", status: "VERIFIED", button: "confirmCancelButton", colour: "#feaaaaaa",
              signal: "removeInvitation" }
        ]
    }

    function test_invitationPressColours(data) {
        var row = makeRows("invitation", [invitation(data.status, "-1")])[0]
        var spy = spyOn(row, data.signal)
        var button = part(row, data.button)
        compareColor(button.color, data.colour)
        mousePress(button, 3, 3)
        compareColor(button.color, "#0354bd")
        mouseMove(testCase, 320, 390)
        mouseRelease(testCase, 320, 390)
        compareColor(button.color, data.colour)
        compare(spy.count, 0)
        compare(row.displayDeleteConfirmation, data.status === "VERIFIED")
    }

    // The host's click handler makes the row current.
    function test_invitationClickReportsOnly() {
        var rows = makeRows("invitation", [invitation("X", "0"), invitation("Y", "0")])
        var clicks = spyOn(rows[1], "clicked")
        mouseClick(rows[1], 20, 20)
        compare([clicks.count, memberList.currentIndex, rows[1].selection], [1, -1, false])
    }

    // ------------------------------------------- cloud activity pop-over row

    function handlerCalls() {
        return QtHandler.calls().map(function(call) { return call.name + "(" + call.args.join(",") + ")" })
    }

    function test_cloudActivityStatuses_data() {
        return test_invitationStatuses_data()
    }

    // The same table as the picker's row, in fixed pixels.
    function test_cloudActivityStatuses(data) {
        var row = makeRows("cloudActivity", [invitation(data.status, "1")])[0]
        compareColor(part(row, "memberStatusMarker").color, data.square)
        var names = ["acceptButton", "declineButton", "deleteButton", "confirmDeleteButton", "confirmCancelButton"]
        compare(names.filter(function(name) { return shows(row, name) }), data.buttons)
        compare(part(row, "memberEmail").visible, data.inviter)
        compare(label(row), data.inviter ? "PM" : null)
        compare(row.displayDeleteConfirmation, !data.inviter)
    }

    function test_cloudActivityMemberTypes_data() {
        return [{ tag: "-1", type: -1, label: "" }, { tag: "\"-1\"", type: "-1", label: "" },
                { tag: "\"0\"", type: "0", label: "TM" }, { tag: "\"1\"", type: "1", label: "PM" },
                { tag: "2", type: 2, label: "" }]
    }

    function test_cloudActivityMemberTypes(data) {
        var row = makeRows("cloudActivity", [invitation("ACCEPTED", data.type)])[0]
        compare(label(row), data.label)
    }

    // The row calls its window's handler itself; Remove asks first, Cancel
    // sends nothing; Accept guards nothing against a second click. No
    // button changes colour while pressed.
    function test_cloudActivityCalls() {
        QtHandler.clear()
        var rows = makeRows("cloudActivity", [invitation("UNVERIFIED", "-1"), invitation("DECLINED", "-1")])
        var accept = part(rows[0], "acceptButton")
        mousePress(accept, 3, 3)
        compareColor(accept.color, "#00a93c")
        mouseRelease(accept, 3, 3)
        mouseClick(accept, 3, 3, Qt.LeftButton, Qt.NoModifier, 500)
        mouseClick(part(rows[0], "declineButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 1000)
        compare(handlerCalls(), ["acceptInvitation(m-UNVERIFIED,db-UNVERIFIED)",
                                 "acceptInvitation(m-UNVERIFIED,db-UNVERIFIED)",
                                 "declineInvitation(m-UNVERIFIED,db-UNVERIFIED)"])
        compare(shows(rows[0], "acceptButton"), true)
        QtHandler.clear()

        mouseClick(part(rows[1], "deleteButton"))
        compare([shows(rows[1], "deleteButton"), part(rows[1], "memberEmail").visible, label(rows[1])],
                [false, false, null])
        var confirm = part(rows[1], "confirmDeleteButton")
        mousePress(confirm, 3, 3)
        compareColor(confirm.color, "#feff0000")
        mouseMove(testCase, 320, 390)
        mouseRelease(testCase, 320, 390)
        mouseClick(part(rows[1], "confirmCancelButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 1500)
        compare([handlerCalls(), shows(rows[1], "deleteButton"), part(rows[1], "memberEmail").visible],
                [[], true, true])
        mouseClick(part(rows[1], "deleteButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 2000)
        mouseClick(part(rows[1], "confirmDeleteButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 2500)
        compare(handlerCalls(), ["removeInvitation(m-DECLINED,db-DECLINED)"])
        compare([shows(rows[1], "deleteButton"), rows[1].displayDeleteConfirmation], [true, false])
        QtHandler.clear()
    }

    // A click makes the row current, with the highlight behind it.
    function test_cloudActivityClickSelects() {
        var rows = makeRows("cloudActivity", [invitation("X", "0"), invitation("Y", "0")])
        mouseClick(rows[1], 20, 20)
        compare([memberList.currentIndex, rows[0].selection, rows[1].selection], [1, false, true])
        tryCompare(memberList.highlightItem, "y", rows[1].y)
        verify(memberList.highlightItem.z < rows[1].z)
        memberList.currentIndex = 0
        compare([rows[0].selection, rows[1].selection], [true, false])
    }

    // Name and sender end 112 pixels before the right edge, with an ellipsis.
    function test_cloudActivityLongName() {
        var longText = new Array(200).join("Plans ")
        var row = makeRows("cloudActivity", [{ name: longText, invitedby: longText, status: "ACCEPTED", membertype: "0",
                                               aisyncmembers_uid: "m", targetdbname: "d" }])[0]
        ;["memberName", "memberEmail"].forEach(function(name) {
            var text = part(row, name)
            compare(text.mapToItem(row, text.width, 0).x, row.width - 112, name)
            verify(text.truncated, name)
        })
    }

    // A row made again starts as its completion sets it.
    function test_cloudActivityRowMadeAgain() {
        var row = makeRows("cloudActivity", [invitation("ACCEPTED", "0")])[0]
        mouseClick(part(row, "deleteButton"))
        compare(row.displayDeleteConfirmation, true)
        row = makeRows("cloudActivity", [invitation("ACCEPTED", "0")])[0]
        compare(row.displayDeleteConfirmation, false)
    }

    // ------------------------------------------------------------ member row

    function member(name, status, membertype) {
        return { name: name, email: name.toLowerCase() + "@example.org", status: status, membertype: membertype,
                 uid: "u-" + name }
    }

    function test_memberLook_data() {
        return [
            { tag: "UNVERIFIED 0", status: "UNVERIFIED", type: "0", square: "#757575", label: "TM" },
            { tag: "ACCEPTED 1", status: "ACCEPTED", type: "1", square: "#00a93c", label: "PM" },
            { tag: "DECLINED empty", status: "DECLINED", type: "", square: "#d70000", label: "TM" },
            { tag: "accepted 2", status: "accepted", type: "2", square: "white", label: "PM" },
            { tag: "empty X", status: "", type: "X", square: "white", label: "PM" }
        ]
    }

    function test_memberLook(data) {
        var row = makeRows("member", [member("Ann", data.status, data.type)])[0]
        compareColor(part(row, "memberStatusMarker").color, data.square)
        compare(label(row), data.label)
        compare([part(row, "memberName").text, part(row, "memberEmail").text], ["Ann", "ann@example.org"])
    }

    function deleteShownOn(rows) {
        return rows.map(function(row) { return shows(row, "deleteButton") })
    }

    // Delete shows on the current row only, the first row of a new model
    // included; a click moves it.
    function test_memberDeleteOnTheCurrentRowOnly() {
        var rows = makeRows("member", [member("Ann", "ACCEPTED", "0"), member("Bob", "ACCEPTED", "1"),
                                       member("Cy", "UNVERIFIED", "0")])
        memberList.currentIndex = 0
        compare(deleteShownOn(rows), [true, false, false])
        mouseClick(rows[2], 20, 20)
        compare([memberList.currentIndex].concat(deleteShownOn(rows)), [2, false, false, true])
        memberList.currentIndex = 1
        compare(deleteShownOn(rows), [false, true, false])
    }

    // Moving away ends a confirmation; coming back shows Delete.
    function test_memberConfirmationEndsWithTheCurrentRow() {
        var rows = makeRows("member", [member("Ann", "ACCEPTED", "0"), member("Bob", "ACCEPTED", "1")])
        mouseClick(rows[0], 20, 20)
        mouseClick(part(rows[0], "deleteButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 500)
        compare([rows[0].displayDeleteConfirmation, part(rows[0], "memberEmail").visible, label(rows[0])],
                [true, false, null])
        mouseClick(rows[0], 200, 5, Qt.LeftButton, Qt.NoModifier, 1000)
        compare(rows[0].displayDeleteConfirmation, true)
        mouseClick(rows[1], 20, 20, Qt.LeftButton, Qt.NoModifier, 1500)
        compare([rows[0].displayDeleteConfirmation].concat(deleteShownOn(rows)), [false, false, true])
        mouseClick(rows[0], 20, 20, Qt.LeftButton, Qt.NoModifier, 2000)
        compare([rows[0].displayDeleteConfirmation].concat(deleteShownOn(rows)), [false, true, false])
        compare(QtCloudLoginHandler.callNames().indexOf("removeMember"), -1)
    }

    // Cancel calls nothing; Confirm Delete removes the row's member once.
    function test_memberConfirmDelete() {
        var rows = makeRows("member", [member("Ann", "ACCEPTED", "0"), member("Bob", "UNVERIFIED", "1")])
        mouseClick(rows[1], 20, 20)
        mouseClick(part(rows[1], "deleteButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 500)
        mouseClick(part(rows[1], "confirmCancelButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 1000)
        compare([QtCloudLoginHandler.callNames(), shows(rows[1], "deleteButton")], [[], true])
        mouseClick(part(rows[1], "deleteButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 1500)
        mouseClick(part(rows[1], "confirmDeleteButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 2000)
        var calls = QtCloudLoginHandler.calls()
        compare(calls.length, 1)
        compare([calls[0].name, calls[0].args], ["removeMember", ["u-Bob"]])
        compare([rows[1].displayDeleteConfirmation, shows(rows[1], "deleteButton")], [false, true])
    }

    // ----------------------------------------------------------- activity row

    function test_activityTexts() {
        var rows = makeRows("activity", [{ taskname: "", changetype: "UPDATE", dts: "1/2/27 10:15", uid: "t-1" },
                                         { taskname: "Write <b>it</b>", changetype: "INSERT", dts: "", uid: "t-2" }])
        compare([part(rows[0], "memberName").text, part(rows[0], "memberChangeType").text,
                 part(rows[0], "memberChangeDTS").text], ["", "UPDATE", "1/2/27 10:15"])
        compare(part(rows[1], "memberName").textFormat, Text.PlainText)
        var kind = part(rows[0], "memberChangeType")
        var time = part(rows[0], "memberChangeDTS")
        compare([kind.y, kind.x, kind.width, time.horizontalAlignment], [time.y, time.x, time.width, Text.AlignRight])
        compareColor(part(rows[0], "memberStatusMarker").color, "white")
    }

    function test_activityClick() {
        var rows = makeRows("activity", [{ taskname: "A", changetype: "UPDATE", dts: "", uid: "t-1" }])
        var clicks = spyOn(rows[0], "clicked")
        mouseClick(rows[0], 20, 20)
        compare([clicks.count, memberList.currentIndex], [1, -1])
    }

    // ------------------------------------------------------------- hostile

    // Names, senders, addresses and task names from outside show as typed
    // on every row: no markup, no picture fetched, no warning.
    function test_hostileTexts_data() {
        var picture = "<img src=\"" + qmlStandInService.baseUrl + "/row.png\">"
        return [
            { tag: "markup", text: "<b>Boss</b> <a href=\"" + qmlStandInService.baseUrl + "/go\">here</a>" },
            { tag: "remote picture", text: picture + "Plans" },
            { tag: "10,000 characters", text: new Array(10001).join("w") },
            { tag: "newline", text: "first\nsecond" },
            { tag: "right-to-left override", text: "\u202Efdp.exe" }
        ]
    }

    function test_hostileTexts(data) {
        qmlStandInService.clear()
        var rows = []
        rows = rows.concat(makeRows("invitation", [{ name: data.text, invitedby: data.text, status: "UNVERIFIED",
                                                     membertype: "-1", aisyncmembers_uid: "m", targetdbname: "d" }]))
        var texts = [part(rows[0], "memberName"), part(rows[0], "memberEmail")]
        checkPlain(texts, data.text)
        rows = makeRows("cloudActivity", [{ name: data.text, invitedby: data.text, status: "ACCEPTED",
                                            membertype: "-1", aisyncmembers_uid: "m", targetdbname: "d" }])
        checkPlain([part(rows[0], "memberName"), part(rows[0], "memberEmail")], data.text)
        rows = makeRows("member", [{ name: data.text, email: data.text, status: "ACCEPTED", membertype: "0",
                                     uid: "u" }])
        checkPlain([part(rows[0], "memberName"), part(rows[0], "memberEmail")], data.text)
        rows = makeRows("activity", [{ taskname: data.text, changetype: data.text, dts: data.text, uid: "t" }])
        checkPlain([part(rows[0], "memberName"), part(rows[0], "memberChangeType"), part(rows[0], "memberChangeDTS")],
                   data.text)
        wait(100)
        compare(qmlStandInService.requests(), [])
        compare(qmlTestHarness.takeWarnings(), [])
    }

    // One line each, cut at the row's edge.
    function checkPlain(texts, text) {
        texts.forEach(function(item) {
            compare([item.text === text, item.textFormat, item.maximumLineCount, item.elide],
                    [true, Text.PlainText, 1, Text.ElideRight], item.objectName)
            verify(item.height < 30, item.objectName + " stays one line")
        })
        verify(waitForRendering(memberList))
    }

    // ------------------------------------------------------------ geometry

    function test_rowGeometryAtScaleTwo() {
        var row = makeRows("member", [member("Ann", "ACCEPTED", "0")])[0]
        row.pixelScaleFactor = 2
        memberList.currentIndex = 0
        var button = part(row, "deleteButton")
        compare([button.width, part(row, "memberStatusMarker").width, part(row, "memberRole").width], [124, 14, 68])
        compare(part(row, "memberName").font.pixelSize, 26)
    }
}
