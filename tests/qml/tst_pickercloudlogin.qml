import QtQuick 2.10
import QtTest 1.2

// The cloud account pop-over on its own: its pages and the back arrow, the
// title, the log-in and sign-up checks, the keyboard rings, the handler's
// calls and messages, the links, and service text that must stay text.
DocumentTestCase {
    id: testCase
    name: "PickerCloudLogin"
    width: 400
    height: 520

    property var pickerComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerCloudLogin.qml")

    readonly property string loginFailed: "Login failed. Please verify your login credentials."

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(signalSpyComponent, testCase, { target: target, signalName: signalName })
    }

    function cleanup() {
        QtCloudLoginHandler.baseLoginMessageIsNotice = false
        QtCloudLoginHandler.baseLoginMessage = ""
        qmlTestHarness.removeSetting("services/web")
    }

    // Opened as the host opens it: the message bound to the handler's.
    function createPicker(properties) {
        compare(pickerComponent.status, Component.Ready, pickerComponent.errorString())
        qmlTestHarness.usePlatform("windows")
        var values = { width: 330, height: 464, visible: true, manualPositioning: true }
        for (var key in properties || {})
            values[key] = properties[key]
        var picker = createRendered(pickerComponent, values)
        picker.baseLoginMessage = Qt.binding(function() { return QtCloudLoginHandler.baseLoginMessage })
        picker.baseLoginMessageIsNotice = Qt.binding(function() { return QtCloudLoginHandler.baseLoginMessageIsNotice })
        return picker
    }

    // "alert" for white text on the error red, "notice" for the text colour
    // on the pop-over's face.
    function bannerLook(picker) {
        var rect = part(picker, "inputAlertRect")
        var text = part(picker, "inputAlertRectText")
        if (Qt.colorEqual(rect.color, "#B12B2E") && Qt.colorEqual(text.color, "white"))
            return "alert"
        if (Qt.colorEqual(rect.color, picker.fillColor) && Qt.colorEqual(text.color, picker.headerColor)
                && rect.border.width === 0)
            return "notice"
        return rect.color + "/" + text.color
    }

    function banner(picker) {
        var rect = part(picker, "inputAlertRect")
        return rect.visible ? part(picker, "inputAlertRectText").text : ""
    }

    function signupFields(picker) {
        var page = part(picker, "page2")
        return [page.children[0], page.children[1], page.children[2]]
    }

    // What shows: the log-in area and its form, the status page, the
    // task-by-mail page, the switch segment and the back arrow.
    function shown(picker) {
        var area = part(picker, "getinPage_").visible
        return { area: area, form: !area ? "" : part(picker, "page1").visible ? "page1"
                                              : part(picker, "page2").visible ? "page2" : "",
                 status: part(picker, "statusPage_").visible, mail: part(picker, "taskByMailPage_").visible,
                 segment: part(picker, "getinPageSegmentedButton_").segmentSelected,
                 back: part(picker, "titleBackArrow_").visible }
    }

    // ---------------------------------------------------------------- pages

    function test_pages_data() {
        function form(page, segment) { return { area: true, form: page, status: false, mail: false, segment: segment,
                                                back: false } }
        var status = { area: false, form: "", status: true, mail: false, back: false }
        return [
            { tag: "SIGNUP", token: "", page: "SIGNUP", shows: form("page2", 1) },
            { tag: "LOGIN", token: "", page: "LOGIN", shows: form("page1", 0) },
            { tag: "INVITATIONS logged out", token: "", page: "INVITATIONS", shows: status },
            { tag: "DEFAULT logged in", token: "t-1", page: "DEFAULT", shows: status },
            { tag: "DEFAULT logged out", token: "", page: "DEFAULT", shows: form("page1", 0) },
            { tag: "DEFAULT deactivated", token: "deactivated", page: "DEFAULT", shows: form("page1", 0) },
            { tag: "unknown name logged in", token: "t-1", page: "Status", shows: status },
            { tag: "unknown name logged out", token: "", page: "login", shows: form("page1", 0) }
        ]
    }

    function test_pages(data) {
        var picker = createPicker({ baseToken: data.token })
        picker.showPage("SIGNUP")
        picker.showPage(data.page)
        var actual = shown(picker)
        for (var key in data.shows)
            compare(actual[key], data.shows[key], key)
        compare(picker.lastPage_, data.page)
    }

    // Task-by-mail shows the arrow; the title bar goes back to the page
    // before and hides it; with the arrow hidden the title bar does nothing.
    function test_taskByMailAndBack() {
        var picker = createPicker({ baseToken: "t-1", baseEmail: "me@example.org" })
        picker.showPage("DEFAULT")
        mouseClick(part(picker, "titleText_"))
        compare(shown(picker).status, true)
        picker.showPage("TASKBYMAIL")
        compare([shown(picker).mail, shown(picker).back, picker.headerBackToPage_], [true, true, "DEFAULT"])
        mouseClick(part(picker, "titleText_"))
        compare([shown(picker).status, shown(picker).back], [true, false])
        mouseClick(part(picker, "statusTaskByMailButton"))
        compare(shown(picker).mail, true)
    }

    // Logged in the title is the address in capitals, shown as typed;
    // otherwise, "deactivated" included, the service's name.
    function test_title_data() {
        return [
            { tag: "logged in", token: "t-1", email: "me@example.org", title: "ME@EXAMPLE.ORG" },
            { tag: "markup address", token: "t-1", email: "<b>a</b>@x.org", title: "<B>A</B>@X.ORG" },
            { tag: "logged out", token: "", email: "me@example.org", title: "KANDROVELL NIMBA4" },
            { tag: "deactivated", token: "deactivated", email: "me@example.org", title: "KANDROVELL NIMBA4" }
        ]
    }

    function test_title(data) {
        var picker = createPicker({ baseToken: data.token, baseEmail: data.email })
        var title = part(picker, "titleText_")
        compare([title.text, title.textFormat, title.elide], [data.title, Text.PlainText, Text.ElideMiddle])
    }

    // The switch moves the form while logged out and nothing while logged in.
    function test_theSwitch() {
        var picker = createPicker()
        var control = part(picker, "getinPageSegmentedButton_")
        mouseClick(control, control.width * 3 / 4, control.height / 2)
        compare([shown(picker).form, control.segmentSelected], ["page2", 1])
        mouseClick(control, control.width / 4, control.height / 2, Qt.LeftButton, Qt.NoModifier, 500)
        compare([shown(picker).form, control.segmentSelected], ["page1", 0])
        picker.baseToken = "t-1"
        mouseClick(control, control.width * 3 / 4, control.height / 2, Qt.LeftButton, Qt.NoModifier, 500)
        compare([shown(picker).form, control.segmentSelected], ["page1", 0])
    }

    // -------------------------------------------------------------- log in

    function test_loginChecks_data() {
        return [
            { tag: "5-character e-mail, short password", token: "", email: "a@b.c", password: "pw", message: "Email not valid." },
            { tag: "6-character e-mail, 5-character password", token: "", email: "a@b.cd", password: "12345",
              message: "Password not valid." },
            { tag: "6 and 6", token: "", email: "a@b.cd", password: "123456", message: "", sent: true },
            { tag: "no at sign", token: "", email: "abcdef", password: "123456", message: "", sent: true },
            { tag: "deactivated", token: "deactivated", email: "a@b.cd", password: "123456", message: "", sent: true },
            { tag: "logged in", token: "t-1", email: "a", password: "", message: "", sent: false }
        ]
    }

    // The banner leaves the page's button free to press again, at any scale.
    function test_bannerStandsAboveTheButton_data() {
        var rows = []
        ;[1, 1.5, 2].forEach(function(s) {
            rows.push({ tag: "LOG IN @" + s, s: s, page: "LOGIN", button: "loginButton" })
            rows.push({ tag: "REGISTER @" + s, s: s, page: "SIGNUP", button: "registerSignupButton" })
        })
        return rows
    }

    function test_bannerStandsAboveTheButton(data) {
        var picker = createPicker({ pixelScaleFactor: data.s, width: 330 * data.s, height: 464 * data.s })
        picker.showPage(data.page)
        picker.showFormMessage("Email not valid.")
        var alert = part(picker, "inputAlertRect")
        var button = part(picker, data.button)
        verify(alert.visible && button.visible)
        var bannerBottom = alert.mapToItem(picker, 0, alert.height).y
        var buttonTop = button.mapToItem(picker, 0, 0).y
        verify(bannerBottom <= buttonTop, "the banner ends at " + bannerBottom + ", the button starts at " + buttonTop)
    }

    function test_loginChecks(data) {
        var picker = createPicker({ baseToken: data.token })
        var sent = spyOn(picker, "loginButtonPressed")
        picker.showPage("LOGIN")
        part(picker, "inputEmailTextField").text = data.email
        part(picker, "inputPasswordTextField").text = data.password
        mouseClick(part(picker, "loginButton"))
        compare(banner(picker), data.message)
        compare(sent.count, data.sent ? 1 : 0)
        compare(part(picker, "loginButton").showProgressIndicator, data.sent === true)
        if (data.sent)
            compare([sent.signalArguments[0][0], sent.signalArguments[0][1]], [data.email, data.password])
    }

    // A second log-in while the first is still open goes out too.
    function test_aSecondLogInIsSent() {
        var picker = createPicker({ baseEmail: "me@example.org" })
        var sent = spyOn(picker, "loginButtonPressed")
        part(picker, "inputPasswordTextField").text = "Secret1"
        mouseClick(part(picker, "loginButton"))
        mouseClick(part(picker, "loginButton"), 10, 10, Qt.LeftButton, Qt.NoModifier, 500)
        compare([sent.count, part(picker, "loginButton").showProgressIndicator], [2, true])
    }

    // Each REGISTER shows the first failing check only; all passed, it
    // sends the e-mail and the password and spins.
    function test_registerChecks_data() {
        return [
            { tag: "5-character e-mail", texts: ["a@b.c", "123456", "123456"], terms: true, message: "Email not valid." },
            { tag: "both passwords short", texts: ["a@b.cd", "12345", "1234"], terms: true,
              message: "Password not valid." },
            { tag: "confirmation of 5", texts: ["a@b.cd", "123456", "12345"], terms: true,
              message: "Confirmation not valid." },
            { tag: "case-different confirmation", texts: ["a@b.cd", "Secret1", "secret1"], terms: true,
              message: "Passwords don't match." },
            { tag: "terms not ticked", texts: ["a@b.cd", "Secret1", "Secret1"], terms: false,
              message: "Terms not accepted." },
            { tag: "6 characters, no at sign", texts: ["abcdef", "Secret1", "Secret1"], terms: true, message: "",
              sent: true },
            { tag: "spaces count", texts: ["a b c ", "      ", "      "], terms: true, message: "", sent: true }
        ]
    }

    function test_registerChecks(data) {
        var picker = createPicker()
        var sent = spyOn(picker, "signupButtonPressed")
        picker.showPage("SIGNUP")
        var fields = signupFields(picker)
        fields.forEach(function(field, i) { field.text = data.texts[i] })
        if (data.terms)
            mouseClick(part(picker, "inputSignupConfirmTermsSelection"))
        mouseClick(part(picker, "registerSignupButton"))
        compare(banner(picker), data.message)
        compare(sent.count, data.sent ? 1 : 0)
        compare(part(picker, "registerSignupButton").showProgressIndicator, data.sent === true)
        if (data.sent)
            compare([sent.signalArguments[0][0], sent.signalArguments[0][1]], [data.texts[0], data.texts[1]])
    }

    // Ticking the box turns a refused REGISTER into a sent one; the box
    // keeps its state across the switch, two clicks untick it.
    function test_termsBox() {
        var picker = createPicker()
        var sent = spyOn(picker, "signupButtonPressed")
        picker.showPage("SIGNUP")
        var fields = signupFields(picker)
        ;["me@example.org", "Secret1", "Secret1"].forEach(function(text, i) { fields[i].text = text })
        var box = part(picker, "inputSignupConfirmTermsSelection")
        mouseClick(part(picker, "registerSignupButton"))
        compare([banner(picker), sent.count], ["Terms not accepted.", 0])
        mouseClick(box)
        verify(String(box.source).match(/checkOnFat\.png$/), box.source)
        picker.showPage("LOGIN")
        picker.showPage("SIGNUP")
        compare(box.termsAccepted, true)
        mouseClick(part(picker, "registerSignupButton"))
        compare([banner(picker), sent.count], ["", 1])
        mouseClick(box, box.width / 2, box.height / 2, Qt.LeftButton, Qt.NoModifier, 500)
        compare(box.termsAccepted, false)
        verify(String(box.source).match(/checkOffFat\.png$/), box.source)
        compare(box.status, Image.Ready)
    }

    // ----------------------------------------------------------- keyboard

    // Tab and Shift+Tab go round each form's fields; Return and Enter log
    // in from the log-in fields only.
    function test_tabRings_data() {
        return [
            { tag: "log-in Tab", page: "LOGIN", from: 0, key: Qt.Key_Tab, to: 1 },
            { tag: "log-in Backtab", page: "LOGIN", from: 0, key: Qt.Key_Backtab, to: 1 },
            { tag: "log-in Tab back", page: "LOGIN", from: 1, key: Qt.Key_Tab, to: 0 },
            { tag: "sign-up Tab", page: "SIGNUP", from: 0, key: Qt.Key_Tab, to: 1 },
            { tag: "sign-up Tab from the last", page: "SIGNUP", from: 2, key: Qt.Key_Tab, to: 0 },
            { tag: "sign-up Backtab from the first", page: "SIGNUP", from: 0, key: Qt.Key_Backtab, to: 2 },
            { tag: "sign-up Backtab", page: "SIGNUP", from: 2, key: Qt.Key_Backtab, to: 1 }
        ]
    }

    function test_tabRings(data) {
        var picker = createPicker()
        picker.showPage(data.page)
        var fields = data.page === "LOGIN" ? [part(picker, "inputEmailTextField"), part(picker, "inputPasswordTextField")]
                                           : signupFields(picker)
        fields[data.from].setFocus()
        keyClick(data.key, data.key === Qt.Key_Backtab ? Qt.ShiftModifier : Qt.NoModifier)
        verify(part(fields[data.to], "inputField").activeFocus)
    }

    function test_returnLogsInFromTheLogInFormOnly_data() {
        return [
            { tag: "log-in e-mail, Return", page: "LOGIN", field: 0, key: Qt.Key_Return, sent: 1 },
            { tag: "log-in password, Enter", page: "LOGIN", field: 1, key: Qt.Key_Enter, sent: 1 },
            { tag: "sign-up e-mail, Return", page: "SIGNUP", field: 0, key: Qt.Key_Return, sent: 0 },
            { tag: "sign-up confirmation, Enter", page: "SIGNUP", field: 2, key: Qt.Key_Enter, sent: 0 }
        ]
    }

    function test_returnLogsInFromTheLogInFormOnly(data) {
        var picker = createPicker()
        var login = spyOn(picker, "loginButtonPressed")
        var signup = spyOn(picker, "signupButtonPressed")
        part(picker, "inputEmailTextField").text = "me@example.org"
        part(picker, "inputPasswordTextField").text = "Secret1"
        var fields = signupFields(picker)
        ;["me@example.org", "Secret1", "Secret1"].forEach(function(text, i) { fields[i].text = text })
        part(picker, "inputSignupConfirmTermsSelection").termsAccepted = true
        picker.showPage(data.page)
        var field = data.page === "LOGIN" ? [part(picker, "inputEmailTextField"),
                                             part(picker, "inputPasswordTextField")][data.field] : fields[data.field]
        field.setFocus()
        keyClick(data.key, data.key === Qt.Key_Enter ? Qt.KeypadModifier : Qt.NoModifier)
        compare([login.count, signup.count], [data.sent, 0])
    }

    // ------------------------------------------------- the handler's calls

    // The handler's resets as the scene controller passes them on: the
    // e-mail field takes the focus only for true.
    function test_resetsFromTheHandler_data() {
        return [{ tag: "activate", activate: true }, { tag: "do not activate", activate: false }]
    }

    function test_resetsFromTheHandler(data) {
        var picker = createPicker({ baseEmail: "old@example.org" })
        picker.showPage("SIGNUP")
        part(picker, "inputPasswordTextField").text = "Secret1"
        part(testCase, "outside_").forceActiveFocus()
        picker.resetLoginWithEmail("new@example.org", data.activate)
        compare([shown(picker).form, part(picker, "inputEmailTextField").text, part(picker, "inputPasswordTextField").text],
                ["page1", "new@example.org", ""])
        compare(part(part(picker, "inputEmailTextField"), "inputField").activeFocus, data.activate)
        picker.baseEmail = "later@example.org"
        compare(part(picker, "inputEmailTextField").text, "new@example.org", "assigned, it follows no longer")
    }

    Item { objectName: "outside_"; width: 1; height: 1 }

    // A reset stops the log-in button and empties the password only: the
    // sign-up button spins on and the e-mail stays.
    function test_resetLoginLeavesRegisterSpinning() {
        var picker = createPicker({ baseEmail: "me@example.org" })
        part(picker, "loginButton").showProgressIndicator = true
        part(picker, "registerSignupButton").showProgressIndicator = true
        part(picker, "inputPasswordTextField").text = "Secret1"
        picker.showFormMessage("Email not valid.")
        picker.resetLogin()
        compare([part(picker, "loginButton").showProgressIndicator,
                 part(picker, "registerSignupButton").showProgressIndicator], [false, true])
        compare([part(picker, "inputEmailTextField").text, part(picker, "inputPasswordTextField").text, banner(picker)],
                ["me@example.org", "", ""])
    }

    // A token stops both buttons and hides the banner.
    function test_aTokenStopsTheButtons() {
        var picker = createPicker()
        part(picker, "loginButton").showProgressIndicator = true
        part(picker, "registerSignupButton").showProgressIndicator = true
        picker.showFormMessage("Email not valid.")
        picker.baseToken = "t-1"
        compare([part(picker, "loginButton").showProgressIndicator,
                 part(picker, "registerSignupButton").showProgressIndicator, banner(picker)], [false, false, ""])
    }

    // ---------------------------------------------------------- messages

    // A handler message shows for 2000 ms and stops both buttons; a form's
    // message stays.
    function test_handlerMessagesGoFormMessagesStay() {
        var picker = createPicker()
        part(picker, "registerSignupButton").showProgressIndicator = true
        QtCloudLoginHandler.baseLoginMessage = "User already exists."
        compare([banner(picker), part(picker, "registerSignupButton").showProgressIndicator],
                ["User already exists.", false])
        compare(part(picker, "inputAlertRectTimer").interval, 2000)
        tryCompare(part(picker, "inputAlertRect"), "visible", false, 4000)
        compare(picker.baseLoginMessage, "User already exists.", "the binding stays")
        part(picker, "inputEmailTextField").text = "a@b"
        mouseClick(part(picker, "loginButton"))
        wait(2300)
        compare(banner(picker), "Email not valid.")
    }

    // A success of the handler's shows in the text colour; its failures,
    // the form's checks and the copy confirmation over it as alerts.
    function test_successShowsInTheTextColour() {
        var picker = createPicker()
        QtCloudLoginHandler.baseLoginMessageIsNotice = true
        QtCloudLoginHandler.baseLoginMessage = "Signup successful. Please log in."
        compare([banner(picker), bannerLook(picker)], ["Signup successful. Please log in.", "notice"])
        part(picker, "inputEmailTextField").text = "a@b"
        mouseClick(part(picker, "loginButton"))
        compare([banner(picker), bannerLook(picker)], ["Email not valid.", "alert"])
        QtCloudLoginHandler.baseLoginMessageIsNotice = false
        QtCloudLoginHandler.baseLoginMessage = "User already exists."
        compare([banner(picker), bannerLook(picker)], ["User already exists.", "alert"])
        QtCloudLoginHandler.baseLoginMessageIsNotice = true
        QtCloudLoginHandler.baseLoginMessage = "Signup successful. Please log in."
        compare(bannerLook(picker), "notice")
        verify(waitForRendering(picker))
        compare(qmlTestHarness.takeWarnings(), [])
    }

    // A form message after a handler message outlives the handler's timer.
    function test_aFormMessageOutlivesARunningTimer() {
        var picker = createPicker()
        QtCloudLoginHandler.baseLoginMessage = loginFailed
        part(picker, "inputEmailTextField").text = "a@b"
        mouseClick(part(picker, "loginButton"))
        wait(2300)
        compare(banner(picker), "Email not valid.")
    }

    // The same failure twice around a timeout shows twice; the log-in
    // button stops both times.
    function test_theSameFailureShowsTwice() {
        var picker = createPicker({ baseEmail: "me@example.org" })
        var alert = part(picker, "inputAlertRect")
        for (var attempt = 0; attempt < 2; ++attempt) {
            part(picker, "inputPasswordTextField").text = "Secret1"
            mouseClick(part(picker, "loginButton"), 10, 10, Qt.LeftButton, Qt.NoModifier, 500)
            compare(part(picker, "loginButton").showProgressIndicator, true, "attempt " + attempt)
            picker.resetLogin()
            QtCloudLoginHandler.baseLoginMessage = loginFailed
            compare([banner(picker), part(picker, "loginButton").showProgressIndicator], [loginFailed, false],
                    "attempt " + attempt)
            tryCompare(alert, "visible", false, 4000)
        }
    }

    // A message the handler holds when the pop-over opens again is not shown.
    function test_reopeningShowsNoOldMessage() {
        var picker = createPicker()
        QtCloudLoginHandler.baseLoginMessage = loginFailed
        compare(banner(picker), loginFailed)
        picker.visible = false
        compare(part(picker, "inputAlertRect").visible, false)
        picker.baseLoginMessage = Qt.binding(function() { return QtCloudLoginHandler.baseLoginMessage })
        picker.visible = true
        compare(banner(picker), "")
        QtCloudLoginHandler.baseLoginMessage = "Address retrieved."
        compare(banner(picker), "Address retrieved.")
    }

    // ------------------------------------------------------------- links

    // "Forgot Password?" asks the controller with the field's text; a
    // release outside restores the colour and opens nothing.
    function test_forgotPassword() {
        var picker = createPicker()
        var link = part(picker, "optionsForgotButton")
        part(picker, "inputEmailTextField").text = "me@example.org"
        mousePress(link)
        compareColor(link.color, "#0354bd")
        mouseMove(testCase, 395, 515)
        mouseRelease(testCase, 395, 515)
        compareColor(link.color, "#5291d2")
        compare(QtHandler.callNames().indexOf("manageCloudOpenInWebPage"), -1)
        mouseClick(link, link.width / 2, link.height / 2, Qt.LeftButton, Qt.NoModifier, 500)
        var calls = QtHandler.calls().filter(function(call) { return call.name === "manageCloudOpenInWebPage" })
        compare(calls.length, 1)
        compare(calls[0].args, ["me@example.org"])
    }

    function test_networkOptions_data() {
        return [{ tag: "log in", page: "LOGIN", link: "loginOptionsButton" },
                { tag: "sign up", page: "SIGNUP", link: "registerOptionsButton" }]
    }

    function test_networkOptions(data) {
        var picker = createPicker()
        var options = spyOn(picker, "optionsButtonPressed")
        picker.showPage(data.page)
        var link = part(picker, data.link)
        mouseMove(link, 5, 5)
        compareColor(link.color, "#5291d2")
        mouseClick(link)
        compare(options.count, 1)
    }

    // The link in the terms sentence opens the site's terms page, whatever
    // the setting ends with, and leaves the box as it was.
    function test_termsLink_data() {
        return [
            { tag: "default", setting: "", url: "https://www.kandrovell.example/privacy.php" },
            { tag: "setting without slash", setting: "https://legal.example.org",
              url: "https://legal.example.org/privacy.php" },
            { tag: "setting with quote", setting: "https://legal.example.org/\"x",
              url: "https://legal.example.org/%22x/privacy.php" },
            { tag: "setting with markup", setting: "https://legal.example.org/'><b>x</b>",
              url: "https://legal.example.org/%27%3E%3Cb%3Ex%3C/b%3E/privacy.php" }
        ]
    }

    function test_termsLink(data) {
        if (data.setting !== "")
            QtPreferencesHandler.setStringForSettings("services/web", data.setting)
        var picker = createPicker()
        picker.showPage("SIGNUP")
        var text = part(picker, "termsText_")
        verify(waitForRendering(text))
        var point = null
        for (var y = 1; y < text.height && point === null; y += 2) {
            for (var x = 1; x < text.width; x += 2) {
                if (text.linkAt(x, y) !== "") {
                    point = Qt.point(x, y)
                    break
                }
            }
        }
        verify(point !== null, "the sentence holds a link")
        mouseClick(text, point.x, point.y)
        compare(qmlTestHarness.openedUrls(), [data.url])
        compare(part(picker, "inputSignupConfirmTermsSelection").termsAccepted, false)
    }

    // ---------------------------------------------------------- status page

    ListModel { id: invitationRows }
    ListModel { id: activityRows }

    function fillRows(count) {
        invitationRows.clear()
        activityRows.clear()
        for (var i = 0; i < count; ++i) {
            invitationRows.append({ name: "Project " + i, invitedby: "ann@example.org", status: "UNVERIFIED",
                                    membertype: "-1", aisyncmembers_uid: "m-" + i, targetdbname: "db-" + i })
            activityRows.append({ taskname: "Task " + i, changetype: "UPDATE", dts: "1/2/27 10:15" })
        }
    }

    function statusPicker(count) {
        fillRows(count)
        var picker = createPicker({ baseToken: "t-1", baseEmail: "me@example.org" })
        picker.invitationModel = invitationRows
        picker.activityModel = activityRows
        picker.showPage("DEFAULT")
        verify(waitForRendering(picker))
        return picker
    }

    function chooseSegment(picker, segment, delay) {
        var control = part(picker, "statusPageSegmentedButton_")
        mouseClick(control, control.width * (segment === 1 ? 3 : 1) / 4, control.height / 2, Qt.LeftButton,
                   Qt.NoModifier, delay || 0)
    }

    // The chosen list survives closing and opening; going back to the
    // invitations finds their scroll position and current row.
    function test_statusSegmentsKeepTheirPlace() {
        var picker = statusPicker(30)
        var invitations = part(picker, "invitationList")
        invitations.currentIndex = 12
        invitations.contentY = 300
        chooseSegment(picker, 1)
        compare([part(picker, "statusPageNotification_").visible, part(picker, "statusPageActivity_").visible],
                [false, true])
        picker.visible = false
        picker.visible = true
        picker.showPage("DEFAULT")
        compare(part(picker, "statusPageSegmentedButton_").segmentSelected, 1)
        chooseSegment(picker, 0, 500)
        compare([part(picker, "statusPageNotification_").visible, invitations.currentIndex, invitations.contentY],
                [true, 12, 300])
    }

    // A click makes the row current; its actions reach the handler with
    // the row's member uid and database, in order.
    function test_statusRowsReachTheHandler() {
        var picker = statusPicker(3)
        var invitations = part(picker, "invitationList")
        var row = invitations.itemAtIndex(2)
        mouseClick(row, 20, 20)
        compare([invitations.currentIndex, row.selection, invitations.itemAtIndex(0).selection], [2, true, false])
        mouseClick(findChild(row, "acceptButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 500)
        mouseClick(findChild(row, "declineButton"), 5, 5, Qt.LeftButton, Qt.NoModifier, 1000)
        var calls = QtCloudLoginHandler.calls()
        compare(calls.map(function(call) { return call.name + "(" + call.args.join(",") + ")" }),
                ["acceptInvitation(m-2,db-2)", "declineInvitation(m-2,db-2)"])
        chooseSegment(picker, 1, 1500)
        var activity = part(picker, "activityList")
        mouseClick(activity.itemAtIndex(1), 20, 20, Qt.LeftButton, Qt.NoModifier, 2000)
        compare([activity.currentIndex, activity.itemAtIndex(1).selection], [1, true])
    }

    // Rows are the grid's width and 48 high; the highlight is a pixel
    // narrower each side; the scroll bars are attached.
    function test_statusGrids() {
        var picker = statusPicker(30)
        var invitations = part(picker, "invitationList")
        var row = invitations.itemAtIndex(0)
        compare([row.width, row.height], [invitations.width, 48])
        var highlight = invitations.highlightItem.children[0]
        compare([highlight.x, highlight.width, highlight.color.a > 0.9], [1, invitations.width - 2, true])
        // An attached bar follows its grid: a part of the content shows.
        var bar = part(picker, "invitationListVerticalScrollbar_")
        compare([bar.visible, bar.interactive, bar.size > 0 && bar.size < 1, bar.orientation],
                [true, true, true, Qt.Vertical])
        compare(bar.x + bar.width, invitations.width)
        invitations.contentY = 600
        verify(bar.position > 0)
        chooseSegment(picker, 1)
        var activityBar = part(picker, "activityListVerticalScrollbar_")
        verify(activityBar.size > 0 && activityBar.size < 1)
    }

    // Without a model the list is an empty area; the link and LOG OUT stay.
    function test_statusWithoutModels() {
        var picker = createPicker({ baseToken: "t-1", baseEmail: "me@example.org" })
        picker.invitationModel = null
        picker.showPage("DEFAULT")
        verify(waitForRendering(picker))
        compare([part(picker, "invitationList").count, part(picker, "statusTaskByMailButton").visible,
                 part(picker, "logoutButton").visible], [0, true, true])
        compare(qmlTestHarness.takeWarnings(), [])
    }

    // --------------------------------------------------------- task by mail

    function mailPicker(address) {
        var picker = createPicker({ baseToken: "t-1", baseEmail: "me@example.org", taskByMailAddress: address })
        picker.showPage("TASKBYMAIL")
        return picker
    }

    function test_taskByMailButtonsFollowTheAddress() {
        var picker = mailPicker("")
        var names = ["taskByMailActionCopy", "taskByMailActionCreateMail", "taskByMailRetrieveButton"]
        compare(names.map(function(name) { return part(picker, name).visible }), [false, false, true])
        var retrieve = part(picker, "taskByMailRetrieveButton")
        mouseClick(retrieve)
        mouseClick(retrieve, 5, 5, Qt.LeftButton, Qt.NoModifier, 500)
        compare(QtCloudLoginHandler.calls().length, 0, "the host passes the signal on")
        picker.taskByMailAddress = "in-1@tasks.example.org"
        compare(names.map(function(name) { return part(picker, name).visible }), [true, true, false])
        compare(part(picker, "taskByMailAddressLabel").text, "in-1@tasks.example.org")
        compare(part(picker, "taskByMailActionCreateMail").y, retrieve.y)
    }

    // Copy puts the address on the clipboard and confirms in the banner for
    // 2000 ms, also after an earlier banner went; the handler's message
    // still comes through afterwards.
    function test_copyConfirms() {
        var picker = mailPicker("in-1@tasks.example.org")
        var timer = part(picker, "inputAlertRectTimer")
        mouseClick(part(picker, "taskByMailActionCopy"))
        var copies = QtHandler.calls().filter(function(call) { return call.name === "copyTextToClipboard" })
        compare(copies.length, 1)
        compare(copies[0].args, ["in-1@tasks.example.org"])
        compare([banner(picker), timer.running, timer.interval], ["Copied to clipboard", true, 2000])
        timer.stop()
        timer.triggered()
        compare(banner(picker), "")
        mouseClick(part(picker, "taskByMailActionCopy"), 5, 5, Qt.LeftButton, Qt.NoModifier, 500)
        compare([banner(picker), timer.running], ["Copied to clipboard", true])
        QtCloudLoginHandler.baseLoginMessage = "Address retrieved."
        compare(banner(picker), "Address retrieved.")
    }

    // The recipient is encoded: an address from the service adds no header
    // field; the pop-over stays open and hides nothing. The links as the
    // desktop gets them, blanks shown decoded.
    function test_createMail_data() {
        return [
            { tag: "plain", address: "in-1@tasks.example.org",
              url: "mailto:in-1@tasks.example.org?subject=Task Title" },
            { tag: "query in the address", address: "a?body=x&cc=y@z",
              url: "mailto:a%3Fbody%3Dx%26cc%3Dy@z?subject=Task Title" },
            { tag: "hash and blank", address: "a#b c@x.org", url: "mailto:a%23b c@x.org?subject=Task Title" }
        ]
    }

    function test_createMail(data) {
        qmlNoteLinks.clear()
        var picker = mailPicker(data.address)
        mouseClick(part(picker, "taskByMailActionCreateMail"))
        compare(qmlNoteLinks.opened(), [data.url])
        compare([picker.visible, QtHandler.callNames().indexOf("hide")], [true, -1])
        compare(qmlTestHarness.takeWarnings(), [])
    }

    // ------------------------------------------------ hostile service text

    // Service text and addresses show as typed, fetch nothing and warn of
    // nothing.
    function test_hostileServiceText_data() {
        var lengthy = new Array(100001).join("m")
        return [
            { tag: "remote picture", text: "<img src=\"" + qmlStandInService.baseUrl + "/x.png\">" },
            { tag: "link", text: "<a href=\"" + qmlStandInService.baseUrl + "/go\">Click</a>" },
            { tag: "100,000 characters", text: lengthy },
            { tag: "right-to-left override", text: "\u202Efdp.exe Login failed" }
        ]
    }

    function test_hostileServiceText(data) {
        qmlStandInService.clear()
        var picker = createPicker({ baseToken: "t-1", baseEmail: data.text })
        QtCloudLoginHandler.baseLoginMessage = data.text
        var text = part(picker, "inputAlertRectText")
        compare([text.text === data.text, text.textFormat, part(picker, "inputAlertRect").visible],
                [true, Text.PlainText, true])
        compare(part(picker, "inputAlertRect").height, 20)
        compare(part(picker, "titleText_").text === data.text.toUpperCase(), true)
        verify(waitForRendering(picker))
        wait(150)
        compare(qmlStandInService.requests(), [])
        compare(qmlTestHarness.takeWarnings(), [])
    }

    // ------------------------------------------------------------ secrets

    // With the trace on, typed passwords show in no line, while they reach
    // the signals.
    function test_typedPasswordsStayOutOfTheTrace() {
        var picker = createPicker({ baseEmail: "me@example.org" })
        var login = spyOn(picker, "loginButtonPressed")
        var signup = spyOn(picker, "signupButtonPressed")
        qmlTestHarness.traceDocuments(true)
        part(picker, "inputPasswordTextField").setFocus()
        "Hush-71".split("").forEach(function(key) { keyClick(key) })
        keyClick(Qt.Key_Return)
        picker.showPage("SIGNUP")
        var fields = signupFields(picker)
        fields[0].text = "me@example.org"
        ;[fields[1], fields[2]].forEach(function(field) {
            field.setFocus()
            "Quiet-82".split("").forEach(function(key) { keyClick(key) })
        })
        part(picker, "inputSignupConfirmTermsSelection").termsAccepted = true
        mouseClick(part(picker, "registerSignupButton"))
        compare([login.signalArguments[0][1], signup.signalArguments[0][1]], ["Hush-71", "Quiet-82"])
        var lines = qmlTestHarness.traceLines()
        verify(lines.length > 0)
        lines.concat(qmlTestHarness.takeWarnings()).forEach(function(line) {
            verify(line.indexOf("Hush") < 0 && line.indexOf("Quiet") < 0, line)
        })
    }
}
