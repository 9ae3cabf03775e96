// What every main window document does the same way: the functions the
// controllers call by name, on the ids and root properties all those
// documents share (the overlay, the note editor and picker loaders, the
// three dialogs). Imported without ".pragma library", it runs in the scope
// of the window that imports it, with that window's imports: the window
// imports the documents' trace. Each trace line names the document, so the
// four windows stay told apart.

function isTinyScreen(tag, w, h, s) {
    DocumentTrace.write([tag + " runsOnTinyScreen", w, h, s].join(" "))
    if (kdPlatformOS === "windows" || kdPlatformOS === "osx")
        return false
    return w <= 460 * s || h <= 460 * s
}

function moved(tag) {
    DocumentTrace.write([tag + " moved", x, y].join(" "))
    if (QtHandler)
        QtHandler.closeAllPickers()
}

function loadCommentInspector() {
    inactiveUIOverlay_.visible = true
    applicationCommentInspector_.source = "AICommentInspector.qml"
    applicationCommentInspector_.visible = true
}

function unloadCommentInspector() {
    inactiveUIOverlay_.visible = false
    applicationCommentInspector_.visible = false
    applicationCommentInspector_.source = ""
}

// A picker is created on its first load and kept; a second load changes
// nothing, not even the loader's visibility.
function loadPicker(loader, component) {
    if (loader.status === Loader.Ready)
        return
    loader.sourceComponent = component
    loader.visible = true
}

function unloadPicker(loader) {
    loader.visible = false
    loader.sourceComponent = undefined
}

// The window's three dialogs, made once from their own document.
function makeDialogs(window, loader, ratingReportsItsButtons) {
    makeDialogsFrom("MainWindowDialogs.qml", window, loader,
                    { mainWindow: window, ratingReportsItsButtons: ratingReportsItsButtons })
}

// The three dialogs drawn inside a touch window, in the loader that fills it.
function makeInplaceDialogs(window, loader) {
    makeDialogsFrom("MainWindowInplaceDialogs.qml", window, loader, { mainWindow: window })
}

function makeDialogsFrom(document, window, loader, properties) {
    if (window.messageDialog_)
        return
    DocumentTrace.write("makeDialogs " + document)
    loader.setSource(Qt.resolvedUrl(document), properties)
    var dialogs = loader.item
    window.messageDialog_ = dialogs.messageDialog
    window.textInputDialog_ = dialogs.textInputDialog
    window.ratingInputDialog_ = dialogs.ratingInputDialog
}

// A windowed dialog opens centred on the main window it names, wherever
// that stands; the window system would put it at the screen's corner. Set
// once as it opens (its position and size share one change signal), when
// its window exists: a window not yet shown keeps its first place.
function centreOnHost(dialog) {
    var host = dialog.hostWindow
    if (!host)
        return
    dialog.x = host.x + Math.round((host.width - dialog.width) / 2)
    dialog.y = host.y + Math.round((host.height - dialog.height) / 2)
}

function showDialog(tag, dialog, helpButton, cancelButton, okButton) {
    DocumentTrace.write([tag + " show " + dialog.objectName, helpButton, cancelButton, okButton].join(" "))
    dialog.infoButtonLabel = helpButton
    dialog.cancelButtonLabel = cancelButton
    dialog.confirmButtonLabel = okButton
    dialog.open()
    centreOnHost(dialog)
}

function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
    messageDialog_.title = windowTitle
    messageDialog_.text = text
    messageDialog_.informativeText = informativeText
    messageDialog_.detailedText = detailedText
}

function prepInputDialog(windowTitle, text, informativeText, detailedText, value) {
    textInputDialog_.title = windowTitle
    textInputDialog_.text = text
    textInputDialog_.informativeText = informativeText
    textInputDialog_.detailedText = detailedText
    textInputDialog_.inputValue = value
}

// The reply always starts empty.
function prepRatingInputDialog(windowTitle, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                               replyText, detailedText, reviewText, initialRating) {
    ratingInputDialog_.title = windowTitle
    ratingInputDialog_.text = text
    ratingInputDialog_.informativeTextForLocalReview = informativeTextForLocalReview
    ratingInputDialog_.informativeTextForAppStoreReview = informativeTextForAppStoreReview
    ratingInputDialog_.replyText = replyText
    ratingInputDialog_.replyValue = ""
    ratingInputDialog_.detailedText = detailedText
    ratingInputDialog_.reviewText = reviewText
    ratingInputDialog_.initialRating = initialRating
}

// The dialog helper clears its handler property at the first report, so a
// press that raises two signals reaches it once.
function reportTo(handler, slot) {
    if (handler)
        handler[slot]()
}

// The panel is gone before the helper leaves its wait.
function closeAndReport(dialog, handler, slot) {
    dialog.close()
    reportTo(handler, slot)
}

function closeRatingDialogAndReport(tag, slot) {
    DocumentTrace.write(tag + " rating dialog " + slot)
    ratingInputDialog_.close()
    reportRating(slot)
}

function reportRating(slot) {
    if (!messageRatingInputHandler) {
        DocumentTrace.write("NO messageRatingInputHandler - ABORTING")
        return
    }
    messageRatingInputHandler[slot]()
}
