import QtQuick 2.10
import QtQuick.Window 2.2
import QtTest 1.2

// The touch main window: safe-area insets handed to the container, the
// pickers and My Day, the screen adjustment, the keyboard, the back button
// and the dialogs drawn inside the window.
DocumentTestCase {
    name: "TouchMainWindow"

    Component {
        id: dialogHelperComponent
        RecordingDialogHelper {}
    }

    Component {
        id: controller
        QtObject {
            property int finalized: 0
            property var resizes: []
            function windowTitle() { return "Tollibar:Me 4" }
            function finalizeStartup() { finalized += 1 }
            function resizeScreenOnOrientationChanged(w, h) { resizes = resizes.concat([[w, h]]) }
            function getAndroidKeyboardHeight() { return 0 }
        }
    }

    property var windows: []

    // Each window hidden while its document is whole (a window taken down
    // while shown may still resize after its document is gone), and taken
    // down here, before the handlers it calls: taken down after them, its
    // teardown crashed now and then.
    function cleanup() {
        windows.forEach(function(window) { if (window) window.visible = false })
        windows.forEach(function(window) { if (window) window.destroy() })
        windows = []
        wait(0)
    }

    function createWindow(properties) {
        var component = Qt.createComponent("qrc:/QMLUI/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        var props = properties || {}
        var window = createTemporaryObject(component, null, props)
        verify(window !== null)
        windows = windows.concat([window])
        verify(waitForRendering(window.contentItem))
        // On "ios" the window first takes the screen; the test's size wins.
        if (props.width !== undefined && props.height !== undefined) {
            window.showNormal()
            window.setGeometry(window.x, window.y, props.width, props.height)
        }
        tryCompare(window, "height", props.height !== undefined ? props.height : window.height)
        if (QtHandler)
            QtHandler.clear()
        return window
    }

    function shade(window) {
        return part(window, "inactiveUIOverlay_")
    }

    // The window's dialog of that name, made as the first question makes it.
    function dialogOf(window, name) {
        window.makeDialogs()
        return part(window, name)
    }

    function createWithContainer(properties) {
        var handler = createTemporaryObject(controller, null)
        var props = properties || {}
        props.applicationHandler = handler
        var window = createWindow(props)
        window.loadMapExtContainer()
        return window
    }

    // The window's own calls; the container reports its size changes itself.
    function windowCalls() {
        return QtHandler.callNames().filter(function(name) { return name !== "mapSizeChanged" })
    }

    // ---------------------------------------------------------------- loading

    function test_loadsOnEveryPlatform_data() {
        return [
            { tag: "android", os: "android", flags: Qt.Window | Qt.MaximizeUsingFullscreenGeometryHint, colour: "black" },
            { tag: "ios", os: "ios", flags: Qt.Window, colour: "black" },
            { tag: "windows", os: "windows", flags: Qt.Window, colour: "#252525" },
            { tag: "osx", os: "osx", flags: Qt.Window, colour: "#252525" },
            { tag: "winrt", os: "winrt", flags: Qt.Window, colour: "#252525" },
            { tag: "other", os: "linux", flags: Qt.Window, colour: "#252525" }
        ]
    }

    function test_loadsOnEveryPlatform(data) {
        qmlTestHarness.usePlatform(data.os)
        var window = createWindow({ width: 600, height: 800 })
        compare(window.visible, true)
        compare(window.title, "Loading...")
        compare(window.flags, data.flags)
        compareColor(window.color, data.colour)
        compare(window._startupCompleted, true)
        compare(part(window, "applicationWindowLoader_").asynchronous, false)
        compare(part(window, "mydayOverlay_").visible, false)
    }

    function test_containerLoadsAtOnceAndFinishesStartup() {
        var window = createWithContainer({ width: 600, height: 800 })
        var loader = part(window, "applicationWindowLoader_")
        compare(loader.status, Loader.Ready)
        compare(window.applicationHandler.finalized, 1)
        compare(window.title, "Tollibar:Me 4")
        compare(loader.visible, false)
    }

    function test_withoutControllerTheContainerFinishesNothing() {
        var window = createWindow({ width: 600, height: 800 })
        window.loadMapExtContainer()
        compare(part(window, "applicationWindowLoader_").status, Loader.Ready)
        compare(window.title, "Loading...")
    }

    // ----------------------------------------------------------------- insets

    function test_insetsFollowTheOrientation_data() {
        return [
            { tag: "landscape", w: 800, h: 600, bottom: 11, left: 21, right: 31 },
            { tag: "portrait", w: 600, h: 800, bottom: 12, left: 22, right: 32 },
            { tag: "square counts as portrait", w: 700, h: 700, bottom: 12, left: 22, right: 32 }
        ]
    }

    function test_insetsFollowTheOrientation(data) {
        var window = createWithContainer({ width: data.w, height: data.h,
            landscapeModeNavigationBarBottomInset_: 11, portraitModeNavigationBarBottomInset_: 12,
            landscapeModeLeftInset: 21, portraitModeLeftInset: 22, landscapeModeRightInset: 31,
            portraitModeRightInset: 32 })
        compare([window.navigationBarBottomInset, window.deviceMarginLeftInset_, window.deviceMarginRightInset_],
                [data.bottom, data.left, data.right])

        var container = part(window, "applicationWindowLoader_").item
        compare([container.navigationBarBottomInset, container.deviceMarginLeftInset,
                 container.deviceMarginRightInset, container.statusBarTopInset],
                [data.bottom, data.left, data.right, window.statusBarTopInset])
        var myDay = part(window, "mydayOverlay_")
        compare([myDay._navigationBarBottomInset, myDay._deviceMarginLeftInset, myDay._deviceMarginRightInset],
                [data.bottom, data.left, data.right])
    }

    function test_statusBarInsetPerPlatform_data() {
        // Offscreen, the whole screen is available: only the tablet has an inset.
        return [
            { tag: "ios tablet", os: "ios", tablet: true, scale: 2, inset: 40 },
            { tag: "ios tablet at 1", os: "ios", tablet: true, scale: 1, inset: 20 },
            { tag: "ios phone", os: "ios", tablet: false, scale: 2, inset: Screen.height - Screen.desktopAvailableHeight },
            { tag: "android", os: "android", tablet: true, scale: 2, inset: Screen.height - Screen.desktopAvailableHeight },
            { tag: "windows", os: "windows", tablet: true, scale: 2, inset: 0 }
        ]
    }

    function test_statusBarInsetPerPlatform(data) {
        qmlTestHarness.usePlatform(data.os)
        var window = createWindow({ width: 600, height: 800, isRunningOnTablet: data.tablet,
                                    pixelScaleFactor: data.scale })
        compare(window.statusBarTopInset, data.inset)
    }

    function test_rightInsetKeepsThePanelsOffTheNavigationBar() {
        var window = createWithContainer({ width: 800, height: 600, navigationBarRightInset: 40 })
        window.loadFilePicker()
        for (var name of ["applicationWindowLoader_", "mydayOverlay_"])
            compare(part(window, name).width, 760, name)
        compare(part(window, "applicationFilePicker_").width, 760)
        compare(part(window, "applicationFilePicker_").navigationBarRightInset, 40)
    }

    // ------------------------------------------------------- screen and sizes

    function test_fullScreenWhenEitherAvailableDimensionIsTheScreens_data() {
        return [
            { tag: "both equal", aw: 800, ah: 600, full: true },
            { tag: "width equal", aw: 800, ah: 560, full: true },
            { tag: "height equal", aw: 760, ah: 600, full: true },
            { tag: "both smaller", aw: 760, ah: 560, full: false },
            { tag: "before start-up", aw: 0, ah: 0, full: false }
        ]
    }

    function test_fullScreenWhenEitherAvailableDimensionIsTheScreens(data) {
        var window = createWindow({ width: 600, height: 800 })
        compare(window.prefersFullScreen(data.aw, data.ah, 800, 600), data.full)
    }

    function test_iosAdjustsTheScreenWhenTheAvailableAreaChanges() {
        qmlTestHarness.usePlatform("ios")
        var window = createWindow({ width: 300, height: 300 })
        window.desktopAvailableWidth = Screen.width - 10
        window.desktopAvailableHeight = Screen.height - 10
        compare(Qt.size(window.width, window.height),
                Qt.size(Screen.desktopAvailableWidth, Screen.desktopAvailableHeight + 20 * window.pixelScaleFactor))
        window.desktopAvailableWidth = Screen.width
        compare(Qt.size(window.width, window.height), Qt.size(Screen.width, Screen.height))
        compare(window.visibility, Window.FullScreen)
        // A full-screen window resizes while it is torn down; leave it normal.
        window.showNormal()
    }

    function test_rotationIsForwardedOnceOnAndroid_data() {
        return [{ tag: "android", os: "android", forwarded: [[800, 600]] },
                { tag: "windows", os: "windows", forwarded: [] }]
    }

    function test_rotationIsForwardedOnceOnAndroid(data) {
        qmlTestHarness.usePlatform(data.os)
        var window = createWithContainer({ width: 600, height: 800 })
        window.applicationHandler.resizes = []

        window.setGeometry(window.x, window.y, 800, 600)

        tryCompare(window, "_lastHeight", 600)
        compare(window.applicationHandler.resizes, data.forwarded)
        compare(windowCalls(), ["closeAllPickers"])
    }

    // --------------------------------------------------- back button, closing

    function test_backButtonClosesPanelsBeforeTheWindow() {
        var window = createWithContainer({ width: 600, height: 800 })
        // The controller shows the container once the splash is done.
        part(window, "applicationWindowLoader_").visible = true
        var container = part(window, "applicationWindowLoader_").item
        var projectOverlay = part(container, "mapExtPSInspector")
        projectOverlay.visible = true
        container.initSideBarRight(true)

        window.close()
        compare([container.isSideBarRightVisible(), projectOverlay.visible, window.visible],
                [false, true, true])
        window.close()
        compare([projectOverlay.visible, window.visible], [false, true])
        // Collapsing the side bar ends the edit and remembers the state;
        // the overlay asks for its values when shown and reports its hiding.
        compare(windowCalls(), ["reloadValuesForProjectSettingsInspector", "endEdit", "inspectorStatusChanged",
                                "projectSettingsInpectorDidHide"])
        QtHandler.clear()

        window.close()
        compare(windowCalls(), ["closingWindow"])
        compare(window.visible, false)
    }

    function test_closeBeforeTheContainerHasLoaded() {
        var window = createWindow({ width: 600, height: 800 })
        window.close()
        compare(QtHandler.callNames(), ["closingWindow"])
        compare(window.visible, false)
    }

    // ------------------------------------------------------ keyboard and note

    function test_noteWindowSitsInsideTheInsets_data() {
        return [{ tag: "wide", w: 800, h: 600, left: 24, right: 24 + 10 },
                { tag: "tiny", w: 400, h: 600, left: 0, right: 10 }]
    }

    function test_noteWindowSitsInsideTheInsets(data) {
        qmlTestHarness.usePlatform("android")
        var window = createWindow({ width: data.w, height: data.h, navigationBarRightInset: 10,
                                    portraitModeNavigationBarBottomInset_: 30, landscapeModeNavigationBarBottomInset_: 30 })
        window.loadCommentInspector()
        var host = part(window, "applicationCommentInspector_")
        compare(Qt.rect(host.x, host.y, host.width, host.height),
                Qt.rect(data.left, window.statusBarTopInset, data.w - data.left - data.right,
                        data.h - window.statusBarTopInset - 30))
        compare(Qt.rect(host.item.x, host.item.y, host.item.width, host.item.height),
                Qt.rect(0, 0, host.width, host.height))
        compare([host.item.displayInplace, host.item.windowTitle], [true, "Notes"])
        compare(shade(window).visible, true)
    }

    function test_iosKeyboardLiftsTheNoteWindow() {
        var window = createWindow({ width: 600, height: 800, portraitModeNavigationBarBottomInset_: 30 })
        qmlTestHarness.usePlatform("ios")
        window.loadCommentInspector()
        var host = part(window, "applicationCommentInspector_")
        compare(host.anchors.bottomMargin, 30)

        window.inputMethodVisible = true
        window.keyboardHeight = 250
        // Hiding the keyboard drops its height and the margin, inset or not.
        window.inputMethodVisible = false
        compare(window.keyboardHeight, 0)
        compare(host.anchors.bottomMargin, 0)
    }

    function test_keyboardIsTrackedOnIosOnly() {
        qmlTestHarness.usePlatform("windows")
        var window = createWindow({ width: 600, height: 800, portraitModeNavigationBarBottomInset_: 30 })
        window.keyboardHeight = 250
        window.inputMethodVisible = true
        window.inputMethodVisible = false
        compare(window.keyboardHeight, 250)
        compare(part(window, "applicationCommentInspector_").anchors.bottomMargin, 30)
    }

    // ---------------------------------------------------------------- pickers

    function test_templatePickerGeometry_data() {
        return [
            { tag: "tiny ios", os: "ios", w: 400, h: 700, rect: Qt.rect(10, 62, 380, 576) },
            { tag: "tiny ios, low", os: "ios", w: 400, h: 600, rect: Qt.rect(10, 32, 380, 536) },
            { tag: "tiny other", os: "android", w: 400, h: 700, rect: Qt.rect(10, 124, 380, 576) },
            { tag: "tiny other, low", os: "android", w: 400, h: 600, rect: Qt.rect(10, 32, 380, 568) },
            { tag: "not tiny", os: "windows", w: 900, h: 700, rect: Qt.rect(220, 62, 460, 576) },
            { tag: "not tiny, narrow", os: "windows", w: 470, h: 700, rect: Qt.rect(10, 62, 450, 576) }
        ]
    }

    function test_templatePickerGeometry(data) {
        var window = createWindow({ width: data.w, height: data.h, navigationBarRightInset: 10 })
        // Switched after creation, so the "ios" screen adjustment keeps out.
        qmlTestHarness.usePlatform(data.os)
        window.loadTemplatePicker()
        var picker = part(window, "applicationTemplatePicker_")
        var loader = picker.parent
        compare(Qt.rect(loader.x, loader.y, loader.width, loader.height), data.rect)
        compare(Qt.size(picker.width, picker.height), Qt.size(loader.width, loader.height))
    }

    function test_templateFileIsImportedBeforeThePickerHides() {
        var window = createWindow({ width: 600, height: 800 })
        window.loadTemplatePicker()
        var picker = part(window, "applicationTemplatePicker_")
        picker.show()
        var callsWhenHidden = -1
        picker.visibleChanged.connect(function() {
            if (!picker.visible)
                callsWhenHidden = QtHandler.calls().length
        })

        picker.createFromUDFTemplate("/tmp/own.ttb")

        compare(callsWhenHidden, 1)
        compare(QtHandler.calls(), [{ name: "importProjectFromTemplateFileRequested", args: ["/tmp/own.ttb"] }])
    }

    function test_filePickerReportsInItsMode() {
        var window = createWindow({ width: 600, height: 800 })
        window.loadFilePicker()
        var picker = part(window, "applicationFilePicker_")
        picker.operationMode = "SAVETOFOLDERPICKER"
        picker.fileSelected("/tmp/a.txt")
        picker.saveToFolderSelected("/tmp")
        compare(QtHandler.calls(), [{ name: "_saveAttachmentsForSelectionWithPath", args: ["/tmp"] }])
    }

    function test_myDayOverlayFollowsTheWindow_data() {
        return [{ tag: "ios", os: "ios", colour: "#151515" }, { tag: "android", os: "android", colour: "black" },
                { tag: "other", os: "windows", colour: "#f2111111" }]
    }

    function test_myDayOverlayFollowsTheWindow(data) {
        qmlTestHarness.usePlatform(data.os)
        var window = createWindow({ width: 600, height: 800, pixelScaleFactor: 2 })
        var myDay = part(window, "mydayOverlay_")
        compareColor(myDay.baseColor, data.colour)
        compare([myDay.pixelScaleFactor, myDay.showHideButton, myDay.showLoadAnimation], [2, true, false])
        window.startupPrepIsRunning = true
        compare([myDay.showHideButton, myDay.showLoadAnimation], [false, true])
    }

    // ----------------------------------------------------------------- dialogs

    function test_dialogClosesBeforeTheHelperHears_data() {
        return [
            { tag: "message cancel", dialog: "messageDialog_", handler: "messageDialogHandler", signal: "rejected",
              slot: "dialogCancelButtonClicked" },
            { tag: "message confirm", dialog: "messageDialog_", handler: "messageDialogHandler", signal: "accepted",
              slot: "dialogConfirmButtonClicked" },
            { tag: "message help", dialog: "messageDialog_", handler: "messageDialogHandler", signal: "help",
              slot: "dialogInfoButtonClicked" },
            { tag: "input cancel", dialog: "textInputDialog_", handler: "messageInputHandler", signal: "rejected",
              slot: "inputCancelButtonClicked" },
            { tag: "input accepted", dialog: "textInputDialog_", handler: "messageInputHandler", signal: "accepted",
              slot: "inputConfirmButtonClicked" },
            { tag: "input confirm button", dialog: "textInputDialog_", handler: "messageInputHandler",
              signal: "confirmButtonClicked", slot: "inputConfirmButtonClicked" },
            { tag: "input help", dialog: "textInputDialog_", handler: "messageInputHandler", signal: "help",
              slot: "inputInfoButtonClicked" },
            { tag: "rating cancel", dialog: "ratingInputDialog_", handler: "messageRatingInputHandler",
              signal: "rejected", slot: "ratingInputCancelButtonClicked" },
            { tag: "rating accepted", dialog: "ratingInputDialog_", handler: "messageRatingInputHandler",
              signal: "accepted", slot: "ratingInputConfirmButtonClicked" },
            { tag: "rating confirm button", dialog: "ratingInputDialog_", handler: "messageRatingInputHandler",
              signal: "confirmButtonClicked", slot: "ratingInputConfirmButtonClicked" },
            { tag: "rating help", dialog: "ratingInputDialog_", handler: "messageRatingInputHandler", signal: "help",
              slot: "ratingInputInfoButtonClicked" }
        ]
    }

    function test_dialogClosesBeforeTheHelperHears(data) {
        var window = createWindow({ width: 600, height: 800 })
        var dialog = dialogOf(window, data.dialog)
        var helper = createTemporaryObject(dialogHelperComponent, null,
                                           { window: window, dialog: dialog, shade: shade(window),
                                             handlerProperty: data.handler })
        window[data.handler] = helper
        window.showMessageDialogWithButtons("Info", "Cancel", "OK")
        dialog.open()

        dialog[data.signal]()

        compare(helper.calls, [data.slot])
        compare(helper.dialogShownAtReport[0], false)
        // The message dialog takes its shade with it; the other two leave it.
        compare(helper.shadeShownAtReport[0], data.dialog !== "messageDialog_")
        compare(window[data.handler], null)
    }

    function test_onePressReachesTheHelperOnce_data() {
        return [
            { tag: "input", dialog: "textInputDialog_", handler: "messageInputHandler",
              expected: ["inputConfirmButtonClicked"] },
            { tag: "rating", dialog: "ratingInputDialog_", handler: "messageRatingInputHandler",
              expected: ["ratingInputConfirmButtonClicked"] }
        ]
    }

    function test_onePressReachesTheHelperOnce(data) {
        var window = createWindow({ width: 600, height: 800 })
        var dialog = dialogOf(window, data.dialog)
        var helper = createTemporaryObject(dialogHelperComponent, null,
                                           { window: window, dialog: dialog, shade: shade(window),
                                             handlerProperty: data.handler })
        window[data.handler] = helper
        dialog.open()
        part(dialog, "confirmButton").clicked()
        compare(helper.calls, data.expected)
    }

    function test_onlyTheMessageDialogShadesTheWindow() {
        var window = createWindow({ width: 600, height: 800 })
        window.showInputDialogWithButtons("", "Cancel", "OK")
        compare(shade(window).visible, false)
        window.showRatingInputDialogWithDefaultButtons()
        compare(shade(window).visible, false)
        window.showMessageDialogWithButtons("", "Cancel", "OK")
        compare(shade(window).visible, true)
        compare(dialogOf(window, "messageDialog_").visible, true)
    }

    function test_inputDialogLeavesTheNoteWindowsShade() {
        var window = createWindow({ width: 600, height: 800 })
        window.loadCommentInspector()
        window.showInputDialogWithButtons("", "Cancel", "OK")
        dialogOf(window, "textInputDialog_").rejected()
        compare(shade(window).visible, true)
    }

    // The trace line "NO messageRatingInputHandler - ABORTING" goes to the
    // debug output, which a QML test cannot read.
    function test_missingRatingHelperReportsNothing_data() {
        return [{ tag: "cancel", signal: "rejected" }, { tag: "confirm", signal: "accepted" }]
    }

    function test_missingRatingHelperReportsNothing(data) {
        var window = createWindow({ width: 600, height: 800 })
        var dialog = dialogOf(window, "ratingInputDialog_")
        var other = createTemporaryObject(dialogHelperComponent, null, { window: window, dialog: dialog, shade: shade(window),
                                                                handlerProperty: "messageDialogHandler" })
        window.messageDialogHandler = other
        dialog.open()
        dialog[data.signal]()
        compare(dialog.visible, false)
        compare(other.calls, [])
    }

    function test_dialogsAreNeverWide() {
        var window = createWindow({ width: 1600, height: 900 })
        for (var name of ["messageDialog_", "textInputDialog_", "ratingInputDialog_"]) {
            var dialog = dialogOf(window, name)
            compare([dialog.wideDisplaySize, dialog.width, dialog.height], [false, 1600, 900], name)
        }
    }

    // The Windows Runtime window hosts the same dialog document; these
    // tests run on both.
    readonly property var touchDocuments: ["main.qml", "mainWindowsRT.qml"]

    function createTouchWindow(document, properties) {
        if (document === "main.qml")
            return createWindow(properties)
        var window = createTemporaryObject(Qt.createComponent("qrc:/QMLUI/" + document), null, properties)
        verify(waitForRendering(window.contentItem))
        return window
    }

    readonly property var questions: [
        function(w) { w.prepMessageDialog("t", "Delete?", "", ""); w.showMessageDialogWithButtons("", "No", "Yes") },
        function(w) { w.prepInputDialog("t", "Name", "", "", "x"); w.showInputDialogWithButtons("", "No", "Yes") },
        function(w) {
            w.prepRatingInputDialog("t", "Rate", "", "", "", "", "", 5)
            w.showRatingInputDialogWithDefaultButtons()
        }
    ]

    // Loading the window makes no dialog; the first question makes the
    // three, in the loader that fills the window, and later ones reuse them.
    function test_theFirstQuestionMakesTheDialogs_data() {
        var rows = []
        touchDocuments.forEach(function(document) {
            ["message", "input", "rating"].forEach(function(kind, i) {
                rows.push({ tag: document + ", " + kind, document: document, ask: questions[i] })
            })
        })
        return rows
    }

    function test_theFirstQuestionMakesTheDialogs(data) {
        var window = createTouchWindow(data.document, { width: 600, height: 800 })
        var loader = part(window, "applicationDialogsLoader_")
        compare([loader.status, window.messageDialog_, window.textInputDialog_, window.ratingInputDialog_],
                [Loader.Null, null, null, null])
        verify(findChild(window, "messageDialog_") === null)

        data.ask(window)

        var made = loader.item
        verify(made !== null)
        var dialogs = [window.messageDialog_, window.textInputDialog_, window.ratingInputDialog_]
        compare(dialogs.map(function(d) { return d.parent }), [made, made, made])
        compare(Qt.rect(made.x, made.y, made.width, made.height), Qt.rect(0, 0, 600, 800))
        dialogs.forEach(function(d) { d.close() })
        questions.forEach(function(ask) { ask(window) })
        compare(loader.item, made)
        compare([window.messageDialog_, window.textInputDialog_, window.ratingInputDialog_], dialogs)
    }

    // A real click on each shown button reaches the helper once and hides
    // the dialog; the panel stands narrow in the window.
    function test_clicksInTheWindowAnswerOnce_data() {
        var rows = []
        touchDocuments.forEach(function(document) { ["ios", "android", "winrt"].forEach(function(os) {
            [{ dialog: "messageDialog_", handler: "messageDialogHandler", show: "showMessageDialogWithButtons", prefix: "dialog" },
             { dialog: "textInputDialog_", handler: "messageInputHandler", show: "showInputDialogWithButtons", prefix: "input" },
             { dialog: "ratingInputDialog_", handler: "messageRatingInputHandler", show: "showRatingInputDialogWithButtons",
               prefix: "ratingInput" }].forEach(function(kind) {
                [["confirmButton", "ConfirmButtonClicked"], ["cancelButton", "CancelButtonClicked"],
                 ["infoButton", "InfoButtonClicked"]].forEach(function(button) {
                    rows.push({ tag: [document, os, kind.dialog, button[0]].join(", "), document: document, os: os,
                                kind: kind, button: button[0], slot: kind.prefix + button[1] })
                })
            })
        }) })
        return rows
    }

    function test_clicksInTheWindowAnswerOnce(data) {
        var window = createTouchWindow(data.document, { width: 600, height: 800 })
        qmlTestHarness.usePlatform(data.os)
        var dialog = dialogOf(window, data.kind.dialog)
        var helper = createTemporaryObject(dialogHelperComponent, null,
                                           { window: window, dialog: dialog, handlerProperty: data.kind.handler })
        window[data.kind.handler] = helper
        window[data.kind.show]("Info", "Cancel", "OK")
        verify(waitForRendering(window.contentItem))
        compare(part(dialog, "dialogContentFrame_").width, data.os === "winrt" ? 480 : 320)

        mouseClick(part(dialog, data.button))

        compare(helper.calls, [data.slot])
        compare(dialog.visible, false)
    }

    // A window taken down while it shows writes no warning, whatever
    // its size does meanwhile.
    function test_aShownWindowTakenDownWritesNothing_data() {
        var rows = []
        for (var run = 0; run < 6; ++run) {
            ;["android", "ios", "windows"].forEach(function(os) {
                rows.push({ tag: os + ", run " + run, os: os })
            })
        }
        return rows
    }

    Component {
        id: takenDownController
        QtObject {
            function windowTitle() { return "Tollibar:Me 4" }
            function finalizeStartup() {}
            function resizeScreenOnOrientationChanged(w, h) {}
            function getAndroidKeyboardHeight() { return 0 }
        }
    }

    function test_aShownWindowTakenDownWritesNothing(data) {
        qmlTestHarness.usePlatform(data.os)
        qmlTestHarness.takeWarnings()
        var handler = createTemporaryObject(takenDownController, null)
        var window = Qt.createComponent("qrc:/QMLUI/main.qml").createObject(null, { width: 600, height: 800,
                                                                                  applicationHandler: handler })
        verify(waitForRendering(window.contentItem))
        window.loadMapExtContainer()
        window.prepMessageDialog("t", "Delete?", "", "")
        window.showMessageDialogWithButtons("", "No", "Yes")
        window.setGeometry(window.x, window.y, 800, 600)
        if (data.os === "ios")
            window.showFullScreen()
        var gone = false
        window.Component.destruction.connect(function() { gone = true })

        window.destroy()

        tryVerify(function() { return gone })
        wait(50)
        compare(qmlTestHarness.takeWarnings().join("\n"), "")
    }

    function test_dialogFunctionsFillTheDialogs() {
        var window = createWindow({ width: 600, height: 800 })
        window.prepInputDialog("Rename", "New name", "info", "details", "Groceries")
        compare(window.inputGetLastValue(), "Groceries")
        var rating = dialogOf(window, "ratingInputDialog_")
        rating.replyValue = "old"
        window.prepRatingInputDialog("Rate", "Like it?", "local", "store", "Reply", "details", "Review", 4)
        compare([rating.replyValue, rating.initialRating, window.ratingInputGetLastRatingValue()], ["", 4, 4])
        window.prepMessageDialog("Title", "Text", "More", "Details")
        compare(dialogOf(window, "messageDialog_").text, "Text")
    }
}
