import QtQuick 2.10
import QtTest 1.2

// The answers of the three windowed dialogs in the desktop main window:
// every click and key of their action tables reaches the waiting helper
// once, though the dialog's own handler and the window's both answer;
// the keys answer with every button hidden.
DocumentTestCase {
    id: testCase
    name: "WindowedDialogAnswers"

    Component {
        id: helperComponent
        RecordingDialogHelper {}
    }

    readonly property var kinds: ({
        message: { dialog: "messageDialog_", handler: "messageDialogHandler", prep: "prepMessageDialog",
                   show: "showMessageDialogWithButtons", prefix: "dialog" },
        input: { dialog: "textInputDialog_", handler: "messageInputHandler", prep: "prepInputDialog",
                 show: "showInputDialogWithButtons", prefix: "input" },
        rating: { dialog: "ratingInputDialog_", handler: "messageRatingInputHandler", prep: "prepRatingInputDialog",
                  show: "showRatingInputDialogWithButtons", prefix: "ratingInput" }
    })

    function createWindow() {
        var component = Qt.createComponent("qrc:/QMLUI/mainWindows.qml")
        compare(component.status, Component.Ready, component.errorString())
        var window = createTemporaryObject(component, null, { width: 800, height: 600 })
        window.visible = true
        verify(waitForRendering(window.contentItem))
        return window
    }

    // The window fills and opens the dialog of the kind, as the helper has
    // it do, with a recording helper waiting.
    function ask(window, kind, labels) {
        var helper = createTemporaryObject(helperComponent, null, { window: window, handlerProperty: kind.handler })
        window[kind.handler] = helper
        if (kind.prep === "prepRatingInputDialog")
            window[kind.prep]("Rate", "Rate 4.9", "Review", "", "Reply", "", "Store", 5)
        else if (kind.prep === "prepInputDialog")
            window[kind.prep]("Rename", "New name", "Information", "", "Groceries")
        else
            window[kind.prep]("Empty Trash", "Empty the trash?", "It cannot be undone.", "")
        window[kind.show](labels[0], labels[1], labels[2])
        var dialog = part(window, kind.dialog)
        compare(dialog.visible, true)
        verify(waitForRendering(dialog.contentItem))
        helper.dialog = dialog
        return { helper: helper, dialog: dialog }
    }

    function key(dialog, code) {
        qmlTestHarness.pressKey(dialog.contentItem, code, Qt.NoModifier, code === Qt.Key_Return ? "\r" : "")
    }

    function test_everyActionReachesTheHelperOnce_data() {
        var actions = [
            { action: "confirm button", click: "confirmButton", answer: "ConfirmButtonClicked" },
            { action: "Return", key: Qt.Key_Return, answer: "ConfirmButtonClicked" },
            { action: "Enter", key: Qt.Key_Enter, answer: "ConfirmButtonClicked" },
            { action: "cancel button", click: "cancelButton", answer: "CancelButtonClicked" },
            { action: "Escape", key: Qt.Key_Escape, answer: "CancelButtonClicked" },
            { action: "Back", key: Qt.Key_Back, answer: "CancelButtonClicked" },
            { action: "info button", click: "infoButton", answer: "InfoButtonClicked" }
        ]
        var rows = []
        for (var name in kinds) {
            actions.forEach(function(row) {
                rows.push(Object.assign({ tag: name + ", " + row.action, kind: kinds[name], name: name }, row))
            })
        }
        return rows
    }

    function test_everyActionReachesTheHelperOnce(data) {
        var window = createWindow()
        var asked = ask(window, data.kind, ["Info", "Cancel", "OK"])
        // The rating dialog keeps Return for its review's line breaks.
        if (data.name === "rating" && data.key !== undefined)
            part(asked.dialog.contentItem, "dialogReplyInput").forceActiveFocus()
        if (data.click)
            mouseClick(part(asked.dialog.contentItem, data.click))
        else
            key(asked.dialog, data.key)
        compare(asked.helper.calls, [data.kind.prefix + data.answer])
        compare(window[data.kind.handler], null)
        compare(asked.dialog.visible, false)
    }

    function test_keysAnswerWithEveryButtonHidden_data() {
        var rows = []
        for (var name in kinds) {
            rows.push({ tag: name + ", Return", kind: kinds[name], name: name, key: Qt.Key_Return,
                        answer: "ConfirmButtonClicked" })
            rows.push({ tag: name + ", Escape", kind: kinds[name], name: name, key: Qt.Key_Escape,
                        answer: "CancelButtonClicked" })
        }
        return rows
    }

    function test_keysAnswerWithEveryButtonHidden(data) {
        var window = createWindow()
        var asked = ask(window, data.kind, ["", "", ""])
        var names = ["infoButton", "cancelButton", "confirmButton"]
        names.forEach(function(name) {
            compare(part(asked.dialog.contentItem, name).visible, false, name)
        })
        if (data.name === "rating")
            part(asked.dialog.contentItem, "dialogReplyInput").forceActiveFocus()
        key(asked.dialog, data.key)
        compare(asked.helper.calls, [data.kind.prefix + data.answer])
    }

    // The field has the keyboard on showing, its value unselected; Return
    // there confirms once, whatever the field holds.
    function test_returnInTheTextFieldConfirmsOnce_data() {
        return [{ tag: "a name", value: "Groceries" }, { tag: "empty", value: "" }]
    }

    function test_returnInTheTextFieldConfirmsOnce(data) {
        var window = createWindow()
        var asked = ask(window, kinds.input, ["", "Cancel", "Rename"])
        var field = part(asked.dialog.contentItem, "dialogInput")
        compare(field.activeFocus, true)
        compare(field.selectedText, "")
        asked.dialog.inputValue = data.value
        key(asked.dialog, Qt.Key_Return)
        compare(asked.helper.calls, ["inputConfirmButtonClicked"])
        compare(window.inputGetLastValue(), data.value)
    }

    function test_afterInfoTheTypedTextStays() {
        var window = createWindow()
        var asked = ask(window, kinds.input, ["Help", "Cancel", "Rename"])
        var field = part(asked.dialog.contentItem, "dialogInput")
        field.selectAll()
        qmlTestHarness.pressKey(field, Qt.Key_H, Qt.NoModifier, "h")
        qmlTestHarness.pressKey(field, Qt.Key_O, Qt.NoModifier, "o")
        qmlTestHarness.pressKey(field, Qt.Key_P, Qt.NoModifier, "p")
        mouseClick(part(asked.dialog.contentItem, "infoButton"))
        compare(asked.helper.calls, ["inputInfoButtonClicked"])
        compare(window.inputGetLastValue(), "hop")
    }

    // Return in the review starts a new line and answers nothing.
    function test_returnInTheReviewAddsALine() {
        var window = createWindow()
        var asked = ask(window, kinds.rating, ["", "Cancel", "Rate"])
        var review = part(asked.dialog.contentItem, "dialogReviewInput")
        compare(review.activeFocus, true)
        qmlTestHarness.pressKey(review, Qt.Key_A, Qt.NoModifier, "a")
        key(asked.dialog, Qt.Key_Return)
        qmlTestHarness.pressKey(review, Qt.Key_B, Qt.NoModifier, "b")
        compare(asked.helper.calls, [])
        compare(asked.dialog.visible, true)
        compare(window.ratingInputGetLastReviewValue(), "a\nb")
        key(asked.dialog, Qt.Key_Escape)
        compare(asked.helper.calls, ["ratingInputCancelButtonClicked"])
    }
}
