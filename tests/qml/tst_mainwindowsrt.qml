import QtQuick 2.10
import QtTest 1.2

// The Windows Runtime main window: visible at once in the My Day colour,
// its container loaded in one step, a title bar colour that follows the
// container or My Day, dialogs drawn in place that hide themselves before
// the helper hears of a button, and the My Day overlay above everything.
DocumentTestCase {
    name: "MainWindowsRTDocument"

    Component {
        id: dialogHelperComponent
        RecordingDialogHelper {}
    }

    Component {
        id: controller
        QtObject {
            property int finalized: 0
            property var colours: []
            function windowTitle() { return "Tollibar:Me 4" }
            function finalizeStartup() { finalized += 1 }
            function setWindowTitleBarColor(colour) { colours = colours.concat([String(colour)]) }
        }
    }


    readonly property var myDayColours: ({ windows: "#f2111111", osx: "#f2111111", winrt: "#151515",
                                           ios: "#151515", android: "black", linux: "#f2111111" })

    function createWindow(properties) {
        var component = Qt.createComponent("qrc:/QMLUI/mainWindowsRT.qml")
        compare(component.status, Component.Ready, component.errorString())
        var window = createTemporaryObject(component, null, properties || {})
        verify(window !== null)
        verify(waitForRendering(window.contentItem))
        if (QtHandler)
            QtHandler.clear()
        return window
    }

    // The window's dialog of that name, made as the first question makes it.
    function dialogOf(window, name) {
        window.makeDialogs()
        return part(window, name)
    }

    function createWithController(properties) {
        var handler = createTemporaryObject(controller, null)
        var props = properties || {}
        props.applicationHandler = handler
        return createWindow(props)
    }

    function container(window) {
        return part(window, "applicationWindowLoader_").item
    }

    function compareColours(actual, expected) {
        compare(actual.length, expected.length, "colours handed on: " + actual)
        for (var i = 0; i < expected.length; ++i)
            compareColor(actual[i], expected[i], "colour " + i)
    }

    // ------------------------------------------------------------- start-up

    function test_startsVisibleAndFinishesStartup_data() {
        return Object.keys(myDayColours).map(function(os) { return { tag: os, os: os, colour: myDayColours[os] } })
    }

    function test_startsVisibleAndFinishesStartup(data) {
        qmlTestHarness.usePlatform(data.os)
        var window = createWindow({ width: 1000, height: 700 })
        compare(window.visible, true)
        compare(window.title, "Loading...")
        compareColor(window.mydayBaseColor_, data.colour)
        compareColor(window.color, data.colour)
        compareColor(part(window, "mydayOverlay_").baseColor, data.colour)
        compareColor(part(window, "mydayOverlay_").textColor, "white")
        compare(window.kdGlobalsHandler, __kdGlobalsHandler)
        for (var name of ["applicationWindowLoader_", "inactiveUIOverlay_", "applicationCommentInspector_",
                          "mydayOverlay_"])
            compare(part(window, name).visible, false, name)
        for (name of ["messageDialog_", "textInputDialog_", "ratingInputDialog_"]) {
            compare(dialogOf(window, name).visible, false, name)
            compare(dialogOf(window, name).wideDisplaySize, false, name)
        }

        var handler = createTemporaryObject(controller, null)
        window.applicationHandler = handler
        compare(window.title, "Tollibar:Me 4")
        window.loadMapExtContainer()

        // Synchronous: the container and the finishing step are there at once.
        compare(handler.finalized, 1)
        compare(container(window).objectName, "mapLayoutItem")
        compare(part(window, "applicationWindowLoader_").visible, false)
        compare(part(window, "applicationWindowLoader_").kdGlobalsHandler, __kdGlobalsHandler)
        // Loading the container leaves the colour alone.
        compareColours(handler.colours, [])
        compareColor(window.color, data.colour)

        window.showInputMethod()
        window.hideInputMethod()
    }

    function test_withoutControllerNothingIsFinishedOrColoured() {
        var window = createWindow()
        window.loadMapExtContainer()
        container(window).uiStyle = 1
        part(window, "mydayOverlay_").showAsOverlay(null)
        window.updateWindowTitleBar()

        // Still the binding: the colour was never assigned.
        window.mydayBaseColor_ = "red"
        compareColor(window.color, "red")
    }

    // ----------------------------------------------------- title bar colour

    // Steps: load the container, darken or lighten it, show or hide My Day,
    // or ask for an update directly.
    function test_titleBarColourFollowsMyDayAndTheContainer_data() {
        return [
            { tag: "container turns dark", os: "windows", steps: ["load", "dark"],
              handed: ["#252525"], colour: "#252525" },
            { tag: "container dark then light", os: "windows", steps: ["load", "dark", "light"],
              handed: ["#252525", "#d2cfd2"], colour: "#d2cfd2" },
            { tag: "My Day shown over the container", os: "windows", steps: ["load", "showMyDay"],
              handed: ["#f2111111"], colour: "#f2111111" },
            { tag: "My Day hidden again", os: "winrt", steps: ["load", "showMyDay", "hideMyDay"],
              handed: ["#151515", "#d2cfd2"], colour: "#d2cfd2" },
            { tag: "container changes while My Day is shown", os: "windows", steps: ["load", "showMyDay", "dark"],
              handed: ["#f2111111", "#f2111111"], colour: "#f2111111" },
            { tag: "My Day hidden without a container", os: "android", steps: ["showMyDay", "hideMyDay"],
              handed: ["black"], colour: "black" },
            { tag: "update without a container", os: "windows", steps: ["update"], handed: [], colour: "#f2111111" },
            { tag: "update with a container", os: "windows", steps: ["load", "update"],
              handed: ["#d2cfd2"], colour: "#d2cfd2" }
        ]
    }

    function test_titleBarColourFollowsMyDayAndTheContainer(data) {
        qmlTestHarness.usePlatform(data.os)
        var window = createWithController()
        var overlay = part(window, "mydayOverlay_")
        var actions = {
            load: function() { window.loadMapExtContainer() },
            dark: function() { container(window).uiStyle = 1 },
            light: function() { container(window).uiStyle = 0 },
            showMyDay: function() { overlay.showAsOverlay(null) },
            hideMyDay: function() { overlay.hideMyDayOverlay() },
            update: function() { window.updateWindowTitleBar() }
        }

        data.steps.forEach(function(step) { actions[step]() })

        compareColours(window.applicationHandler.colours, data.handed)
        compareColor(window.color, data.colour)
    }

    function test_assignedColourNoLongerFollowsMyDay() {
        var window = createWithController()
        var overlay = part(window, "mydayOverlay_")
        window.mydayBaseColor_ = "navy"
        compareColor(window.color, "navy")

        overlay.showAsOverlay(null)
        window.mydayBaseColor_ = "maroon"

        compareColor(window.color, "navy")
        compareColor(overlay.baseColor, "maroon")
        // The next update takes the new colour.
        window.updateWindowTitleBar()
        compareColor(window.color, "maroon")
    }

    // ------------------------------------------------------------ My Day

    function test_myDayOverlayFollowsTheStartupPreparation_data() {
        return [{ tag: "preparation over", running: false, hideButton: true },
                { tag: "preparation running", running: true, hideButton: false }]
    }

    function test_myDayOverlayFollowsTheStartupPreparation(data) {
        var window = createWindow({ pixelScaleFactor: 2, startupPrepIsRunning: data.running })
        var overlay = part(window, "mydayOverlay_")
        compare(overlay.showHideButton, data.hideButton)
        compare(overlay.showLoadAnimation, data.running)
        compare(overlay.pixelScaleFactor, 2)
    }

    function test_myDayOverlayLiesAboveAnOpenDialog() {
        var window = createWindow({ width: 800, height: 600 })
        window.prepMessageDialog("t", "Delete?", "", "")
        window.showMessageDialogWithButtons("", "No", "Yes")
        // The dialogs stand in the loader that made them.
        var dialogs = part(window, "applicationDialogsLoader_")
        compare(window.contentItem.childAt(400, 300), dialogs)
        compare(dialogs.item.childAt(400, 300), dialogOf(window, "messageDialog_"))

        part(window, "mydayOverlay_").showAsOverlay(null)

        compare(window.contentItem.childAt(400, 300), part(window, "mydayOverlay_"))
        // The overlay finds the window's floating button colours by name.
        compareColor(window.floatingActionButtonLightColor, "#252525")
    }

    // ------------------------------------------------------------ dialogs

    function dialogRows() {
        return [
            { dialog: "messageDialog_", handler: "messageDialogHandler", signal: "rejected",
              slot: "dialogCancelButtonClicked" },
            { dialog: "messageDialog_", handler: "messageDialogHandler", signal: "accepted",
              slot: "dialogConfirmButtonClicked" },
            { dialog: "messageDialog_", handler: "messageDialogHandler", signal: "help",
              slot: "dialogInfoButtonClicked" },
            { dialog: "textInputDialog_", handler: "messageInputHandler", signal: "rejected",
              slot: "inputCancelButtonClicked" },
            { dialog: "textInputDialog_", handler: "messageInputHandler", signal: "accepted",
              slot: "inputConfirmButtonClicked" },
            { dialog: "textInputDialog_", handler: "messageInputHandler", signal: "confirmButtonClicked",
              slot: "inputConfirmButtonClicked" },
            // The only one that reports before it closes.
            { dialog: "textInputDialog_", handler: "messageInputHandler", signal: "help",
              slot: "inputInfoButtonClicked", shownAtReport: true },
            { dialog: "ratingInputDialog_", handler: "messageRatingInputHandler", signal: "rejected",
              slot: "ratingInputCancelButtonClicked" },
            { dialog: "ratingInputDialog_", handler: "messageRatingInputHandler", signal: "accepted",
              slot: "ratingInputConfirmButtonClicked" },
            { dialog: "ratingInputDialog_", handler: "messageRatingInputHandler", signal: "confirmButtonClicked",
              slot: "ratingInputConfirmButtonClicked" },
            { dialog: "ratingInputDialog_", handler: "messageRatingInputHandler", signal: "help",
              slot: "ratingInputInfoButtonClicked" }
        ]
    }

    function test_dialogSignalsCloseAndReportInTheirOrder_data() {
        var rows = []
        dialogRows().forEach(function(row) {
            for (var waiting of [true, false]) {
                var copy = Object.assign({}, row)
                copy.tag = row.dialog + " " + row.signal + (waiting ? "" : ", no helper waiting")
                copy.waiting = waiting
                rows.push(copy)
            }
        })
        return rows
    }

    function test_dialogSignalsCloseAndReportInTheirOrder(data) {
        var window = createWindow()
        var dialog = dialogOf(window, data.dialog)
        var helper = createTemporaryObject(dialogHelperComponent, null,
                                           { window: window, dialog: dialog, handlerProperty: data.handler })
        if (data.waiting)
            window[data.handler] = helper
        dialog.open()

        dialog[data.signal]()

        compare(dialog.visible, false)
        compare(helper.calls, data.waiting ? [data.slot] : [])
        compare(helper.dialogShownAtReport, data.waiting ? [data.shownAtReport === true] : [])
        if (data.waiting)
            compare(window[data.handler], null)
    }

    // A press goes through the dialog: confirm raises accepted and, on the
    // input and rating dialogs, confirmButtonClicked as well.
    function test_onePressReachesTheHelperOnce_data() {
        var rows = []
        var dialogs = [{ name: "messageDialog_", handler: "messageDialogHandler", prefix: "dialog" },
                       { name: "textInputDialog_", handler: "messageInputHandler", prefix: "input" },
                       { name: "ratingInputDialog_", handler: "messageRatingInputHandler", prefix: "ratingInput" }]
        var buttons = [{ name: "confirmButton", slot: "ConfirmButtonClicked" },
                       { name: "cancelButton", slot: "CancelButtonClicked" },
                       { name: "infoButton", slot: "InfoButtonClicked" }]
        dialogs.forEach(function(d) {
            buttons.forEach(function(b) {
                rows.push({ tag: d.name + " " + b.name, dialog: d.name, handler: d.handler, button: b.name,
                            slot: d.prefix + b.slot })
            })
        })
        return rows
    }

    function test_onePressReachesTheHelperOnce(data) {
        var window = createWindow()
        var dialog = dialogOf(window, data.dialog)
        var helper = createTemporaryObject(dialogHelperComponent, null,
                                           { window: window, dialog: dialog, handlerProperty: data.handler })
        window[data.handler] = helper
        dialog.open()

        part(dialog, data.button).clicked()

        compare(helper.calls, [data.slot])
        compare(dialog.visible, false)
    }

    function test_dialogsAreFilledAndReadBack() {
        var window = createWindow()
        window.prepMessageDialog("Empty Trash", "Empty the trash?", "It cannot be undone.", "details")
        window.showMessageDialogWithButtons("Help", "Keep", "Empty")
        var message = dialogOf(window, "messageDialog_")
        compare([message.title, message.text, message.informativeText, message.detailedText,
                 message.infoButtonLabel, message.cancelButtonLabel, message.confirmButtonLabel],
                ["Empty Trash", "Empty the trash?", "It cannot be undone.", "details", "Help", "Keep", "Empty"])
        compare(message.visible, true)
        compare(Qt.rect(message.x, message.y, message.width, message.height),
                Qt.rect(0, 0, window.width, window.height))

        window.prepInputDialog("Rename", "New name", "info", "details", "Groceries")
        window.showInputDialogWithButtons("", "Cancel", "Rename")
        compare(dialogOf(window, "textInputDialog_").visible, true)
        compare(window.inputGetLastValue(), "Groceries")

        var rating = dialogOf(window, "ratingInputDialog_")
        rating.replyValue = "an earlier reply"
        window.prepRatingInputDialog("Rate", "Like it?", "local", "store", "Reply", "details", "Review", 4)
        window.showRatingInputDialogWithDefaultButtons()
        compare([rating.title, rating.text, rating.informativeTextForLocalReview, rating.informativeTextForAppStoreReview,
                 rating.replyText, rating.replyValue, rating.detailedText, rating.reviewText, rating.initialRating],
                ["Rate", "Like it?", "local", "store", "Reply", "", "details", "Review", 4])
        compare(rating.visible, true)
        rating.reviewValue = "Fine"
        rating.forkRateOnAppStore = true
        compare([window.ratingInputGetLastRatingValue(), window.ratingInputGetLastReviewValue(),
                 window.ratingInputGetLastReplyValue(), window.ratingInputGetLastRateOnAppStoreValue()],
                [4, "Fine", "", true])
        window.showRatingInputDialogWithButtons("i", "c", "o")
        compare([rating.infoButtonLabel, rating.cancelButtonLabel, rating.confirmButtonLabel], ["i", "c", "o"])
    }

    // ------------------------------------------------------ hosts and pickers

    function test_templatePickerHostGeometry_data() {
        var rows = []
        for (var s of [1, 2]) {
            rows.push({ tag: "windows, wide at " + s, os: "windows", s: s, w: 1000, h: 700,
                        rect: [270, 62, 460, 576], fileH: 640 })
            rows.push({ tag: "windows, narrow and low at " + s, os: "windows", s: s, w: 400, h: 600,
                        rect: [0, 16, 400, 568], fileH: 568 })
            rows.push({ tag: "winrt, tiny at " + s, os: "winrt", s: s, w: 360, h: 640,
                        rect: [0, 64, 360, 576], fileH: 640 })
            rows.push({ tag: "winrt, tiny and low at " + s, os: "winrt", s: s, w: 360, h: 600,
                        rect: [0, 32, 360, 568], fileH: 568 })
            rows.push({ tag: "ios, tiny at " + s, os: "ios", s: s, w: 360, h: 640,
                        rect: [10, 32, 340, 576], fileH: 640 })
            rows.push({ tag: "ios, wide and low at " + s, os: "ios", s: s, w: 1000, h: 600,
                        rect: [270, 32, 460, 536], fileH: 568 })
            rows.push({ tag: "android, wide and low at " + s, os: "android", s: s, w: 1000, h: 600,
                        rect: [270, 16, 460, 568], fileH: 568 })
        }
        return rows
    }

    function test_templatePickerHostGeometry(data) {
        qmlTestHarness.usePlatform(data.os)
        var s = data.s
        var window = createWindow({ pixelScaleFactor: s, width: data.w * s, height: data.h * s })
        window.loadTemplatePicker()
        window.loadFilePicker()
        var templatePicker = part(window, "applicationTemplatePicker_")
        var host = templatePicker.parent
        var filePicker = part(window, "applicationFilePicker_")

        compare(Qt.rect(host.x, host.y, host.width, host.height),
                Qt.rect(data.rect[0] * s, data.rect[1] * s, data.rect[2] * s, data.rect[3] * s))
        // The host's size sizes the browser.
        compare(Qt.rect(templatePicker.x, templatePicker.y, templatePicker.width, templatePicker.height),
                Qt.rect(0, 0, host.width, host.height))
        compare(templatePicker.pixelScaleFactor, s)
        compare(Qt.rect(filePicker.x, filePicker.y, filePicker.width, filePicker.height),
                Qt.rect((window.width - 320 * s) / 2, (window.height - data.fileH * s) / 2, 320 * s, data.fileH * s))
    }

    function test_noteHostGeometry_data() {
        return [{ tag: "at 1", s: 1, rect: [30, 48, 940, 652] }, { tag: "at 2", s: 2, rect: [60, 96, 1880, 1304] }]
    }

    function test_noteHostGeometry(data) {
        var s = data.s
        var window = createWindow({ pixelScaleFactor: s, width: 1000 * s, height: 700 * s })
        var host = part(window, "applicationCommentInspector_")

        window.loadCommentInspector()

        compare(Qt.rect(host.x, host.y, host.width, host.height), Qt.rect.apply(Qt, data.rect))
        compare(part(window, "inactiveUIOverlay_").visible, true)
        compare([host.item.pixelScaleFactor, host.item.displayInplace, host.item.windowTitle], [s, true, "Notes"])
        window.unloadCommentInspector()
        compare(host.item, null)
        compare(part(window, "inactiveUIOverlay_").visible, false)
    }

    function test_pickersAreCreatedOnce_data() {
        return [
            { tag: "file picker", load: "loadFilePicker", unload: "unloadFilePicker", picker: "applicationFilePicker_" },
            { tag: "template picker", load: "loadTemplatePicker", unload: "unloadTemplatePicker",
              picker: "applicationTemplatePicker_" }
        ]
    }

    function test_pickersAreCreatedOnce(data) {
        var window = createWindow()
        window[data.load]()
        var picker = part(window, data.picker)
        var loader = picker.parent
        compare(loader.visible, true)
        loader.visible = false

        window[data.load]()

        compare(part(window, data.picker), picker)
        compare(loader.visible, false)
        window[data.unload]()
        compare(loader.item, null)
    }

    function test_templatePickerHidesBeforeTheImport() {
        var window = createWindow()
        window.loadTemplatePicker()
        var picker = part(window, "applicationTemplatePicker_")
        picker.show()
        compare(part(window, "inactiveUIOverlay_").visible, true)
        var callsWhenHidden = -1
        picker.visibleChanged.connect(function() {
            if (!picker.visible)
                callsWhenHidden = QtHandler.calls().length
        })

        picker.createFromIncludedTemplate("moving")

        compare(callsWhenHidden, 0)
        compare(QtHandler.calls(), [{ name: "importProjectFromIncludedTemplateRequested", args: ["moving"] }])
        compare(part(window, "inactiveUIOverlay_").visible, false)
    }

    function test_movesAndClosingReachTheScene() {
        var window = createWindow()
        window.x += 10
        tryVerify(function() { return QtHandler.callNames().length > 0 })
        verify(QtHandler.callNames().every(function(name) { return name === "closeAllPickers" }))
        QtHandler.clear()

        window.close()

        compare(QtHandler.callNames(), ["closingWindow"])
        compare(window.visible, false)
    }
}
