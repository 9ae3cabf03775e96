import QtQuick 2.10
import QtQuick.Dialogs 1.2
import QtTest 1.2

// The macOS main window: the desktop window's contract, a background that
// follows the interface style once the container is in, a top inset above
// the container, pickers sized by their loaders, a rating dialog that reports
// its info button, and the end of the inline edit when the iOS keyboard closes.
DocumentTestCase {
    name: "MainOSXDocument"

    Component {
        id: dialogHelperComponent
        RecordingDialogHelper {}
    }

    property int programTopInset: 0

    readonly property color startColor: "#a0a0a0"
    readonly property color lightColor: "#f8f7f3f2"
    readonly property color darkColor: "#f84b4442"

    Component {
        id: controller
        QtObject {
            property int finalized: 0
            property var edits: []
            function windowTitle() { return "Tollibar:Me 4" }
            function finalizeStartup() { finalized += 1 }
            function endEdit(success) { edits = edits.concat([success]) }
        }
    }


    function initTestCase() {
        programTopInset = __windowTopInset
    }

    function cleanup() {
        qmlTestHarness.setContextProperty("__windowTopInset", programTopInset)
    }

    function createHiddenWindow(properties) {
        var component = Qt.createComponent("qrc:/QMLUI/mainOSX.qml")
        compare(component.status, Component.Ready, component.errorString())
        var window = createTemporaryObject(component, null, properties || {})
        verify(window !== null)
        return window
    }

    // Shown, as after start-up: its items then take the window's size.
    function createWindow(properties) {
        var window = createHiddenWindow(properties)
        window.visible = true
        verify(waitForRendering(window.contentItem))
        if (QtHandler)
            QtHandler.clear()
        return window
    }

    function loadContainer(window) {
        var loader = part(window, "applicationWindowLoader_")
        window.loadMapExtContainer()
        tryCompare(loader, "status", Loader.Ready)
        compare(loader.item.objectName, "mapLayoutItem")
        return loader
    }

    function waitForHelper(window, handlerProperty) {
        var helper = createTemporaryObject(dialogHelperComponent, null, { window: window, handlerProperty: handlerProperty })
        window[handlerProperty] = helper
        return helper
    }

    // ------------------------------------------------------- start-up, colour

    function test_startsUpUnderEveryPlatformName_data() {
        return ["windows", "osx", "winrt", "ios", "android", "linux"].map(function(os) {
            return { tag: os, os: os }
        })
    }

    function test_startsUpUnderEveryPlatformName(data) {
        qmlTestHarness.usePlatform(data.os)
        var window = createHiddenWindow()
        compare(window.visible, false)
        compare(Qt.rect(window.x, window.y, window.width, window.height), Qt.rect(__x, __y, __width, __height))
        compare(window.title, "Loading...")
        compare(window.kdGlobalsHandler, __kdGlobalsHandler)
        compare(window.showAsVibrancy, false)
        compareColor(window.color, startColor)

        var handler = createTemporaryObject(controller, null)
        window.applicationHandler = handler
        compare(window.title, "Tollibar:Me 4")
        var loader = part(window, "applicationWindowLoader_")
        compare(loader.asynchronous, true)
        compare(loader.kdGlobalsHandler, __kdGlobalsHandler)

        window.loadMapExtContainer()

        tryCompare(handler, "finalized", 1)
        compare(loader.item.objectName, "mapLayoutItem")
        compareColor(window.color, lightColor)
        // Showing the container and the window is the controller's part.
        compare(loader.visible, false)
        compare(window.visible, false)
    }

    function test_withoutControllerTheContainerLeavesTheStartColour() {
        var window = createHiddenWindow()
        loadContainer(window)

        var handler = createTemporaryObject(controller, null)
        window.applicationHandler = handler
        wait(20)
        compare(handler.finalized, 0)
        compareColor(window.color, startColor)
    }

    function test_backgroundFollowsTheStyle_data() {
        return [
            { tag: "light", style: 0, color: "#f8f7f3f2" },
            { tag: "dark", style: 1, color: "#f84b4442" },
            { tag: "unknown style", style: 2, color: "white" },
            { tag: "negative style", style: -1, color: "white" }
        ]
    }

    function test_backgroundFollowsTheStyle(data) {
        var window = createHiddenWindow({ applicationHandler: createTemporaryObject(controller, null) })
        // A dark style written before the container is in already counts.
        window.uiStyle = 1
        compareColor(window.color, darkColor)
        loadContainer(window)
        compareColor(window.color, darkColor)

        window.uiStyle = data.style

        compareColor(window.color, data.color)
    }

    function test_rewritingTheSameStyleChangesNothing() {
        var window = createHiddenWindow({ applicationHandler: createTemporaryObject(controller, null) })
        loadContainer(window)
        window.uiStyle = 1
        window.color = "red"

        window.uiStyle = 1

        compareColor(window.color, "red")
        window.uiStyle = 0
        compareColor(window.color, lightColor)
    }

    // ------------------------------------------------------------- geometry

    function test_topInsetMovesTheContainer_data() {
        return [
            { tag: "none", inset: 0 },
            { tag: "title bar", inset: 28 },
            { tag: "large", inset: 120 }
        ]
    }

    function test_topInsetMovesTheContainer(data) {
        qmlTestHarness.setContextProperty("__windowTopInset", data.inset)
        var window = createWindow({ width: 900, height: 700 })
        compare(window.windowTopInset, data.inset)
        var loader = loadContainer(window)
        var container = loader.item
        var corner = container.mapToItem(window.contentItem, 0, 0)
        compare(Qt.rect(corner.x, corner.y, container.width, container.height), Qt.rect(0, data.inset, 900, 700 - data.inset))
    }

    // Window and picker sizes in units of s; "- 1" marks one pixel less.
    function test_pickerGeometry_data() {
        var rows = []
        for (var s of [1, 2]) {
            var px = function(units) { return units * s }
            rows.push({ tag: "640 high at " + s, os: "osx", s: s, w: px(900), h: px(640), pickerH: px(640), templateW: px(460) })
            rows.push({ tag: "640 - 1 high at " + s, os: "osx", s: s, w: px(900), h: px(640) - 1,
                        pickerH: px(640) - 1 - px(32), templateW: px(460) })
            rows.push({ tag: "1200 high at " + s, os: "osx", s: s, w: px(900), h: px(1200), pickerH: px(640), templateW: px(460) })
            rows.push({ tag: "460 wide at " + s, os: "osx", s: s, w: px(460), h: px(700), pickerH: px(640), templateW: px(460) })
            rows.push({ tag: "460 - 1 wide at " + s, os: "osx", s: s, w: px(460) - 1, h: px(700), pickerH: px(640),
                        templateW: px(460) - 1 })
            rows.push({ tag: "windows, 300 wide at " + s, os: "windows", s: s, w: px(300), h: px(700), pickerH: px(640),
                        templateW: px(300) })
            rows.push({ tag: "tiny android, 460 wide at " + s, os: "android", s: s, w: px(460), h: px(700), pickerH: px(640),
                        templateW: px(320) })
            rows.push({ tag: "tiny ios, 400 wide at " + s, os: "ios", s: s, w: px(400), h: px(700), pickerH: px(640),
                        templateW: px(320) })
            rows.push({ tag: "tiny other, 460 high at " + s, os: "linux", s: s, w: px(900), h: px(460),
                        pickerH: px(460 - 32), templateW: px(320) })
        }
        return rows
    }

    // Each picker takes the size of its loader, which is centred in the window.
    function test_pickerGeometry(data) {
        qmlTestHarness.usePlatform(data.os)
        var s = data.s
        var window = createWindow({ pixelScaleFactor: s, width: data.w, height: data.h })
        compare(window.runsOnTinyScreen, data.os !== "osx" && data.os !== "windows")
        window.loadFilePicker()
        window.loadTemplatePicker()
        var expected = [
            { name: "applicationFilePicker_", width: 320 * s },
            { name: "applicationTemplatePicker_", width: data.templateW }
        ]
        for (var row of expected) {
            var picker = part(window, row.name)
            compare([picker.width, picker.height], [row.width, data.pickerH], row.name)
            compare([picker.parent.width, picker.parent.height], [row.width, data.pickerH], row.name)
            var centre = picker.mapToItem(window.contentItem, picker.width / 2, picker.height / 2)
            fuzzyCompare(centre.x, data.w / 2, 0.5, row.name + " x")
            fuzzyCompare(centre.y, data.h / 2, 0.5, row.name + " y")
            compare(picker.pixelScaleFactor, s, row.name)
            compare(picker._globalFontRenderType, window.fontRenderType, row.name)
        }
    }

    function test_pickersAreCreatedOnFirstLoad_data() {
        return [
            { tag: "file picker", load: "loadFilePicker", unload: "unloadFilePicker", picker: "applicationFilePicker_" },
            { tag: "template picker", load: "loadTemplatePicker", unload: "unloadTemplatePicker",
              picker: "applicationTemplatePicker_" }
        ]
    }

    function test_pickersAreCreatedOnFirstLoad(data) {
        var window = createWindow()
        compare(findChild(window, data.picker), null)

        window[data.load]()
        var picker = part(window, data.picker)
        var loader = picker.parent
        compare(loader.visible, true)
        picker.show()
        compare(part(window, "inactiveUIOverlay_").visible, true)

        // A second load changes nothing, not even the loader's visibility.
        loader.visible = false
        window[data.load]()
        compare(part(window, data.picker), picker)
        compare(loader.visible, false)

        window[data.unload]()
        compare(loader.item, null)
    }

    // --------------------------------------------------------- dialog protocol

    // The helper's whole conversation: it waits, the window fills and opens
    // the dialog, the user presses confirm, the helper hears once and reads
    // the value back.
    function test_helperConversation_data() {
        return [
            { tag: "message", dialog: "messageDialog_", handler: "messageDialogHandler",
              prep: ["prepMessageDialog", "Empty Trash", "Empty the trash?", "It cannot be undone.", "details"],
              show: ["showMessageDialogWithButtons", "Help", "Keep", "Empty"],
              preset: {}, labels: ["Help", "Keep", "Empty"], expected: ["dialogConfirmButtonClicked"], getter: "" },
            { tag: "input", dialog: "textInputDialog_", handler: "messageInputHandler",
              prep: ["prepInputDialog", "Rename", "New name", "info", "details", "Groceries"],
              show: ["showInputDialogWithButtons", "", "Cancel", "Rename"],
              preset: { inputValue: "typed before" }, labels: ["", "Cancel", "Rename"],
              expected: ["inputConfirmButtonClicked"],
              getter: "inputGetLastValue", value: "Groceries" },
            { tag: "rating", dialog: "ratingInputDialog_", handler: "messageRatingInputHandler",
              prep: ["prepRatingInputDialog", "Rate", "Do you like it?", "local", "store", "Reply", "details", "Review", 4],
              show: ["showRatingInputDialogWithDefaultButtons"],
              preset: { infoButtonLabel: "Own info", replyValue: "an earlier reply" },
              labels: ["Own info", "Cancel", "Rate"], expected: ["ratingInputConfirmButtonClicked"],
              getter: "ratingInputGetLastReplyValue", value: "" }
        ]
    }

    function test_helperConversation(data) {
        var window = createWindow()
        var dialog = part(window, data.dialog)
        for (var name in data.preset)
            dialog[name] = data.preset[name]
        var helper = waitForHelper(window, data.handler)

        window[data.prep[0]].apply(window, data.prep.slice(1))
        window[data.show[0]].apply(window, data.show.slice(1))

        compare([dialog.title, dialog.text], [data.prep[1], data.prep[2]])
        compare([dialog.infoButtonLabel, dialog.cancelButtonLabel, dialog.confirmButtonLabel], data.labels)
        compare(dialog.visible, true)
        part(dialog.contentItem, "confirmButton").clicked()
        compare(helper.calls, data.expected)
        compare(window[data.handler], null)
        if (data.getter)
            compare(window[data.getter](), data.value)
        dialog.close()
    }

    // One press raises several signals (accepted and confirmButtonClicked);
    // the helper hears it once, and an info press closes the dialog.
    function test_onePressReachesTheHelperOnce_data() {
        var rows = []
        var dialogs = [
            { name: "message", dialog: "messageDialog_", handler: "messageDialogHandler", prefix: "dialog" },
            { name: "input", dialog: "textInputDialog_", handler: "messageInputHandler", prefix: "input" },
            { name: "rating", dialog: "ratingInputDialog_", handler: "messageRatingInputHandler", prefix: "ratingInput" }
        ]
        var buttons = [
            { button: "cancelButton", slot: "CancelButtonClicked" },
            { button: "confirmButton", slot: "ConfirmButtonClicked" },
            { button: "infoButton", slot: "InfoButtonClicked" }
        ]
        for (var d of dialogs) {
            for (var b of buttons) {
                rows.push({ tag: d.name + " " + b.button, dialog: d.dialog, handler: d.handler, button: b.button,
                            expected: [d.prefix + b.slot] })
            }
        }
        return rows
    }

    function test_onePressReachesTheHelperOnce(data) {
        var window = createWindow()
        var helper = waitForHelper(window, data.handler)
        var dialog = part(window, data.dialog)
        dialog.open()

        part(dialog.contentItem, data.button).clicked()

        compare(helper.calls, data.expected)
        compare(dialog.visible, false)
    }

    function test_infoClosesTheDialogWithoutHelper_data() {
        return [
            { tag: "message", dialog: "messageDialog_", signal: "help" },
            { tag: "input", dialog: "textInputDialog_", signal: "help" },
            { tag: "rating", dialog: "ratingInputDialog_", signal: "infoButtonClicked" }
        ]
    }

    function test_infoClosesTheDialogWithoutHelper(data) {
        var window = createWindow()
        var dialog = part(window, data.dialog)
        dialog.open()
        compare(dialog.visible, true)

        dialog[data.signal]()

        compare(dialog.visible, false)
    }

    // The start-up's hidden window makes its dialogs once it has shown its
    // first frame, or at once when one is asked for before that.
    function test_hiddenWindowMakesItsDialogsWhenNeeded_data() {
        return [
            { tag: "first frame", ask: function(window) {
                window.visible = true
                verify(waitForRendering(window.contentItem))
            } },
            { tag: "asked before", ask: function(window) {
                window.prepRatingInputDialog("Rate", "Do you like it?", "local", "store", "Reply", "", "Review", 3)
                compare(window.ratingInputGetLastRatingValue(), part(window, "ratingInputDialog_").currentRating)
                compare(part(window, "ratingInputDialog_").text, "Do you like it?")
            } }
        ]
    }

    function test_hiddenWindowMakesItsDialogsWhenNeeded(data) {
        var names = ["messageDialog_", "textInputDialog_", "ratingInputDialog_"]
        var window = createHiddenWindow({ width: 800 })
        names.forEach(function(name) { compare(findChild(window, name), null, name) })
        data.ask(window)
        names.forEach(function(name) {
            var dialog = part(window, name)
            compare([dialog.visible, dialog.wideDisplaySize, dialog.pixelScaleFactor], [false, true, 1], name)
        })
        // The rating dialog still reports its cancel button to the handler.
        var helper = waitForHelper(window, "messageRatingInputHandler")
        var rating = part(window, "ratingInputDialog_")
        rating.open()
        part(rating.contentItem, "cancelButton").clicked()
        compare(helper.calls, ["ratingInputCancelButtonClicked"])
    }

    function test_wideDisplaySizeNeedsMoreThan460_data() {
        return [
            { tag: "460 at 1", s: 1, w: 460, wide: false },
            { tag: "461 at 1", s: 1, w: 461, wide: true },
            { tag: "460 at 2", s: 2, w: 920, wide: false },
            { tag: "461 at 2", s: 2, w: 921, wide: true }
        ]
    }

    function test_wideDisplaySizeNeedsMoreThan460(data) {
        var window = createWindow({ pixelScaleFactor: data.s, width: data.w })
        for (var name of ["messageDialog_", "textInputDialog_", "ratingInputDialog_"]) {
            var dialog = part(window, name)
            compare(dialog.wideDisplaySize, data.wide, name)
            compare(dialog.pixelScaleFactor, data.s, name)
        }
    }

    // ------------------------------------------------------ keyboard, closing

    function test_keyboardCloseEndsTheEditOnIos_data() {
        return [
            { tag: "ios", os: "ios", controller: true, edits: [true, true] },
            { tag: "ios without controller", os: "ios", controller: false, edits: [] },
            { tag: "osx", os: "osx", controller: true, edits: [] },
            { tag: "android", os: "android", controller: true, edits: [] },
            { tag: "windows", os: "windows", controller: true, edits: [] }
        ]
    }

    function test_keyboardCloseEndsTheEditOnIos(data) {
        qmlTestHarness.usePlatform(data.os)
        var handler = createTemporaryObject(controller, null)
        var window = createWindow(data.controller ? { applicationHandler: handler } : {})

        window.inputMethodVisible = true
        compare(handler.edits, [])
        window.inputMethodVisible = false
        compare(handler.edits, data.edits.slice(0, 1))
        window.inputMethodVisible = true
        window.inputMethodVisible = false

        compare(handler.edits, data.edits)
    }

    function test_closing_data() {
        return [
            { tag: "scene published", published: true },
            { tag: "no scene", published: false }
        ]
    }

    function test_closing(data) {
        var window = createWindow()
        qmlTestHarness.publishQtHandler(data.published)

        window.close()

        compare(window.visible, false)
        qmlTestHarness.publishQtHandler(true)
        compare(QtHandler.callNames(), data.published ? ["closingWindow"] : [])
    }
}
