import QtQuick 2.10
import QtTest 1.2

// The sharing pop-over on its own: its properties, pages and back arrow,
// the invite checks in order, what a sent invitation leaves, the member
// type, the key ring of the form, the banner and the member list.
DocumentTestCase {
    id: testCase
    name: "PickerCloudShare"
    width: 400
    height: 520

    property var pickerComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerCloudShare.qml")

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    ListModel { id: members }

    function spyOn(target, signalName) {
        return createTemporaryObject(signalSpyComponent, testCase, { target: target, signalName: signalName })
    }

    function cleanup() {
        QtCloudLoginHandler.setSharedWith([])
        members.clear()
    }

    function createPicker(properties) {
        compare(pickerComponent.status, Component.Ready, pickerComponent.errorString())
        qmlTestHarness.usePlatform("windows")
        var values = { width: 330, height: 464, visible: true, manualPositioning: true, baseToken: "t-1",
                       baseEmail: "me@example.org" }
        for (var key in properties || {})
            values[key] = properties[key]
        return createRendered(pickerComponent, values)
    }

    function page(picker) {
        var shown = ["page1", "page2", "page3", "page4"].filter(function(name) { return part(picker, name).visible })
        compare(shown.length, 1, "one page shows")
        return shown[0]
    }

    function banner(picker) {
        var rect = part(picker, "inputAlertRect")
        return rect.visible ? part(picker, "inputAlertRectText").text : ""
    }

    // ---------------------------------------------------------- properties

    function test_properties_data() {
        return [
            { tag: "windows 1", platform: "windows", scale: 1, font: 13, radius: 0, hidpi: "" },
            { tag: "windows 1.5", platform: "windows", scale: 1.5, font: 19, radius: 0, hidpi: "@2x" },
            { tag: "ios 1.5", platform: "ios", scale: 1.5, font: 25, radius: 4, hidpi: "@2x" },
            { tag: "android 1", platform: "android", scale: 1, font: 17, radius: 0, hidpi: "" },
            { tag: "osx 1.5", platform: "osx", scale: 1.5, font: 19, radius: 3, hidpi: "@2x" }
        ]
    }

    function test_properties(data) {
        qmlTestHarness.usePlatform(data.platform)
        var picker = createItem(pickerComponent, { pixelScaleFactor: data.scale })
        compare([picker.messageFontSize, picker.buttonRadius, picker.hidpi, picker.messageFont.pixelSize],
                [data.font, data.radius, data.hidpi, Math.max(6, data.font)])
        compare([picker.memberType, picker.signatureBackEnabled, picker.signatureBackToPage_, picker.lastPage_],
                [0, false, "DEFAULT", "MEMBERS"])
        compareColor(picker.memberTypeColorSelected, "#335291d2")
        compareColor(picker.infoColor, "#5291d2")
        compare(page(picker), "page1")
    }

    function test_loggedIn_data() {
        return [{ tag: "token", token: "t-1", loggedIn: true, shown: "page1" },
                { tag: "empty", token: "", loggedIn: false, shown: "page4" },
                { tag: "deactivated", token: "deactivated", loggedIn: false, shown: "page4" }]
    }

    function test_loggedIn(data) {
        var picker = createPicker({ baseToken: data.token })
        compare(picker.loggedIn, data.loggedIn)
        picker.showPage("Members")
        compare([page(picker), picker.lastPage_], [data.shown, "Members"])
        picker.showPage("DEFAULT")
        compare(page(picker), data.shown)
        compare(part(picker, "titleText_").text, data.loggedIn ? "ME@EXAMPLE.ORG" : "KANDROVELL NIMBA4")
    }

    // --------------------------------------------------------------- pages

    function test_pages_data() {
        return [{ tag: "INVITE", page: "INVITE", shown: "page2", back: true },
                { tag: "MEMBERS", page: "MEMBERS", shown: "page1", back: false },
                { tag: "NON-SHAREABLE", page: "NON-SHAREABLE", shown: "page3", back: false },
                { tag: "NOT-LOGGED-IN", page: "NOT-LOGGED-IN", shown: "page4", back: false }]
    }

    function test_pages(data) {
        var picker = createPicker()
        picker.showPage("NON-SHAREABLE")
        picker.showPage(data.page)
        compare([page(picker), part(picker, "titleBackArrow_").visible], [data.shown, data.back])
    }

    // The arrow leads to the page before the invite form; a second request
    // for the form makes it lead to the form itself; a handler request
    // hides it and the typed texts stay.
    function test_backArrow() {
        var picker = createPicker()
        mouseClick(part(picker, "inviteButton"))
        compare([page(picker), picker.signatureBackToPage_], ["page2", "MEMBERS"])
        part(picker, "inputInviteNameTextField").text = "Ann"
        mouseClick(part(picker, "titleText_"))
        compare([page(picker), part(picker, "titleBackArrow_").visible], ["page1", false])
        mouseClick(part(picker, "titleText_"), 10, 10, Qt.LeftButton, Qt.NoModifier, 500)
        compare(page(picker), "page1", "a hidden arrow takes no click")
        picker.showPage("INVITE")
        picker.showPage("INVITE")
        compare(picker.signatureBackToPage_, "INVITE")
        picker.showPage("NOT-LOGGED-IN")
        compare([page(picker), part(picker, "titleBackArrow_").visible], ["page4", false])
        picker.showPage("MEMBERS")
        mouseClick(part(picker, "inviteButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 1000)
        compare(part(picker, "inputInviteNameTextField").text, "Ann")
    }

    // Our own message pages: rich text inside a margin of 24.
    function test_messagePages() {
        var picker = createPicker({ pixelScaleFactor: 1 })
        picker.showPage("NON-SHAREABLE")
        var text = part(picker, "page3MessageText")
        compare([text.insetLR, text.x, text.y, text.width], [24, 24, 24, part(picker, "page3").width - 48])
        compare([text.textFormat, text.wrapMode], [Text.StyledText, Text.WordWrap])
        verify(text.text.indexOf("<b>NOT SHAREABLE</b>") === 0)
        verify(part(picker, "page4MessageText").text.indexOf("<b>NOT LOGGED IN</b>") === 0)
    }

    // -------------------------------------------------------------- invite

    function invite(picker, name, email) {
        picker.showPage("INVITE")
        part(picker, "inputInviteNameTextField").text = name
        part(picker, "inputInviteEmailTextField").text = email
        picker.invitePressed()
    }

    function test_inviteChecks_data() {
        return [
            { tag: "name of 2", name: "An", email: "ann@example.org", alert: "Name too short." },
            { tag: "name of 3, empty address", name: "Ann", email: "", alert: "Email not valid." },
            { tag: "address of 5", name: "Ann", email: "a@b.c", alert: "Email not valid." },
            { tag: "address of 6", name: "Ann", email: "a@b.cd", alert: "" },
            { tag: "without at", name: "Ann", email: "ann.example.org", alert: "Email not valid." },
            { tag: "without dot", name: "Ann", email: "ann@example", alert: "Email not valid." },
            { tag: "dot only before at", name: "Ann", email: "ann.b@example", alert: "" },
            { tag: "self in other case", name: "Me", email: "ME@Example.org", alert: "Name too short." },
            { tag: "self", name: "Myself", email: "ME@Example.org", alert: "Invitation to self." },
            { tag: "member in other case", name: "Bob", email: "BOB@example.org", alert: "Already invited." }
        ]
    }

    function test_inviteChecks(data) {
        QtCloudLoginHandler.setSharedWith(["bob@example.org"])
        var picker = createPicker()
        var sent = spyOn(picker, "inviteButtonPressed")
        invite(picker, data.name, data.email)
        compare([banner(picker), sent.count], [data.alert, data.alert === "" ? 1 : 0])
        if (data.alert !== "") {
            compare([page(picker), part(picker, "inputInviteNameTextField").text], ["page2", data.name])
            compare(part(picker, "inputInviteEmailTextField").text, data.email)
        }
    }

    // A sent invitation empties the form, shows the members without the
    // arrow and hides a check's message; the type goes back to 0.
    function test_afterASend() {
        var picker = createPicker()
        var sent = spyOn(picker, "inviteButtonPressed")
        invite(picker, "An", "ann@example.org")
        compare(banner(picker), "Name too short.")
        var control = part(picker, "memberTypeButton_")
        mouseClick(control, control.width * 3 / 4, control.height / 2)
        compare([control.segmentSelected, picker.memberType], [1, 1])
        part(picker, "inputInviteNameTextField").text = "Ann"
        mouseClick(part(picker, "taskByMailRetrieveButton"))
        compare(Array.prototype.slice.call(sent.signalArguments[0]), ["Ann", "ann@example.org", "1"])
        compare([part(picker, "inputInviteNameTextField").text, part(picker, "inputInviteEmailTextField").text,
                 picker.memberType, control.segmentSelected, banner(picker), page(picker),
                 part(picker, "titleBackArrow_").visible], ["", "", 0, 0, "", "page1", false])
        invite(picker, "Bob", "bob@example.org")
        compare(sent.signalArguments[1][2], "0")
    }

    // Both switch segments move the mark and the type together.
    function test_memberTypeSwitch() {
        var picker = createPicker()
        picker.showPage("INVITE")
        var control = part(picker, "memberTypeButton_")
        compare([control.layoutStyleFramed, control.segment0Title, control.segment1Title],
                [true, "Team Member", "Project Manager"])
        mouseClick(control, control.width * 3 / 4, control.height / 2)
        mouseClick(control, control.width / 4, control.height / 2, Qt.LeftButton, Qt.NoModifier, 500)
        compare([control.segmentSelected, picker.memberType], [0, 0])
    }

    // Tab and Shift+Tab lead to the other field both ways; Return sends.
    function test_keyRing() {
        var picker = createPicker()
        var sent = spyOn(picker, "inviteButtonPressed")
        picker.showPage("INVITE")
        var email = part(picker, "inputInviteEmailTextField")
        var name = part(picker, "inputInviteNameTextField")
        email.setFocus()
        keyClick(Qt.Key_Tab)
        "Ann".split("").forEach(function(key) { keyClick(key) })
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        "ann@example.org".split("").forEach(function(key) { keyClick(key) })
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        keyClick(Qt.Key_Return)
        compare(sent.count, 1)
        compare(Array.prototype.slice.call(sent.signalArguments[0]), ["Ann", "ann@example.org", "0"])
    }

    // -------------------------------------------------------------- banner

    // A handler message shows on any page and stays; an empty one hides a
    // check's message too. The banner is one line that grows leftwards.
    function test_banner() {
        var picker = createPicker()
        var rect = part(picker, "inputAlertRect")
        picker.baseLoginMessage = "Shared."
        compare(banner(picker), "Shared.")
        var right = rect.x + rect.width
        picker.baseLoginMessage = "A much longer message from the service."
        compare([rect.x + rect.width, rect.height, part(picker, "inputAlertRectText").wrapMode],
                [right, 20, Text.NoWrap])
        verify(rect.width > part(picker, "inputAlertRectText").paintedWidth)
        picker.showPage("NOT-LOGGED-IN")
        compare(banner(picker), "A much longer message from the service.")
        invite(picker, "An", "ann@example.org")
        picker.baseLoginMessage = ""
        compare(banner(picker), "")
        compare(findChild(picker, "inputAlertRectTimer"), null)
    }

    // The handler's message and the address show as typed and fetch nothing.
    function test_hostileMessageAndAddress() {
        qmlStandInService.clear()
        var text = "<img src=\"" + qmlStandInService.baseUrl + "/x.png\">\nsecond line"
        var picker = createPicker({ baseEmail: text })
        picker.baseLoginMessage = text
        compare([part(picker, "inputAlertRectText").text === text, part(picker, "inputAlertRectText").textFormat,
                 part(picker, "titleText_").textFormat], [true, Text.PlainText, Text.PlainText])
        verify(waitForRendering(picker))
        wait(100)
        compare(qmlStandInService.requests(), [])
        compare(qmlTestHarness.takeWarnings(), [])
    }

    // ---------------------------------------------------------- member list

    function test_memberList() {
        members.append({ name: "Ann", email: "ann@example.org", status: "ACCEPTED", membertype: "0", uid: "u-1" })
        members.append({ name: "Bob", email: "bob@example.org", status: "UNVERIFIED", membertype: "1", uid: "u-2" })
        var picker = createPicker()
        picker.memberModel = members
        var list = part(picker, "memberList")
        verify(waitForRendering(list))
        compare([list.count, list.currentIndex, list.cellHeight, list.itemAtIndex(1).width], [2, 0, 48, list.width])
        mouseClick(list.itemAtIndex(1), 20, 20)
        compare(list.currentIndex, 1)
        var del = findChild(list.itemAtIndex(1), "deleteButton")
        mouseClick(del, 5, 5, Qt.LeftButton, Qt.NoModifier, 500)
        mouseClick(findChild(list.itemAtIndex(1), "confirmDeleteButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 1000)
        compare(QtCloudLoginHandler.calls().map(function(call) { return call.name + "(" + call.args + ")" }),
                ["removeMember(u-2)"])
        picker.memberModel = null
        compare(list.count, 0)
        mouseClick(part(picker, "inviteButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 1500)
        compare(page(picker), "page2")
    }

    // At scale 2 every height doubles.
    function test_scaleTwo() {
        var picker = createPicker({ width: 660, height: 928, pixelScaleFactor: 2 })
        picker.showPage("INVITE")
        compare([part(picker, "inputInviteEmailTextField").height, part(picker, "taskByMailRetrieveButton").height,
                 part(picker, "memberTypeButton_").y, part(picker, "memberList").cellHeight], [84, 84, 300, 96])
        compare(part(picker, "inputInviteEmailTextField").iconSource21px.toString(),
                "qrc:/Elements/png/mail@2x.png")
    }

    // Key presses that reach the pop-over write no key into the trace.
    function test_typedKeysStayOutOfTheTrace() {
        var picker = createPicker()
        qmlTestHarness.traceDocuments(true)
        picker.showPage("INVITE")
        part(picker, "inputInviteNameTextField").setFocus()
        "Zyx".split("").forEach(function(key) { keyClick(key) })
        picker.forceActiveFocus()
        "Qwv".split("").forEach(function(key) { keyClick(key) })
        var lines = qmlTestHarness.traceLines()
        var keyLines = lines.filter(function(line) { return line.indexOf("Keys.onPressed") >= 0 })
        verify(keyLines.length > 0, "the pop-over's own keys are traced")
        keyLines.forEach(function(line) { compare(line, "QML::PickerCloudShare::Keys.onPressed") })
        lines.forEach(function(line) { verify(line.indexOf("Zyx") < 0 && line.indexOf("Qwv") < 0, line) })
    }
}
