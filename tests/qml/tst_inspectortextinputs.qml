import QtQuick 2.10
import QtTest 1.2

// The inspectors' one-line field and the settings inspectors' title line
// with its flag: what an edit reports, with the flags and the preview
// after it, traces that keep a password out, the flag, the size, and
// hostile texts shown back exactly.
DocumentTestCase {
    id: testCase
    name: "InspectorTextInputs"
    width: 500
    height: 400

    property var inlineComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtInspectorInlineTextInput.qml")
    property var titleComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtInspectorProjectTitleInput.qml")

    // Takes the focus away, as a click on another control would.
    Rectangle {
        id: elsewhere
        y: 300
        width: 10
        height: 10
    }

    // Lies under the field: a press the field does not take reaches it.
    MouseArea {
        id: below
        property int presses: 0
        width: 400
        height: 60
        onPressed: ++presses
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // The field as a row holds it, with its stored value; the host stores
    // what the field reports and hands it back.
    function makeInline(stored, extra) {
        compare(inlineComponent.status, Component.Ready, inlineComponent.errorString())
        var properties = { width: 400, height: 30, pixelScaleFactor: 1, text: stored, defaultText: stored }
        for (var key in extra || {})
            properties[key] = extra[key]
        var input = createItem(inlineComponent, properties)
        verify(waitForRendering(input))
        input.isModified = false
        return input
    }

    function reports(control) {
        return createTemporaryObject(spyComponent, testCase, { target: control, signalName: "titleUpdated" })
    }

    function texts(spy) {
        var result = []
        for (var i = 0; i < spy.count; ++i)
            result.push(spy.signalArguments[i][0])
        return result
    }

    function type(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function clickIn(control) {
        var preview = part(control, "textPreview")
        mouseClick(preview, 5, preview.height / 2)
    }

    function flags(control) {
        return [control.isEditing, control.isSelected, control.isModified]
    }

    function test_inlineSequences_data() {
        return [
            { tag: "typed, Return", stored: "", steps: function(f) { clickIn(f); type("a@b.c"); keyClick(Qt.Key_Return) },
              reported: ["a@b.c"], preview: "a@b.c" },
            { tag: "in and out", stored: "x@y.z", steps: function(f) { clickIn(f); elsewhere.forceActiveFocus() },
              reported: [], preview: "x@y.z" },
            { tag: "host's new value, in and out", stored: "x@y.z",
              steps: function(f) { f.text = "new@v.w"; f.defaultText = "new@v.w"; clickIn(f); elsewhere.forceActiveFocus() },
              reported: [], preview: "new@v.w" },
            { tag: "typed, Escape", stored: "x@y.z",
              steps: function(f) { clickIn(f); type("q@r.s"); keyClick(Qt.Key_Escape) }, reported: [], preview: "x@y.z" },
            { tag: "Escape alone", stored: "x@y.z", steps: function(f) { clickIn(f); keyClick(Qt.Key_Escape) },
              reported: [], preview: "x@y.z" },
            { tag: "typed, focus taken", stored: "",
              steps: function(f) { clickIn(f); type("m@n.o"); elsewhere.forceActiveFocus() },
              reported: ["m@n.o"], preview: "m@n.o" },
            { tag: "typed, deactivateEdit", stored: "",
              steps: function(f) { clickIn(f); type("d@e.f"); f.deactivateEdit() }, reported: ["d@e.f"], preview: "d@e.f" },
            { tag: "deactivateEdit while idle", stored: "x@y.z", steps: function(f) { f.deactivateEdit() },
              reported: [], preview: "x@y.z" },
            { tag: "keypad Enter on windows", stored: "", platform: "windows",
              steps: function(f) { clickIn(f); type("k"); keyClick(Qt.Key_Enter, Qt.KeypadModifier) },
              reported: [], preview: "", editing: true }
        ]
    }

    function test_inlineSequences(data) {
        qmlTestHarness.usePlatform(data.platform || "windows")
        var field = makeInline(data.stored)
        var spy = reports(field)
        data.steps(field)
        compare(texts(spy), data.reported)
        if (data.editing) {
            compare([field.isEditing, field.isSelected], [true, true], "the edit goes on")
            return
        }
        compare(flags(field), [false, false, false])
        compare(part(field, "textPreview").text, data.preview)
    }

    function test_inlineReadOnly() {
        var field = makeInline("x@y.z", { isEditable: false })
        compareColor(part(field, "textPreview").color, "#444444")
        compareColor(part(field, "textFieldBorderRect").border.color, "transparent")
        below.presses = 0
        clickIn(field)
        compare([below.presses, field.isEditing], [1, false])
        field.startEdit()
        field.activateControl(true)
        compare(field.isEditing, false)
    }

    // Focus, Escape and Return on a password row trace no line with it;
    // a plain row traces its stored value as it gains the focus.
    function test_passwordsStayOutOfTheTrace_data() {
        return [
            { tag: "password", echo: TextInput.Password, shows: false },
            { tag: "normal echo", echo: TextInput.Normal, shows: true }
        ]
    }

    function test_passwordsStayOutOfTheTrace(data) {
        var field = makeInline("s3cret-pw", { echoMode: data.echo })
        qmlTestHarness.traceDocuments(true)
        clickIn(field)
        type("x")
        keyClick(Qt.Key_Escape)
        clickIn(field)
        keyClick(Qt.Key_Return)
        var lines = qmlTestHarness.traceLines()
        verify(lines.indexOf("MapExtInspectorInlineTextInput endEdit(success) false") >= 0)
        var carrying = lines.filter(function(line) { return line.indexOf("s3cret-pw") >= 0 })
        if (data.shows)
            verify(carrying.indexOf("MapExtInspectorInlineTextInput Focus Received with s3cret-pw") >= 0,
                   carrying.join("; "))
        else
            compare(carrying, [])
    }

    function makeTitle(title, extra) {
        compare(titleComponent.status, Component.Ready, titleComponent.errorString())
        var properties = { width: 400, pixelScaleFactor: 1, isEditable: true }
        for (var key in extra || {})
            properties[key] = extra[key]
        var line = createItem(titleComponent, properties)
        line.itemTitle = title
        line.defaultText = title
        line.isModified = false
        verify(waitForRendering(line))
        return line
    }

    function titleClick(line) {
        mouseClick(part(line, "itemTitleInputActivationArea"), 5, 20)
    }

    function test_titleSequences_data() {
        return [
            { tag: "typed, Return", steps: function(l) { titleClick(l); type("Garden"); keyClick(Qt.Key_Return) },
              reported: ["Garden"], title: "Garden" },
            { tag: "host's title, Return", steps: function(l) { l.itemTitle = "Renamed"; titleClick(l); keyClick(Qt.Key_Return) },
              reported: ["Renamed"], title: "Renamed" },
            { tag: "typed, Escape", steps: function(l) { titleClick(l); type("Shed"); keyClick(Qt.Key_Escape) },
              reported: ["House"], title: "House" },
            { tag: "emptied, Return", steps: function(l) { titleClick(l); keyClick(Qt.Key_Delete); keyClick(Qt.Key_Return) },
              reported: [""], title: "" },
            { tag: "endEdit while idle", steps: function(l) { l.endEdit(true); l.endEdit(false) }, reported: [],
              title: "House" }
        ]
    }

    function test_titleSequences(data) {
        var line = makeTitle("House")
        var spy = reports(line)
        data.steps(line)
        compare(texts(spy), data.reported)
        compare([line.itemTitle, line.isEditing, line.isSelected], [data.title, false, false])
        if (data.reported.length === 1 && data.tag !== "typed, Escape")
            compare(line.defaultText, data.reported[0])
    }

    // A flag click reports the new state at once and leaves an edit going.
    function test_titleFlag() {
        var line = makeTitle("House")
        var flagged = createTemporaryObject(spyComponent, testCase, { target: line, signalName: "setFlagged" })
        titleClick(line)
        type("s")
        var image = part(line, "itemFlaggedImage")
        compare([image.width, image.height, image.mapToItem(line, 0, 0).y], [22, 32, -1])
        compare(image.mapToItem(line, 0, 0).x + image.width, line.width - 7)
        mouseClick(image)
        mouseClick(image)
        compare([flagged.count, flagged.signalArguments[0][0], flagged.signalArguments[1][0]], [2, true, false])
        verify(String(image.source).indexOf("PreviewFlagNewOff32px.png") >= 0, image.source)
        line.itemIsFlagged = true
        verify(String(image.source).indexOf("PreviewFlagNewOn32px.png") >= 0, image.source)
        compare([line.isEditing, part(line, "textField").activeFocus], [true, true])
    }

    function test_titleSizeAndScale() {
        var small = makeTitle("House", { font: Qt.font({ pixelSize: 12 }) })
        var large = makeTitle("House", { font: Qt.font({ pixelSize: 30 }) })
        verify(large.height > small.height, small.height + " " + large.height)
        compare(small.height, part(small, "itemTitleInput").effectiveHeight + 25)
        var scaled = makeTitle("House", { pixelScaleFactor: 1.1 })
        verify(String(part(scaled, "itemFlaggedImage").source).indexOf("@2x.png") >= 0)
        compare(small.hidpi, "")
    }

    function test_titleReadOnlyFlags() {
        var line = makeTitle("House", { isEditable: false })
        line.startEdit()
        compare([line.isEditing, line.isSelected, part(line, "itemTitleInput").isActive], [true, true, false])
        line.endEdit(true)
        compare([line.isEditing, line.isSelected], [false, false])
    }

    // Texts that mean something elsewhere come back exactly.
    function test_hostileTexts_data() {
        var longText = ""
        while (longText.length < 10000)
            longText += "abcdefghij"
        return [
            { tag: "apostrophe", text: "o'brien@x.org" },
            { tag: "sql", text: "'); drop table aicontexts; --" },
            { tag: "wildcards", text: "50%_x" },
            { tag: "markup", text: "<b>x</b>" },
            { tag: "right-to-left override", text: "abc\u202Edef" },
            { tag: "10,000 characters", text: longText }
        ]
    }

    function test_hostileTexts(data) {
        var field = makeInline("")
        var spy = reports(field)
        clickIn(field)
        field.pasteText(data.text)
        keyClick(Qt.Key_Return)
        compare(texts(spy), [data.text])
        field.text = data.text
        field.defaultText = data.text
        compare(part(field, "textPreview").text, data.text)
        compare(part(field, "textPreview").textFormat, Text.PlainText)
    }
}
