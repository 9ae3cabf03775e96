import QtQuick 2.10
import QtQuick.Dialogs 1.2
import QtTest 1.2

// The main window document: hidden at the start-up rectangle until its
// container has loaded, pickers created on first use above an overlay that
// blocks the container, and the three modal dialogs through which the
// dialog helper asks the user.
DocumentTestCase {
    name: "MainWindowsDocument"

    Component {
        id: dialogHelperComponent
        RecordingDialogHelper {}
    }

    Component {
        id: controller
        QtObject {
            property int finalized: 0
            property string databaseNotice: ""
            function windowTitle() { return "Tollibar:Me 4" }
            function finalizeStartup() { finalized += 1 }
        }
    }


    function createHiddenWindow(properties) {
        var component = Qt.createComponent("qrc:/QMLUI/mainWindows.qml")
        compare(component.status, Component.Ready, component.errorString())
        var window = createTemporaryObject(component, null, properties || {})
        verify(window !== null)
        return window
    }

    // Shown, as after start-up: its items then take the window's size.
    // Geometry changes of the start close pickers; the test starts afresh.
    function createWindow(properties) {
        var window = createHiddenWindow(properties)
        window.visible = true
        verify(waitForRendering(window.contentItem))
        if (QtHandler)
            QtHandler.clear()
        return window
    }

    function waitForHelper(window, handlerProperty) {
        var helper = createTemporaryObject(dialogHelperComponent, null, { window: window, handlerProperty: handlerProperty })
        window[handlerProperty] = helper
        return helper
    }

    // ---------------------------------------------------------------- loading

    function test_opensHiddenAtTheStartupRectangle() {
        var window = createHiddenWindow()
        compare(window.visible, false)
        compare(Qt.rect(window.x, window.y, window.width, window.height), Qt.rect(__x, __y, __width, __height))
        compare(window.title, "Loading...")
        compare(window.pixelScaleFactor, 1)
        compare(window.kdGlobalsHandler, __kdGlobalsHandler)
        compare(window.flags & Qt.Window, Qt.Window)
        // No composition on this platform: the window paints its own colour.
        compareColor(window.color, "#252525")
        compare(window.fontRenderType, 0)
        compare(window.hidpi, "")
        for (var name of ["applicationWindowLoader_", "inactiveUIOverlay_", "applicationCommentInspector_"])
            compare(part(window, name).visible, false, name)
    }

    function test_titleComesFromTheController() {
        var window = createWindow({ applicationHandler: createTemporaryObject(controller, null) })
        compare(window.title, "Tollibar:Me 4")
    }

    function test_containerLoadsInTheBackgroundThenFinishesStartup() {
        var handler = createTemporaryObject(controller, null)
        var window = createHiddenWindow({ applicationHandler: handler })
        var loader = part(window, "applicationWindowLoader_")
        compare(loader.asynchronous, true)
        compare(loader.status, Loader.Null)
        compare(loader.kdGlobalsHandler, __kdGlobalsHandler)

        window.loadMapExtContainer()

        tryCompare(handler, "finalized", 1)
        compare(loader.item.objectName, "mapLayoutItem")
        // Showing the container is the controller's part.
        compare(loader.visible, false)
    }

    function test_withoutControllerTheContainerFinishesNothing() {
        var window = createHiddenWindow()
        var loader = part(window, "applicationWindowLoader_")
        window.loadMapExtContainer()
        tryCompare(loader, "status", Loader.Ready)

        var handler = createTemporaryObject(controller, null)
        window.applicationHandler = handler
        wait(20)
        compare(handler.finalized, 0)
        compare(window.visible, false)
    }

    // The controller's notice of a database that cannot be reached shows at
    // the window's foot for as long as it has a text, in a strip of its own
    // below the container, which gives it room and takes it back: it lies
    // over nothing of the container, however many lines it takes.
    function test_theDatabaseNoticeFollowsTheController_data() {
        var several = "You may only read this database; changes are not stored."
        for (var i = 0; i < 4; ++i)
            several += " " + several
        return [
            { tag: "one line", text: "The database server cannot be reached." },
            { tag: "several lines", text: several }
        ]
    }

    function test_theDatabaseNoticeFollowsTheController(data) {
        var handler = createTemporaryObject(controller, null)
        var window = createWindow({ applicationHandler: handler })
        var notice = part(window, "databaseNotice")
        var content = part(window, "applicationWindowLoader_")
        compare(notice.visible, false)
        compare(content.height, window.height)

        handler.databaseNotice = data.text
        compare(notice.visible, true)
        compare(part(notice, "databaseNoticeText").text, data.text)
        verify(waitForRendering(window.contentItem))
        var top = notice.mapToItem(window.contentItem, 0, 0).y
        var bottom = notice.mapToItem(window.contentItem, 0, notice.height).y
        verify(bottom < window.height && bottom > window.height / 2, "at " + bottom + " of " + window.height)
        var contentBottom = content.mapToItem(window.contentItem, 0, content.height).y
        verify(contentBottom <= top, "the container ends at " + contentBottom + ", the notice starts at " + top)
        fuzzyCompare(window.height - contentBottom, notice.height + 2 * notice.margin, 0.5)

        handler.databaseNotice = ""
        compare(notice.visible, false)
        compare(content.height, window.height)
    }

    // ------------------------------------------------------ moves and closing

    function test_geometryChangesClosePickersOnceTheSceneIsPublished() {
        qmlTestHarness.publishQtHandler(false)
        var window = createHiddenWindow()
        // The controller writes the geometry before it publishes the scene.
        window.x = 120
        window.y = 100
        window.width = 1480
        window.height = 880
        qmlTestHarness.publishQtHandler(true)
        compare(QtHandler.callNames(), [])

        window.x = 140
        compare(QtHandler.callNames(), ["closeAllPickers"])
        window.height = 700
        compare(QtHandler.callNames(), ["closeAllPickers", "closeAllPickers"])
    }

    function test_closingStartsTheShutdownAndCloses() {
        var window = createWindow()

        window.close()

        compare(QtHandler.callNames(), ["closingWindow"])
        compare(window.visible, false)
    }

    function test_closingWithoutSceneJustCloses() {
        qmlTestHarness.publishQtHandler(false)
        var window = createWindow()
        window.close()
        compare(window.visible, false)
    }

    // ---------------------------------------------------- note editor, pickers

    function test_noteEditorLoadsAndUnloadsWithTheOverlay() {
        var window = createWindow({ pixelScaleFactor: 2, width: 1000, height: 800 })
        var overlay = part(window, "inactiveUIOverlay_")
        var editor = part(window, "applicationCommentInspector_")

        window.loadCommentInspector()

        compare(overlay.visible, true)
        compare(editor.visible, true)
        compare(editor.status, Loader.Ready)
        compare(editor.item.pixelScaleFactor, 2)
        compare(editor.item.displayInplace, true)
        compare(editor.item.windowTitle, "Notes")
        compare(Qt.rect(editor.x, editor.y, editor.width, editor.height), Qt.rect(50, 64, 900, 672))

        // A second load keeps the editor that is there.
        var first = editor.item
        first.itemUID = "kept"
        window.loadCommentInspector()
        compare(editor.item.itemUID, "kept")

        window.unloadCommentInspector()
        compare(overlay.visible, false)
        compare(editor.visible, false)
        compare(editor.item, null)
        compare(String(editor.source), "")
    }

    function test_overlayBlocksTheContainer() {
        var window = createWindow({ width: 600, height: 400 })
        window.loadCommentInspector()
        var overlayArea = part(window, "inactiveUIOverlay_").children[0]
        compare(overlayArea.propagateComposedEvents, false)
        compare(overlayArea.preventStealing, true)
        compare(overlayArea.hoverEnabled, true)
        verify(overlayArea.width === window.width && overlayArea.height === window.height)
        compareColor(part(window, "inactiveUIOverlay_").color, "transparent")
        window.close()
    }

    function test_lastShadingWriterWinsOverTheNoteEditor() {
        var window = createWindow()
        var overlay = part(window, "inactiveUIOverlay_")
        window.loadCommentInspector()
        window.loadFilePicker()
        var picker = part(window, "applicationFilePicker_")

        picker.show()
        compare(overlay.visible, true)
        // Closed without a choice, as its Cancel does.
        picker.selectFile("")

        compare(overlay.visible, false)
        compare(part(window, "applicationCommentInspector_").visible, true)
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

        // A second load changes nothing, not even the loader's visibility.
        loader.visible = false
        window[data.load]()
        compare(part(window, data.picker), picker)
        compare(loader.visible, false)

        window[data.unload]()
        compare(loader.visible, false)
        compare(loader.item, null)
    }

    function test_filePickerReportsOnlyInItsMode_data() {
        return [
            { tag: "add file, file chosen", mode: "ADDFILEPICKER", signal: "fileSelected",
              expected: [{ name: "_addAttachmentWithPathToItem", args: ["/tmp/a.txt", "task-1"] }] },
            { tag: "add file, folder chosen", mode: "ADDFILEPICKER", signal: "saveToFolderSelected", expected: [] },
            { tag: "save, folder chosen", mode: "SAVETOFOLDERPICKER", signal: "saveToFolderSelected",
              expected: [{ name: "_saveAttachmentsForSelectionWithPath", args: ["/tmp/a.txt"] }] },
            { tag: "save, file chosen", mode: "SAVETOFOLDERPICKER", signal: "fileSelected", expected: [] },
            { tag: "default mode", mode: "UNKNOWN", signal: "fileSelected", expected: [] },
            { tag: "default mode, folder", mode: "UNKNOWN", signal: "saveToFolderSelected", expected: [] }
        ]
    }

    function test_filePickerReportsOnlyInItsMode(data) {
        var window = createWindow()
        window.loadFilePicker()
        var picker = part(window, "applicationFilePicker_")
        picker.operationMode = data.mode
        picker.itemUID = "task-1"

        picker[data.signal]("/tmp/a.txt")

        compare(QtHandler.calls(), data.expected)
    }

    function test_templatePickerHidesBeforeTheImport_data() {
        return [
            { tag: "included template", signal: "createFromIncludedTemplate", argument: "moving",
              request: "importProjectFromIncludedTemplateRequested" },
            { tag: "template file", signal: "createFromUDFTemplate", argument: "/tmp/own.ttb",
              request: "importProjectFromTemplateFileRequested" }
        ]
    }

    function test_templatePickerHidesBeforeTheImport(data) {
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

        picker[data.signal](data.argument)

        compare(callsWhenHidden, 0)
        compare(QtHandler.calls(), [{ name: data.request, args: [data.argument] }])
        compare(part(window, "inactiveUIOverlay_").visible, false)
    }

    function test_templatePickerCancelHidesIt() {
        var window = createWindow()
        window.loadTemplatePicker()
        var picker = part(window, "applicationTemplatePicker_")
        picker.show()
        picker.cancel()
        compare(picker.visible, false)
        compare(QtHandler.calls(), [])
    }

    // --------------------------------------------------------- picker geometry

    function test_pickerGeometry_data() {
        var rows = []
        for (var s of [1, 2]) {
            rows.push({ tag: "lower than 640 at " + s, s: s, w: 900, h: 600, loaderW: 460, loaderH: 568, browserH: 568 })
            rows.push({ tag: "exactly 640 at " + s, s: s, w: 900, h: 640, loaderW: 460, loaderH: 576, browserH: 640 })
            rows.push({ tag: "higher than 640 at " + s, s: s, w: 900, h: 1200, loaderW: 460, loaderH: 576, browserH: 640 })
            rows.push({ tag: "narrower than 460 at " + s, s: s, w: 400, h: 1200, loaderW: 400, loaderH: 576, browserH: 640 })
        }
        return rows
    }

    function test_pickerGeometry(data) {
        var s = data.s
        var window = createWindow({ pixelScaleFactor: s, width: data.w * s, height: data.h * s })
        window.loadFilePicker()
        window.loadTemplatePicker()
        var filePicker = part(window, "applicationFilePicker_")
        var templatePicker = part(window, "applicationTemplatePicker_")
        var templateLoader = templatePicker.parent

        compare(templateLoader.width, data.loaderW * s)
        compare(templateLoader.height, data.loaderH * s)
        compare(templateLoader.x, (window.width - templateLoader.width) / 2)
        compare(templateLoader.y, (window.height - templateLoader.height) / 2)
        compare(filePicker.width, 320 * s)
        compare(filePicker.height, data.browserH * s)
        compare(templatePicker.width, 320 * s)
        compare(templatePicker.height, data.browserH * s)
        // Both browsers are centred in their loaders.
        compare(filePicker.x, (window.width - filePicker.width) / 2)
        compare(templatePicker.y, (templateLoader.height - templatePicker.height) / 2)
        compare(filePicker.pixelScaleFactor, s)
        compare(templatePicker.pixelScaleFactor, s)
    }

    function test_templatePickerSitsAtTheBottomOfATinyScreen() {
        qmlTestHarness.usePlatform("android")
        var window = createWindow({ width: 400, height: 700 })
        compare(window.runsOnTinyScreen, true)
        window.loadTemplatePicker()
        var loader = part(window, "applicationTemplatePicker_").parent
        compare(Qt.rect(loader.x, loader.y, loader.width, loader.height), Qt.rect(0, 124, 400, 576))
    }

    function test_runsOnTinyScreen_data() {
        var rows = []
        for (var s of [1, 2]) {
            rows.push({ tag: "windows, small window at " + s, os: "windows", s: s, w: 300, h: 300, tiny: false })
            rows.push({ tag: "osx, small window at " + s, os: "osx", s: s, w: 300, h: 300, tiny: false })
            rows.push({ tag: "other, width 460 at " + s, os: "linux", s: s, w: 460, h: 800, tiny: true })
            rows.push({ tag: "other, height 460 at " + s, os: "linux", s: s, w: 800, h: 460, tiny: true })
            rows.push({ tag: "other, 461 square at " + s, os: "linux", s: s, w: 461, h: 461, tiny: false })
        }
        return rows
    }

    function test_runsOnTinyScreen(data) {
        qmlTestHarness.usePlatform(data.os)
        var window = createWindow({ pixelScaleFactor: data.s, width: data.w * data.s, height: data.h * data.s })
        compare(window.runsOnTinyScreen, data.tiny)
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
            compare(dialog._globalFontRenderType, window.fontRenderType, name)
        }
    }

    // --------------------------------------------------------- dialog protocol

    function test_everyDialogSignalReachesItsHandlerOnce_data() {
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

    function test_everyDialogSignalReachesItsHandlerOnce(data) {
        var window = createWindow()
        var helper = waitForHelper(window, data.handler)

        part(window, data.dialog)[data.signal]()

        compare(helper.calls, [data.slot])
        compare(window[data.handler], null)
    }

    // A button press goes through the dialog: confirm raises accepted and,
    // on the input and rating dialogs, confirmButtonClicked as well.
    function test_onePressReachesTheHelperOnce_data() {
        return [
            { tag: "message confirm", dialog: "messageDialog_", handler: "messageDialogHandler",
              button: "confirmButton", expected: ["dialogConfirmButtonClicked"] },
            { tag: "message cancel", dialog: "messageDialog_", handler: "messageDialogHandler",
              button: "cancelButton", expected: ["dialogCancelButtonClicked"] },
            { tag: "message info", dialog: "messageDialog_", handler: "messageDialogHandler",
              button: "infoButton", expected: ["dialogInfoButtonClicked"] },
            { tag: "input confirm", dialog: "textInputDialog_", handler: "messageInputHandler",
              button: "confirmButton", expected: ["inputConfirmButtonClicked"] },
            { tag: "input info", dialog: "textInputDialog_", handler: "messageInputHandler",
              button: "infoButton", expected: ["inputInfoButtonClicked"] },
            { tag: "rating confirm", dialog: "ratingInputDialog_", handler: "messageRatingInputHandler",
              button: "confirmButton", expected: ["ratingInputConfirmButtonClicked"] },
            { tag: "rating cancel", dialog: "ratingInputDialog_", handler: "messageRatingInputHandler",
              button: "cancelButton", expected: ["ratingInputCancelButtonClicked"] },
            { tag: "rating info", dialog: "ratingInputDialog_", handler: "messageRatingInputHandler",
              button: "infoButton", expected: ["ratingInputInfoButtonClicked"] }
        ]
    }

    function test_onePressReachesTheHelperOnce(data) {
        var window = createWindow()
        var helper = waitForHelper(window, data.handler)
        var dialog = part(window, data.dialog)
        dialog.open()

        part(dialog.contentItem, data.button).clicked()

        compare(helper.calls, data.expected)
        dialog.close()
    }

    // The start-up's hidden window makes its dialogs once it has shown its
    // first frame, or at once when one is asked for before that.
    readonly property var dialogNames: ["messageDialog_", "textInputDialog_", "ratingInputDialog_"]

    function test_hiddenWindowMakesItsDialogsWhenNeeded_data() {
        return [
            { tag: "first frame", ask: function(window) {
                window.visible = true
                verify(waitForRendering(window.contentItem))
            } },
            { tag: "asked before", ask: function(window) {
                window.prepInputDialog("Rename", "New name", "", "", "typed")
                compare(window.inputGetLastValue(), "typed")
                compare(part(window, "textInputDialog_").text, "New name")
            } }
        ]
    }

    function test_hiddenWindowMakesItsDialogsWhenNeeded(data) {
        var window = createHiddenWindow({ width: 800 })
        dialogNames.forEach(function(name) { compare(findChild(window, name), null, name) })
        data.ask(window)
        dialogNames.forEach(function(name) {
            var dialog = part(window, name)
            compare([dialog.visible, dialog.wideDisplaySize, dialog.pixelScaleFactor], [false, true, 1], name)
        })
        window.prepMessageDialog("Empty Trash", "Empty the trash?", "", "")
        compare(part(window, "messageDialog_").text, "Empty the trash?")
    }

    function test_helpClosesTheDialogWithoutHandler_data() {
        return [{ tag: "message", dialog: "messageDialog_" }, { tag: "input", dialog: "textInputDialog_" },
                { tag: "rating", dialog: "ratingInputDialog_" }]
    }

    function test_helpClosesTheDialogWithoutHandler(data) {
        var window = createWindow()
        var dialog = part(window, data.dialog)
        dialog.open()
        compare(dialog.visible, true)

        dialog.help()

        compare(dialog.visible, false)
    }

    function test_messageDialogTakesTextsAndLabels() {
        var window = createWindow()
        window.prepMessageDialog("Empty Trash", "Empty the trash?", "It cannot be undone.", "details")
        window.showMessageDialogWithButtons("Help", "Keep", "Empty")
        var dialog = part(window, "messageDialog_")
        compare([dialog.title, dialog.text, dialog.informativeText, dialog.detailedText],
                ["Empty Trash", "Empty the trash?", "It cannot be undone.", "details"])
        compare([dialog.infoButtonLabel, dialog.cancelButtonLabel, dialog.confirmButtonLabel], ["Help", "Keep", "Empty"])
        compare(dialog.visible, true)
        compare(part(dialog.contentItem, "dialogTitleLabel").text, "Empty the trash?")
        dialog.close()
    }

    function test_inputDialogReturnsThePreparedValue() {
        var window = createWindow()
        window.prepInputDialog("Rename", "New name", "info", "details", "Groceries")
        window.showInputDialogWithButtons("", "Cancel", "Rename")
        var dialog = part(window, "textInputDialog_")
        compare([dialog.title, dialog.text, dialog.informativeText, dialog.detailedText],
                ["Rename", "New name", "info", "details"])
        compare(dialog.visible, true)
        // Confirmed without typing: the given value comes back.
        compare(window.inputGetLastValue(), "Groceries")
        dialog.inputValue = "Shopping"
        compare(window.inputGetLastValue(), "Shopping")
        dialog.close()
    }

    function test_ratingDialogStartsWithAnEmptyReply() {
        var window = createWindow()
        var dialog = part(window, "ratingInputDialog_")
        dialog.replyValue = "an earlier reply"
        dialog.infoButtonLabel = "Own info"

        window.prepRatingInputDialog("Rate", "Do you like it?", "local", "store", "Reply", "details", "Review", 4)
        window.showRatingInputDialogWithDefaultButtons()

        compare([dialog.title, dialog.text, dialog.informativeTextForLocalReview, dialog.informativeTextForAppStoreReview,
                 dialog.replyText, dialog.replyValue, dialog.detailedText, dialog.reviewText, dialog.initialRating],
                ["Rate", "Do you like it?", "local", "store", "Reply", "", "details", "Review", 4])
        compare(dialog.infoButtonLabel, "Own info")
        compare(dialog.visible, true)
        dialog.close()

        // The prepared rating becomes the chosen one.
        dialog.reviewValue = "Fine"
        dialog.forkRateOnAppStore = true
        compare([window.ratingInputGetLastRatingValue(), window.ratingInputGetLastReviewValue(),
                 window.ratingInputGetLastReplyValue(), window.ratingInputGetLastRateOnAppStoreValue()],
                [4, "Fine", "", true])

        window.showRatingInputDialogWithButtons("i", "c", "o")
        compare([dialog.infoButtonLabel, dialog.cancelButtonLabel, dialog.confirmButtonLabel], ["i", "c", "o"])
        dialog.close()
    }
}
