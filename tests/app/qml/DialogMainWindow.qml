import QtQuick 2.10

// A recording main window that offers the three dialogs of the real one:
// it keeps what it was asked to show, and a test presses a button with
// press(), which reports to the waiting helper as the real window does.
RecordingMainWindow {
    id: dialogWindow

    property var messageDialogHandler
    property var messageInputHandler
    property var messageRatingInputHandler
    property var shown: ({})
    property string inputValue
    property int currentRating: 0
    property string reviewValue
    property string replyValue
    property bool forkRateOnAppStore: false

    function record(name, values) {
        calls = calls.concat([name])
        var copy = shown
        copy[name] = values
        shown = copy
    }

    function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
        record("prepMessageDialog", [windowTitle, text, informativeText, detailedText])
    }
    function showMessageDialogWithButtons(helpButton, cancelButton, okButton) {
        record("showMessageDialogWithButtons", [helpButton, cancelButton, okButton])
    }
    function prepInputDialog(windowTitle, text, informativeText, detailedText, value) {
        record("prepInputDialog", [windowTitle, text, informativeText, detailedText, value])
        inputValue = value
    }
    function showInputDialogWithButtons(helpButton, cancelButton, okButton) {
        record("showInputDialogWithButtons", [helpButton, cancelButton, okButton])
    }
    function inputGetLastValue() {
        return inputValue
    }
    function prepRatingInputDialog(windowTitle, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                                   replyText, detailedText, reviewText, initialRating) {
        record("prepRatingInputDialog", [windowTitle, text, informativeTextForLocalReview,
                                         informativeTextForAppStoreReview, replyText, detailedText, reviewText,
                                         initialRating])
        currentRating = initialRating
        reviewValue = reviewText
    }
    function showRatingInputDialogWithDefaultButtons() {
        record("showRatingInputDialogWithDefaultButtons", [])
    }
    function ratingInputGetLastRatingValue() {
        return currentRating
    }
    function ratingInputGetLastReviewValue() {
        return reviewValue
    }
    function ratingInputGetLastReplyValue() {
        return replyValue
    }
    function ratingInputGetLastRateOnAppStoreValue() {
        return forkRateOnAppStore
    }

    // As the real window: a report goes only to a handler that is set.
    function press(handlerName, slot) {
        var handler = dialogWindow[handlerName]
        if (handler)
            handler[slot]()
    }
}
