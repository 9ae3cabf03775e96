import QtQuick 2.10
import QtTest 1.2
import ".."

// The account panel's invitations and activity and the sharing panel's
// members over the real handler's lists, the panels bound to it as their
// host binds them: invitations as the cloud stand-in serves them, members
// and changed tasks as the program stores them. Project names, senders,
// member names and addresses and task names from outside show as plain
// text on one line, fetch nothing and warn of nothing.
DocumentTestCase {
    id: testCase
    name: "CloudRows"
    width: 400
    height: 520

    property var loginComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerCloudLogin.qml")
    property var shareComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerCloudShare.qml")

    // The real handler keeps no calls to clear.
    function init() {
        qmlTestHarness.resetPlatform()
        qmlTestHarness.publishQtHandler(true)
    }

    function initTestCase() {
        verify(cloudFixture.isRunning(), "the cloud stand-in runs")
    }

    function openPicker(component, bound) {
        compare(component.status, Component.Ready, component.errorString())
        qmlTestHarness.usePlatform("windows")
        var picker = createItem(component, { width: 330, height: 464, visible: true, manualPositioning: true })
        bound.forEach(function(name) {
            picker[name] = Qt.binding(function() { return QtCloudLoginHandler[name] })
        })
        return picker
    }

    function openLoginPicker() {
        var picker = openPicker(loginComponent, ["baseEmail", "baseToken", "baseLoginMessage", "taskByMailAddress",
                                                 "invitationModel", "activityModel"])
        picker.showPage("DEFAULT")
        QtCloudLoginHandler.setInvitationModelNeedsRefresh()
        QtCloudLoginHandler.setActivityModelNeedsRefresh()
        return picker
    }

    // The row of the list whose name reads the text, once the list has it.
    function rowShowing(list, text) {
        var found = null
        tryVerify(function() {
            for (var i = 0; i < list.count && found === null; ++i) {
                list.positionViewAtIndex(i, GridView.Contain)
                var row = list.itemAtIndex(i)
                var name = row ? findChild(row, "memberName") : null
                if (name !== null && name.text === text)
                    found = row
            }
            return found !== null
        }, 10000, list.objectName + " shows the row")
        return found
    }

    function checkPlain(row, parts, text) {
        parts.forEach(function(name) {
            var item = part(row, name)
            compare([item.text === text, item.textFormat, item.maximumLineCount, item.elide],
                    [true, Text.PlainText, 1, Text.ElideRight], name)
            verify(item.height < 30, name + " stays one line")
        })
    }

    function test_outsideTexts_data() {
        var picture = "<img src=\"" + qmlStandInService.baseUrl + "/row.png\">"
        return [
            { tag: "markup", text: "<b>Boss</b> <a href=\"" + qmlStandInService.baseUrl + "/go\">here</a>" },
            { tag: "remote picture", text: picture + "Plans" },
            { tag: "10,000 characters", text: new Array(10001).join("w") },
            { tag: "newline", text: "first\nsecond" },
            { tag: "right-to-left override", text: "\u202Efdp.exe" }
        ]
    }

    function test_outsideTexts(data) {
        qmlStandInService.clear()
        // The service keeps what it is given; the local lists hold what
        // their name columns hold on both engines, 255 characters.
        var stored = data.text.substring(0, 255)
        verify(cloudFixture.share(data.text, data.text), "the owner's device shares the project")
        verify(cloudFixture.addChangedTask(stored) !== "", "the task is stored")
        QtCloudLoginHandler.inviteButtonPressed(stored, stored, 0)

        var login = openLoginPicker()
        checkPlain(rowShowing(part(login, "invitationList"), data.text), ["memberName", "memberEmail"], data.text)
        var segments = part(login, "statusPageSegmentedButton_")
        mouseClick(segments, segments.width * 3 / 4, segments.height / 2)
        checkPlain(rowShowing(part(login, "activityList"), stored), ["memberName"], stored)

        var share = openPicker(shareComponent, ["baseEmail", "baseToken", "baseLoginMessage", "memberModel"])
        checkPlain(rowShowing(part(share, "memberList"), stored), ["memberName", "memberEmail"], stored)

        verify(waitForRendering(login))
        verify(waitForRendering(share))
        wait(100)
        compare(qmlStandInService.requests(), [])
        compare(qmlTestHarness.takeWarnings(), [])
    }
}
