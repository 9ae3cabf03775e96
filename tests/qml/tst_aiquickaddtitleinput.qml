import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI"

// The quick-add window's title field: its placeholder state takes no
// keys; a click edits, Return or Enter announce the title as typed, also
// an empty one, and Escape or the "X" only clear it. Keys the field leaves
// go on to its host.
DocumentTestCase {
    id: testCase
    name: "AIQuickAddTitleInput"
    width: 500
    height: 60

    property int hostEscapes: 0

    Component {
        id: hostComponent
        Item {
            width: 484
            height: 40
            focus: true
            Keys.onEscapePressed: testCase.hostEscapes += 1
            property alias input: input
            AIQuickAddTitleInput {
                id: input
                anchors.fill: parent
                focus: true
                textColor: "black"
            }
        }
    }
    Component {
        id: spyComponent
        SignalSpy { signalName: "addTask" }
    }

    function makeInput() {
        var host = createRendered(hostComponent)
        host.forceActiveFocus()
        hostEscapes = 0
        var spy = createTemporaryObject(spyComponent, testCase, { target: host.input })
        return { host: host, input: host.input, spy: spy }
    }

    function clickBox(input) {
        var box = part(input, "titleInputBox")
        mouseClick(box, 40, box.height / 2)
    }

    function test_theTwoStates() {
        var t = makeInput()
        compare([shows(t.input, "titleInputPlaceholder"), shows(t.input, "addInput_"), shows(t.input, "clearAction_")],
                [true, false, false])
        compare(part(t.input, "addInput_").enabled, false)
        compare(part(t.input, "titleInputPlaceholder").text, "Click to add task")

        clickBox(t.input)
        compare(t.input.showPlaceholder, false)
        compare([shows(t.input, "titleInputPlaceholder"), shows(t.input, "addInput_"), shows(t.input, "clearAction_")],
                [false, true, true])
        verify(part(t.input, "addInput_").activeFocus)
        clickBox(t.input)
        compare(t.input.showPlaceholder, false, "a second click on the box changes nothing")
    }

    // Keys pressed before the first click: nothing typed, nothing announced.
    function test_keysBeforeTheFirstClickDoNothing_data() {
        return [
            { tag: "letters", key: Qt.Key_A, text: "a", escapes: 0 },
            { tag: "Return", key: Qt.Key_Return, text: "\r", escapes: 0 },
            { tag: "Enter", key: Qt.Key_Enter, text: "\r", escapes: 0 },
            { tag: "Escape goes to the host", key: Qt.Key_Escape, text: "", escapes: 1 }
        ]
    }

    function test_keysBeforeTheFirstClickDoNothing(data) {
        var t = makeInput()
        qmlTestHarness.pressKey(t.host, data.key, 0, data.text)
        compare(t.input.text, "")
        compare(t.spy.count, 0)
        compare(t.input.showPlaceholder, true)
        compare(hostEscapes, data.escapes)
    }

    function test_returnAndEnterAnnounceTheTitleAsTyped_data() {
        return [
            { tag: "Return", key: Qt.Key_Return, typed: " milk " },
            { tag: "Enter", key: Qt.Key_Enter, typed: "bread" },
            { tag: "empty", key: Qt.Key_Return, typed: "" }
        ]
    }

    function test_returnAndEnterAnnounceTheTitleAsTyped(data) {
        var t = makeInput()
        clickBox(t.input)
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed[i])
        keyClick(data.key)
        compare(t.spy.count, 1)
        compare(t.input.text, data.typed, "the field keeps what was announced")
        compare(t.input.showPlaceholder, false)
    }

    // Escape in the field clears it and is not the host's; the next Escape is.
    function test_escapeAndTheCrossOnlyClear_data() {
        return [ { tag: "Escape", cross: false }, { tag: "X", cross: true } ]
    }

    function test_escapeAndTheCrossOnlyClear(data) {
        var t = makeInput()
        clickBox(t.input)
        keyClick("a")
        if (data.cross)
            mouseClick(part(t.input, "clearAction_"))
        else
            keyClick(Qt.Key_Escape)
        compare(t.input.text, "")
        compare(t.input.showPlaceholder, true)
        compare(t.spy.count, 0)
        compare(hostEscapes, 0)
        keyClick(Qt.Key_Escape)
        compare(hostEscapes, 1, "the hidden input takes no Escape")
    }

    // The host's clear keeps the field editing, empty; a text set while the
    // placeholder shows stays hidden.
    function test_aWrittenTextChangesOnlyTheText() {
        var t = makeInput()
        clickBox(t.input)
        keyClick("a")
        t.input.text = ""
        compare([t.input.showPlaceholder, part(t.input, "addInput_").activeFocus], [false, true])
        t.input.clearTask()
        t.input.text = "set"
        compare([t.input.showPlaceholder, shows(t.input, "addInput_")], [true, false])
    }

    function test_aTitleTakesAName() {
        var t = makeInput()
        compare(part(t.input, "addInput_").maximumLength, kdMostNameCharacters)
    }

    function test_lookFollowsTheScaleAndTheTextColour_data() {
        return [
            { tag: "scale 1", scale: 1, pixels: 12, box: 32, inset: 8, cross: 24 },
            { tag: "scale 2", scale: 2, pixels: 24, box: 64, inset: 16, cross: 48 }
        ]
    }

    function test_lookFollowsTheScaleAndTheTextColour(data) {
        var t = makeInput()
        t.input.pixelScaleFactor = data.scale
        clickBox(t.input)
        compare(t.input.baseFont.pixelSize, data.pixels)
        var box = part(t.input, "titleInputBox")
        compare([box.height, box.border.width], [data.box, 1])
        compare(part(t.input, "addInput_").x, data.inset)
        compare(part(t.input, "clearAction_").width, data.cross)
        compareColor(t.input.placeholderColor, Qt.rgba(0, 0, 0, 136 / 255))
        compareColor(t.input.borderColor, Qt.rgba(0, 0, 0, 64 / 255))
        compareColor(t.input.boxFillColor, Qt.rgba(0, 0, 0, 20 / 255))
    }
}
