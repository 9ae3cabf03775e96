import QtQuick 2.10
import QtTest 1.2

// The container's four panels (appearance, authorise, cloud account and
// sharing): where they open, what their buttons hand to the controllers,
// the support page, the live bindings of the cloud functions, the library
// list's requests and the strip over the status bar inset.
DocumentTestCase {
    id: testCase
    name: "MapExtContainerPanels"

    property var containerComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")
    readonly property string wrongPasswordMessage: "Password does not match any Authentication Level. Please verify."

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
        qmlTestHarness.removeSetting("services/support")
        var texts = ["baseEmail", "baseToken", "baseLoginMessage", "taskByMailAddress"]
        texts.forEach(function(name) { QtCloudLoginHandler[name] = "" })
        var models = ["invitationModel", "activityModel", "memberModel"]
        models.forEach(function(name) { QtCloudLoginHandler[name] = null })
    }

    function createContainer(platform, scale) {
        compare(containerComponent.status, Component.Ready, containerComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", scale || 1)
        var root = createItem(containerComponent, { width: 1000 * (scale || 1), height: 800 * (scale || 1) })
        verify(waitForRendering(root))
        QtHandler.clear()
        QtCloudLoginHandler.clear()
        return root
    }

    function handlerCalls() {
        return QtHandler.callNames().filter(function(name) { return name !== "mapSizeChanged" })
    }

    function cloudCalls() {
        return QtCloudLoginHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    // ----------------------------------------------------------- placement

    // Width and height in units of S on each platform: "windows" 330 for
    // all four, "winrt" 340 for the appearance panel and 320 for the
    // others, 320 elsewhere.
    readonly property var panels: [
        { picker: "uiStylePicker", w: { windows: 330, winrt: 340, osx: 320, linux: 320 }, h: 464, pointer: true },
        { picker: "authorizePicker", w: { windows: 330, winrt: 320, osx: 320, linux: 320 }, h: 264, pointer: true },
        { picker: "cloudLoginPicker", w: { windows: 330, winrt: 320, osx: 320, linux: 320 }, h: 464, pointer: true },
        { picker: "cloudSharePicker", w: { windows: 330, winrt: 320, osx: 320, linux: 320 }, h: 464, pointer: false }
    ]

    function test_panelsOpenCentredWithoutPointer_data() {
        return [
            { tag: "windows, S 1", platform: "windows", scale: 1 },
            { tag: "windows, S 1.5", platform: "windows", scale: 1.5 },
            { tag: "winrt, S 1", platform: "winrt", scale: 1 },
            { tag: "linux, S 2", platform: "linux", scale: 2 }
        ]
    }

    function test_panelsOpenCentredWithoutPointer(data) {
        var root = createContainer(data.platform, data.scale)
        var s = data.scale
        panels.forEach(function(p) {
            var picker = part(root, p.picker)
            compare([picker.width, picker.height], [p.w[data.platform] * s, p.h * s], p.picker)
            compare(picker.showHandle, false, p.picker)
            picker.visible = true
            compare([picker.x, picker.y], [Math.round((root.width - picker.width) / 2),
                                           Math.round((root.height - picker.height) / 2)], p.picker)
            verify(part(root, "pickerBackgroundOverlay").visible, p.picker)
            root.hideAllPicker()
            verify(!picker.visible, p.picker)
        })
        compare([part(root, "authorizePicker").objectName, part(root, "cloudLoginPicker").objectName,
                 part(root, "cloudSharePicker").objectName], ["authorizePicker", "cloudLoginPicker", "cloudSharePicker"])
    }

    // On "osx" the appearance and account panels stand 8 × S above the
    // bottom, right of the library, pointing at the middle of their
    // button; the authorise panel hangs from the ribbon. The sharing
    // panel still centres itself.
    function test_osxPanelsPointAtTheirButtons() {
        var root = createContainer("osx", 1.5)
        var s = 1.5
        var list = part(root, "menu_content_")
        list.uiStyleButtonInsetX = 10
        list.uiStyleButtonWidth = 30
        list.uiStyleButtonInsetY = list.height - 80
        list.uiStyleButtonHeight = 25
        list.cloudLoginButtonInsetX = 50
        list.cloudLoginButtonWidth = 40
        list.cloudLoginButtonInsetY = list.height - 120
        list.cloudLoginButtonHeight = 31
        var style = part(root, "uiStylePicker")
        var cloud = part(root, "cloudLoginPicker")
        var authorize = part(root, "authorizePicker")
        var share = part(root, "cloudSharePicker")
        compare([style.showHandle, cloud.showHandle, authorize.showHandle, share.showHandle], [true, true, true, false])
        compare([style.width, cloud.width], [320 * s, 320 * s])
        style.visible = true
        compare([style.pointToX, style.pointToY, style.direction], [40, root.height - 80 + 12, 3])
        compare([style.x, style.y], [40, root.height - style.height - 8 * s])
        cloud.visible = true
        compare([cloud.pointToX, cloud.pointToY, cloud.direction], [90, root.height - 120 + 15, 3])
        compare([cloud.x, cloud.y], [90, root.height - cloud.height - 8 * s])
        var ribbon = part(root, "mapExtRibbonBar")
        compare([authorize.y, authorize.direction], [ribbon.y + ribbon.height, 0])
        share.visible = true
        compare([share.x, share.y], [Math.round((root.width - share.width) / 2),
                                     Math.round((root.height - share.height) / 2)])
    }

    // The panels are the last pickers of the focus scope, and the inset
    // strip its very last child: as high as the inset, clear, taking no
    // presses, mirroring the top bar's dark mode.
    function test_insetStripIsTheLastChild() {
        var root = createContainer()
        var strip = part(root, "statusBarTopInsetOverlay_")
        var names = []
        for (var i = 0; i < strip.parent.children.length; ++i)
            names.push(strip.parent.children[i].objectName)
        compare(names.slice(-5), ["uiStylePicker", "authorizePicker", "cloudLoginPicker", "cloudSharePicker",
                                  "statusBarTopInsetOverlay_"])
        compare([strip.height, strip.width, strip.y], [0, root.width, 0])
        compareColor(strip.color, "transparent")
        root.statusBarTopInset = 24
        compare(strip.height, 24)
        var topBar = part(root, "mapExtTopBar")
        topBar.darkColorMode = !topBar.darkColorMode
        compare(strip.darkColorMode, topBar.darkColorMode)
        topBar.darkColorMode = !topBar.darkColorMode
        compare(strip.darkColorMode, topBar.darkColorMode)
    }

    // ----------------------------------------------------------- authorise

    // A wrong password shows the controller's message and empties the
    // field; the right one clears the message and shows its level;
    // deauthorising shows level 0. The panel stays open throughout.
    function test_authorizeAndDeauthorize() {
        var root = createContainer()
        QtHandler.acceptPassword("shed key", 3)
        var picker = part(root, "authorizePicker")
        var field = part(picker, "inputPasswordTextField")
        picker.visible = true
        field.text = "wrong"
        field.setFocus()
        qmlTestHarness.pressKey(picker, Qt.Key_Return, 0, "\r")
        compare([picker.message, field.text, picker.authenticationLevel], [wrongPasswordMessage, "", 0])
        verify(part(picker, "authorizeMessage_").visible)
        compare(handlerCalls(), ["authorizeButtonPressed", "libraryAuthenticationLevel"])
        compare(QtHandler.calls()[0].args, ["wrong"])

        field.text = "shed key"
        mouseClick(part(picker, "authorizeButton_"))
        compare([picker.message, field.text, picker.authenticationLevel], ["", "", 3])
        compare(part(picker, "authorizeButton_").text, "DE-AUTHORIZE")
        verify(!field.visible)

        picker.message = "left over"
        QtHandler.clear()
        mouseClick(part(picker, "authorizeButton_"))
        compare(handlerCalls(), ["deauthorizeButtonPressed", "libraryAuthenticationLevel"])
        compare([picker.message, picker.authenticationLevel], ["", 0])
        verify(!part(picker, "authorizeMessage_").visible)
        verify(field.visible)
        verify(picker.visible)
    }

    // ------------------------------------------------------------- support

    // Both panels open one page: the setting's address, else the https
    // default on the maker's site.
    function test_supportPageFromTheSetting_data() {
        return [
            { tag: "default", setting: "", url: "https://www.kandrovell.example/tollibar/support/" },
            { tag: "setting", setting: "https://help.example.org/desk", url: "https://help.example.org/desk" }
        ]
    }

    function test_supportPageFromTheSetting(data) {
        if (data.setting !== "")
            QtPreferencesHandler.setStringForSettings("services/support", data.setting)
        var root = createContainer()
        var authorize = part(root, "authorizePicker")
        var cloud = part(root, "cloudLoginPicker")
        authorize.visible = true
        mouseClick(part(authorize, "authorizeSupportLink_"))
        root.hideAllPicker()
        root.showCloudLoginPicker()
        cloud.supportButtonPressed()
        compare(qmlTestHarness.openedUrls(), [data.url, data.url])
        compare(QtHandler.callNames().indexOf("authorizeButtonPressed"), -1)
        verify(authorize.visible === false && cloud.visible)
    }

    // --------------------------------------------------------------- cloud

    // The sign-up form's three fields, which carry no names.
    function signupFields(picker) {
        var page = part(picker, "page2")
        return [page.children[0], page.children[1], page.children[2]]
    }

    // Each button of the account panel reaches the cloud login handler with
    // its values; signing out hides the panel before the handler asks.
    function test_accountPanelButtons_data() {
        return [
            { tag: "sign in", page: "LOGIN", token: "", button: "loginButton",
              calls: ["loginButtonPressed(me@example.org,pw 1234)"], open: true },
            { tag: "sign up", page: "SIGNUP", token: "", button: "registerSignupButton",
              calls: ["signupButtonPressed(me@example.org,pw 1234)"], open: true },
            { tag: "tasks by mail", page: "TASKBYMAIL", token: "token 9", button: "taskByMailRetrieveButton",
              calls: ["retrieveTaskByMailAddressButtonPressed(me@example.org,token 9)"], open: true },
            { tag: "logout", page: "DEFAULT", token: "token 9", button: "logoutButton",
              calls: ["logoutButtonPressed"], open: false }
        ]
    }

    function test_accountPanelButtons(data) {
        QtCloudLoginHandler.baseEmail = "me@example.org"
        QtCloudLoginHandler.baseToken = data.token
        var root = createContainer()
        var picker = part(root, "cloudLoginPicker")
        root.showCloudLoginPicker()
        picker.showPage(data.page)
        part(picker, "inputEmailTextField").text = "me@example.org"
        part(picker, "inputPasswordTextField").text = "pw 1234"
        var signup = signupFields(picker)
        signup[0].text = "me@example.org"
        signup[1].text = "pw 1234"
        signup[2].text = "pw 1234"
        part(picker, "inputSignupConfirmTermsSelection").termsAccepted = true
        QtCloudLoginHandler.clear()
        var callsWhenHidden = -1
        picker.visibleChanged.connect(function() {
            if (!picker.visible)
                callsWhenHidden = QtCloudLoginHandler.calls().length
        })
        mouseClick(part(picker, data.button))
        compare(cloudCalls(), data.calls)
        compare(picker.visible, data.open)
        if (!data.open)
            compare(callsWhenHidden, 0, "hidden before the handler is asked")
        compare(handlerCalls(), [])
    }

    // Options hide the panel first; the backstage then opens on its network
    // page, except on "osx", where the handler's options are asked for.
    function test_accountOptions_data() {
        return [
            { tag: "windows", platform: "windows", calls: [], backstage: true },
            { tag: "linux", platform: "linux", calls: [], backstage: true },
            { tag: "osx", platform: "osx", calls: ["optionsButtonPressed"], backstage: false }
        ]
    }

    function test_accountOptions(data) {
        var root = createContainer(data.platform)
        var picker = part(root, "cloudLoginPicker")
        root.showCloudLoginPicker()
        QtCloudLoginHandler.clear()
        var backstageWhenHidden = null
        picker.visibleChanged.connect(function() {
            if (!picker.visible)
                backstageWhenHidden = root.isRibbonBackstageVisible()
        })
        mouseClick(part(picker, "loginOptionsButton"))
        compare([picker.visible, backstageWhenHidden], [false, false])
        compare(cloudCalls(), data.calls)
        compare(root.isRibbonBackstageVisible(), data.backstage)
        if (data.backstage) {
            var loader = part(root, "mapExtRibbonBackstageLoader_")
            tryCompare(loader, "status", Loader.Ready)
            var page = loader.item.sectionSettings
            compare([loader.item.selectedButton, page.selectedButton], [3, 6])
            compare(part(page, "settingsPanelNetwork_").visible, true)
        }
    }

    // The sharing panel invites with the member type as the handler's
    // integer and stays open.
    function test_shareInvites() {
        var root = createContainer()
        var picker = part(root, "cloudSharePicker")
        root.showShareOnCloudPicker()
        picker.showPage("INVITE")
        picker.memberType = 1
        part(picker, "inputInviteNameTextField").text = "Ann Example"
        part(picker, "inputInviteEmailTextField").text = "ann@example.org"
        QtCloudLoginHandler.clear()
        mouseClick(part(picker, "taskByMailRetrieveButton"))
        compare(cloudCalls(), ["isCurrentProjectSharedForMember(ann@example.org)",
                               "inviteButtonPressed(Ann Example,ann@example.org,1)"])
        var invite = QtCloudLoginHandler.calls()[1]
        compare(typeof invite.args[2], "number")
        verify(picker.visible)
    }

    // The account panel follows the handler while open and closed; every
    // call asks for fresh invitations and activity, also while it is open,
    // and shows the status page when signed in, the sign-in page otherwise.
    function test_cloudLoginPickerBindsLive() {
        var root = createContainer()
        var picker = part(root, "cloudLoginPicker")
        root.showCloudLoginPicker()
        compare([picker.visible, part(picker, "page1").visible, part(picker, "statusPage_").visible],
                [true, true, false])
        compare(cloudCalls(), ["setInvitationModelNeedsRefresh", "setActivityModelNeedsRefresh"])

        var invitations = createTemporaryQmlObject("import QtQuick 2.10; ListModel { ListElement { name: \"a\"; "
                                                   + "invitedby: \"b\"; status: \"UNVERIFIED\"; membertype: \"-1\"; "
                                                   + "aisyncmembers_uid: \"m\"; targetdbname: \"d\" } }", testCase)
        var activity = createTemporaryQmlObject("import QtQuick 2.10; ListModel { ListElement { taskname: \"x\"; "
                                                + "changetype: \"UPDATE\"; dts: \"\" } }", testCase)
        QtCloudLoginHandler.baseEmail = "me@example.org"
        QtCloudLoginHandler.baseToken = "token 9"
        QtCloudLoginHandler.baseLoginMessage = "Welcome"
        QtCloudLoginHandler.taskByMailAddress = "tasks@example.org"
        QtCloudLoginHandler.invitationModel = invitations
        QtCloudLoginHandler.activityModel = activity
        compare([picker.baseEmail, picker.baseToken, picker.baseLoginMessage, picker.taskByMailAddress],
                ["me@example.org", "token 9", "Welcome", "tasks@example.org"])
        compare([picker.invitationModel === invitations, picker.activityModel === activity], [true, true])

        QtCloudLoginHandler.clear()
        root.showCloudLoginPicker()
        compare([part(picker, "getinPage_").visible, part(picker, "statusPage_").visible], [false, true])
        compare(cloudCalls(), ["setInvitationModelNeedsRefresh", "setActivityModelNeedsRefresh"])

        root.hideAllPicker()
        QtCloudLoginHandler.baseEmail = "other@example.org"
        compare(picker.baseEmail, "other@example.org")
    }

    // A message the handler set shows while the panel is open; one it
    // still holds when the panel opens again does not come back.
    function test_reopeningShowsNoOldMessage() {
        var root = createContainer()
        var picker = part(root, "cloudLoginPicker")
        var banner = part(picker, "inputAlertRect")
        root.showCloudLoginPicker()
        QtCloudLoginHandler.baseLoginMessage = "Please verify your login credentials."
        compare([banner.visible, part(picker, "inputAlertRectText").text],
                [true, "Please verify your login credentials."])
        root.hideAllPicker()
        root.showCloudLoginPicker()
        compare([picker.visible, banner.visible], [true, false])
        QtCloudLoginHandler.baseLoginMessage = "Please verify your login credentials."
        compare(banner.visible, true, "the same text set again shows")
    }

    function test_sharePickerBindsLive() {
        var root = createContainer()
        var picker = part(root, "cloudSharePicker")
        root.showShareOnCloudPicker()
        verify(picker.visible)
        compare(cloudCalls(), [])
        QtCloudLoginHandler.baseEmail = "me@example.org"
        QtCloudLoginHandler.baseToken = "token 9"
        QtCloudLoginHandler.baseLoginMessage = "Shared"
        var members = createTemporaryQmlObject("import QtQuick 2.10; ListModel { ListElement { name: \"Ann\"; "
                                               + "email: \"ann@example.org\"; status: \"ACCEPTED\"; "
                                               + "membertype: \"0\"; uid: \"u-1\" } }", testCase)
        QtCloudLoginHandler.memberModel = members
        compare([picker.baseEmail, picker.baseToken, picker.baseLoginMessage, picker.memberModel === members],
                ["me@example.org", "token 9", "Shared", true])
        root.hideAllPicker()
        QtCloudLoginHandler.baseLoginMessage = "Later"
        compare(picker.baseLoginMessage, "Later")
    }

    // ------------------------------------------------------------- secrets

    // With the trace on, neither the password nor the token shows up in a
    // trace line, while both reach the controllers.
    function test_secretsStayOutOfTheTrace() {
        QtCloudLoginHandler.baseEmail = "me@example.org"
        var root = createContainer()
        qmlTestHarness.traceDocuments(true)
        var authorize = part(root, "authorizePicker")
        authorize.visible = true
        part(authorize, "inputPasswordTextField").text = "level-pw-19"
        mouseClick(part(authorize, "authorizeButton_"))
        root.hideAllPicker()
        var cloud = part(root, "cloudLoginPicker")
        root.showCloudLoginPicker()
        cloud.showPage("LOGIN")
        part(cloud, "inputPasswordTextField").setFocus()
        "cloud-pw-23".split("").forEach(function(key) { keyClick(key) })
        keyClick(Qt.Key_Return)
        QtCloudLoginHandler.baseToken = "token-7f3a"
        cloud.showPage("TASKBYMAIL")
        mouseClick(part(cloud, "taskByMailRetrieveButton"))
        var lines = qmlTestHarness.traceLines()
        verify(lines.length > 0)
        lines.forEach(function(line) {
            ["level-pw-19", "cloud-pw-23", "token-7f3a"].forEach(function(secret) {
                verify(line.indexOf(secret) < 0, line)
            })
        })
        compare(QtHandler.calls()[0].args, ["level-pw-19"])
        compare(cloudCalls().slice(-2), ["loginButtonPressed(me@example.org,cloud-pw-23)",
                                         "retrieveTaskByMailAddressButtonPressed(me@example.org,token-7f3a)"])
    }

    // ------------------------------------------------------------- library

    // The library's cloud button opens the account panel or, when open,
    // closes every picker; its appearance button shows the appearance panel.
    function test_libraryRequests() {
        var root = createContainer()
        var list = part(root, "menu_content_")
        var cloud = part(root, "cloudLoginPicker")
        list.toggleCloudLoginPicker()
        verify(cloud.visible)
        compare(cloudCalls(), ["setInvitationModelNeedsRefresh", "setActivityModelNeedsRefresh"])
        part(root, "authorizePicker").visible = true
        QtCloudLoginHandler.clear()
        list.toggleCloudLoginPicker()
        compare([cloud.visible, part(root, "authorizePicker").visible], [false, false])
        compare(cloudCalls(), [])
        list.showUIStylePicker()
        verify(part(root, "uiStylePicker").visible)
    }

    // Only the touch platforms let the appearance panel hide itself.
    function test_appearanceAutohide_data() {
        return [
            { tag: "windows", platform: "windows", open: true },
            { tag: "osx", platform: "osx", open: true },
            { tag: "android", platform: "android", open: false },
            { tag: "ios", platform: "ios", open: false }
        ]
    }

    function test_appearanceAutohide(data) {
        var root = createContainer(data.platform)
        var picker = part(root, "uiStylePicker")
        picker.visible = true
        picker.autohidePicker()
        compare(picker.visible, data.open)
    }

    // A theme chosen in the appearance panel is stored and applied: the
    // settings the views read take the theme's values.
    function test_appearanceThemeIsStoredAndApplied() {
        var root = createContainer()
        var picker = part(root, "uiStylePicker")
        picker.visible = true
        verify(waitForRendering(picker))
        var themes = part(picker, "pickerDefaultThemesSelectionGrid_")
        mouseClick(part(themes, "themeCell7"))
        compare(QtPreferencesHandler.getStringFromSettings("displayUIThemeIntegratedSelection", ""), "DarkCompact")
        compare([QtPreferencesHandler.getIntFromSettings("topBarUIStyle", -1),
                 QtPreferencesHandler.getIntFromSettings("taskViewNodeStyle", -1)], [5, 0])
        compare(themes.selectedStyle, "DarkCompact")
        mouseClick(part(themes, "themeCell0"))
        compare([QtPreferencesHandler.getIntFromSettings("topBarUIStyle", -1),
                 QtPreferencesHandler.getIntFromSettings("taskViewNodeStyle", -2)], [4, -1])
        verify(picker.visible)
    }

    // The page items the account panel shows: log-in area, sign-up form,
    // status, task-by-mail.
    function shownPages(picker) {
        var area = part(picker, "getinPage_").visible
        return area && part(picker, "page2").visible ? "SIGNUP" : area ? "LOGIN"
             : part(picker, "statusPage_").visible ? "STATUS" : part(picker, "taskByMailPage_").visible ? "TASKBYMAIL" : ""
    }

    // The account panel's pages: a name it does not know shows the status
    // when signed in and signing in otherwise; a reset with an e-mail keeps
    // the e-mail and empties the password, a reset keeps the e-mail too.
    function test_accountPages() {
        var root = createContainer()
        var picker = part(root, "cloudLoginPicker")
        picker.visible = true
        picker.showPage("SIGNUP")
        compare(shownPages(picker), "SIGNUP")
        picker.showPage("DEFAULT")
        compare(shownPages(picker), "LOGIN")
        picker.baseEmail = "me@example.org"
        picker.baseToken = "t"
        picker.showPage("ANYTHING")
        compare(shownPages(picker), "STATUS")
        picker.showPage("TASKBYMAIL")
        compare(shownPages(picker), "TASKBYMAIL")
        part(picker, "inputPasswordTextField").text = "pw"
        picker.resetLoginWithEmail("new@example.org", true)
        compare([part(picker, "inputEmailTextField").text, part(picker, "inputPasswordTextField").text,
                 shownPages(picker)], ["new@example.org", "", "LOGIN"])
        part(picker, "inputPasswordTextField").text = "pw"
        picker.resetLogin()
        compare([part(picker, "inputEmailTextField").text, part(picker, "inputPasswordTextField").text],
                ["new@example.org", ""])
    }
}
