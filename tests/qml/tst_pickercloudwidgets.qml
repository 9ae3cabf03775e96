import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map/Widgets"

// The cloud pop-overs' three widgets: the input field's placeholder, keys
// and password text; the action button's busy squares and clicks; the
// two-segment switch's geometry, looks and clicks.
DocumentTestCase {
    id: testCase
    name: "PickerCloudWidgets"
    width: 400
    height: 200

    // The button takes its corners from the document that makes it.
    property int buttonRadius: 0

    property var fieldComponent: Qt.createComponent("qrc:/QMLUI/Map/Widgets/PickerCloudInputField.qml")
    property var buttonComponent: Qt.createComponent("qrc:/QMLUI/Map/Widgets/PickerCloudButton.qml")
    property var switchComponent: Qt.createComponent("qrc:/QMLUI/Map/Widgets/PickerCloudSegmentedButton.qml")

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    Component {
        id: hostComponent
        Item {
            property alias button: hostedButton
            width: 400
            height: 200
            PickerCloudButton { id: hostedButton }
        }
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(signalSpyComponent, testCase, { target: target, signalName: signalName })
    }

    function cleanup() {
        buttonRadius = 0
        QtHandler.setPickerButtonRadius(0)
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
    }

    function createField(properties) {
        compare(fieldComponent.status, Component.Ready, fieldComponent.errorString())
        var values = { width: 300, height: 42, objectName: "inputEmailTextField", placeholder: "email address" }
        for (var key in properties || {})
            values[key] = properties[key]
        return createRendered(fieldComponent, values)
    }

    // ---------------------------------------------------------------- field

    function placeholderOf(field) {
        return part(field, "inputPlaceholder").visible
    }

    function inputOf(field) {
        return part(field, "inputField")
    }

    // Each step changes the text or the focus; the placeholder follows
    // the three rules only.
    function test_placeholderFollowsTextAndFocus_data() {
        function focusIn(field) { mouseClick(inputOf(field)) }
        function focusOut(field) { part(testCase, "otherItem_").forceActiveFocus() }
        function type(key) { return function(field) { keyClick(key) } }
        function erase(field) { keyClick(Qt.Key_Backspace) }
        function set(text) { return function(field) { field.text = text } }
        function setFocus(field) { field.setFocus() }
        return [
            { tag: "focus in while empty", steps: [focusIn], shown: [false] },
            { tag: "focus out while empty", steps: [focusIn, focusOut], shown: [false, true] },
            { tag: "first and last character", steps: [focusIn, type("a"), erase], shown: [false, false, true] },
            { tag: "focus out with text", steps: [focusIn, type("a"), focusOut], shown: [false, false, false] },
            { tag: "text from outside", steps: [set("me@example.org"), set(""), set("")], shown: [false, true, true] },
            { tag: "text from outside while focused", steps: [focusIn, set("x"), set("")], shown: [false, false, true] },
            { tag: "setFocus while focused", steps: [focusIn, type("a"), erase, setFocus],
              shown: [false, false, true, false] },
            { tag: "setFocus while not focused", steps: [setFocus], shown: [false] }
        ]
    }

    function test_placeholderFollowsTextAndFocus(data) {
        var field = createField()
        compare(placeholderOf(field), true, "shown at start")
        data.steps.forEach(function(step, i) {
            step(field)
            compare(placeholderOf(field), data.shown[i], "after step " + i)
        })
    }

    Item {
        id: otherItem_
        objectName: "otherItem_"
        width: 1
        height: 1
    }

    // Tab, Shift+Tab, Return and keypad Enter each emit their own signal
    // once, enter no text and move no focus.
    function test_theFourKeysOnlyReport_data() {
        return [
            { tag: "Tab", key: Qt.Key_Tab, modifiers: Qt.NoModifier, signal: "tabPressed" },
            { tag: "Backtab", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier, signal: "backtabPressed" },
            { tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier, signal: "returnPressed" },
            { tag: "Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, signal: "returnPressed" }
        ]
    }

    function test_theFourKeysOnlyReport(data) {
        var field = createField()
        var spies = ["tabPressed", "backtabPressed", "returnPressed"].map(function(name) {
            return { name: name, spy: spyOn(field, name) }
        })
        field.setFocus()
        keyClick("a")
        keyClick(data.key, data.modifiers)
        spies.forEach(function(entry) {
            compare(entry.spy.count, entry.name === data.signal ? 1 : 0, entry.name)
        })
        verify(inputOf(field).activeFocus, "the focus stays")
        compare(field.text, "a")
    }

    // A password field keeps what was typed and shows one star a character.
    function test_passwordTextIsAsTyped() {
        var field = createField({ passwordInput: true })
        field.setFocus()
        ;["p", "w", " ", "9"].forEach(function(key) { keyClick(key) })
        compare(field.text, "pw 9")
        compare(inputOf(field).displayText, "****")
        field.passwordInput = false
        compare(inputOf(field).displayText, "pw 9")
    }

    // The focus trace names the field, never what it holds.
    function test_theFocusTraceNamesNoText() {
        var field = createField({ passwordInput: true, text: "secret-61" })
        qmlTestHarness.traceDocuments(true)
        field.setFocus()
        field.selectAll()
        compare(inputOf(field).selectedText, "secret-61")
        part(testCase, "otherItem_").forceActiveFocus()
        var lines = qmlTestHarness.traceLines().filter(function(line) { return line.indexOf("inputEmailTextField") >= 0 })
        compare(lines.length, 2)
        qmlTestHarness.traceLines().forEach(function(line) { verify(line.indexOf("secret-61") < 0, line) })
    }

    // The icon cell is a square as high as the field; the text starts
    // 8 × scale after it, or 8 × scale from the edge without an icon.
    function test_iconCellAndTextArea_data() {
        return [
            { tag: "no icon, S 1", scale: 1, icon: "", cell: false, left: 8 },
            { tag: "icon, S 1", scale: 1, icon: "qrc:/Elements/png/mail.png", cell: true, left: 50 },
            { tag: "icon, S 2", scale: 2, icon: "qrc:/Elements/png/mail@2x.png", cell: true, left: 100 }
        ]
    }

    function test_iconCellAndTextArea(data) {
        var field = createField({ pixelScaleFactor: data.scale, height: 42 * data.scale, iconSource21px: data.icon })
        var area = part(field, "inputFieldTextArea")
        compare([area.x, area.width], [data.left, field.width - data.left - 8 * data.scale])
        if (data.cell)
            compare(part(field, "inputField").parent.parent.children[0].width, 42 * data.scale)
    }

    function test_hidpiTag_data() {
        return [{ tag: "1.0", scale: 1.0, hidpi: "" }, { tag: "1.1", scale: 1.1, hidpi: "@2x" },
                { tag: "1.25", scale: 1.25, hidpi: "@2x" }, { tag: "2.0", scale: 2.0, hidpi: "@2x" }]
    }

    function test_hidpiTag(data) {
        compare(createField({ pixelScaleFactor: data.scale }).hidpi, data.hidpi)
    }

    // --------------------------------------------------------------- button

    function createButton(properties) {
        compare(buttonComponent.status, Component.Ready, buttonComponent.errorString())
        return createRendered(buttonComponent, properties)
    }

    function squares(button) {
        return [1, 2, 3, 4].map(function(n) { return part(button, "progressField" + n).opacity })
    }

    // Only the numbers 1 to 4 set a pattern; anything else leaves the last.
    function test_activateSegment_data() {
        return [
            { tag: "1", seg: 1, squares: [1, 0.7, 0.4, 0.1] },
            { tag: "2", seg: 2, squares: [0.1, 1, 0.7, 0.4] },
            { tag: "3", seg: 3, squares: [0.4, 0.1, 1, 0.7] },
            { tag: "4", seg: 4, squares: [0.7, 0.4, 0.1, 1] },
            { tag: "0", seg: 0, squares: [0.4, 0.1, 1, 0.7] },
            { tag: "5", seg: 5, squares: [0.4, 0.1, 1, 0.7] },
            { tag: "text 1", seg: "1", squares: [0.4, 0.1, 1, 0.7] }
        ]
    }

    function test_activateSegment(data) {
        var button = createButton()
        var indicator = part(button, "progressIndicatorForInput")
        compare(squares(button), [1, 0.7, 0.4, 0.1], "the first pattern at creation")
        indicator.activateSegment(3)
        indicator.activateSegment(data.seg)
        squares(button).forEach(function(opacity, i) { fuzzyCompare(opacity, data.squares[i], 0.001, "square " + i) })
    }

    // The squares turn only while they show, also through the host; the
    // turn goes on from where it stopped.
    function test_theTurnFollowsVisibility() {
        var host = createRendered(hostComponent)
        var button = host.button
        var indicator = part(button, "progressIndicatorForInput")
        var timer = part(button, "rotationTimer")
        compare(timer.running, false)
        button.showProgressIndicator = true
        compare([timer.running, button.opacity], [true, 0.7])
        timer.triggered()
        timer.triggered()
        compare(indicator.activeSegment, 3)
        host.visible = false
        compare(timer.running, false, "hidden with its host")
        host.visible = true
        compare(timer.running, true, "shown again")
        compare(indicator.activeSegment, 3)
        timer.triggered()
        timer.triggered()
        compare(indicator.activeSegment, 1, "after 4 comes 1")
        button.showProgressIndicator = false
        compare([timer.running, button.opacity], [false, 1])
    }

    // Busy or not, a click reports; a release leaves the rest colour.
    function test_clicksAndColours() {
        var button = createButton({ width: 200, height: 40 })
        var triggered = spyOn(button, "triggered")
        mouseMove(button, 100, 20)
        compareColor(button.color, "#619bd6")
        mousePress(button, 100, 20)
        compareColor(button.color, "#4b84bf")
        mouseRelease(button, 100, 20)
        compareColor(button.color, "#5291d2")
        button.showProgressIndicator = true
        mouseClick(button, 100, 20, Qt.LeftButton, Qt.NoModifier, 500)
        compare(triggered.count, 2)
        mouseMove(testCase, 399, 199)
        compareColor(button.color, "#5291d2")
    }

    // Sizes follow the scale; the corners are the host's.
    function test_sizesAndCorners() {
        buttonRadius = 3
        var button = createButton({ pixelScaleFactor: 2 })
        compare([button.width, button.height, button.radius], [560, 84, 3])
        compare(part(button, "progressIndicatorForInput").width, 48)
        compare([part(button, "progressField2").width, part(button, "progressField2").x], [20, 28])
    }

    // --------------------------------------------------------------- switch

    function createSwitch(properties) {
        compare(switchComponent.status, Component.Ready, switchComponent.errorString())
        var values = { width: 300, height: 42 }
        for (var key in properties || {})
            values[key] = properties[key]
        return createRendered(switchComponent, values)
    }

    function spans(item) {
        return [item.x, item.y, item.width, item.height]
    }

    function test_switchGeometry_data() {
        return [
            { tag: "W 300", w: 300, segment0: [1, 1, 148, 40], segment1: [151, 1, 148, 40], marker0: [0, 39, 149, 3],
              marker1: [151, 39, 149, 3] },
            { tag: "W 100", w: 100, segment0: [1, 1, 48, 40], segment1: [51, 1, 48, 40], marker0: [0, 39, 49, 3],
              marker1: [51, 39, 49, 3] }
        ]
    }

    function test_switchGeometry(data) {
        var control = createSwitch({ width: data.w })
        compare(spans(part(control, "segment0")), data.segment0)
        compare(spans(part(control, "segment1")), data.segment1)
        compare(spans(part(control, "fullLineSelected0_")), data.marker0)
        compare(spans(part(control, "fullLine_")), [0, 41, data.w, 1])
        control.segmentSelected = 1
        compare(spans(part(control, "fullLineSelected1_")), data.marker1)
    }

    // The underline style shows the line and the selected marker; the framed
    // one the frame only; a selection other than 0 and 1 selects neither.
    function test_switchStyles_data() {
        return [
            { tag: "underline, 0", framed: false, selected: 0, shown: [true, false, true, false] },
            { tag: "underline, 1", framed: false, selected: 1, shown: [true, false, false, true] },
            { tag: "underline, 2", framed: false, selected: 2, shown: [true, false, false, false] },
            { tag: "framed, 0", framed: true, selected: 0, shown: [false, true, false, false] },
            { tag: "framed, 1", framed: true, selected: 1, shown: [false, true, false, false] }
        ]
    }

    function test_switchStyles(data) {
        var control = createSwitch({ layoutStyleFramed: data.framed, segmentSelected: data.selected })
        compare(["fullLine_", "fullFrame_", "fullLineSelected0_", "fullLineSelected1_"].map(function(name) {
            return part(control, name).visible
        }), data.shown)
        compareColor(part(control, "segment0").color, data.selected === 0 ? "#4d9adf" : "#9dc3ed")
        compareColor(part(control, "segment1").color, data.selected === 1 ? "#4d9adf" : "#9dc3ed")
    }

    // The default colours: the deselected label is the marker colour at
    // alpha 180, the line at alpha 80; a user's marker colour carries over.
    function test_switchDefaultColours() {
        var control = createSwitch()
        compareColor(part(control, "segment0Label").color, "white")
        var label = part(control, "segment1Label").color
        compare([label.r, label.g, label.b, Math.round(label.a * 255)], [0, 0, 0, 180])
        var line = part(control, "fullLine_").color
        compare([line.r, line.g, line.b, Math.round(line.a * 255)], [0, 0, 0, 80])
        control.tabPanelMarkerColor = "#5291d2"
        control.pickerButtonColor = "#5291d2"
        compareColor(part(control, "segment1Label").color, Qt.rgba(0x52 / 255, 0x91 / 255, 0xd2 / 255, 180 / 255))
        compare(control.pickerButtonFont.pixelSize, 11)
    }

    // The scale and the corners come from the controller by default.
    function test_switchDefaultsFromTheController() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 2)
        QtHandler.setPickerButtonRadius(4)
        var control = createSwitch({ height: 84 })
        compare([control.pixelScaleFactor, control.pickerButtonRadius, part(control, "segment0").radius], [2, 4, 4])
        compare([control.tabPanelMarkerHeight, control.pickerButtonFont.pixelSize], [6, 22])
    }

    // A click reports its segment, the selected one too, and changes no
    // look; the gap and the side insets take no press, the top inset does.
    function test_switchClicks_data() {
        return [
            { tag: "segment 0", x: 70, y: 20, emitted: [0] },
            { tag: "segment 1, twice", x: 230, y: 20, twice: true, emitted: [1, 1] },
            { tag: "top inset over segment 0", x: 70, y: 0, emitted: [0] },
            { tag: "gap", x: 150, y: 20, emitted: [] },
            { tag: "left inset", x: 0, y: 20, emitted: [] },
            { tag: "right inset", x: 299.6, y: 20, emitted: [] }
        ]
    }

    function test_switchClicks(data) {
        var control = createSwitch()
        var triggered = spyOn(control, "triggered")
        mouseClick(control, data.x, data.y)
        if (data.twice)
            mouseClick(control, data.x, data.y, Qt.LeftButton, Qt.NoModifier, 500)
        compare(triggered.signalArguments.map(function(args) { return args[0] }), data.emitted)
        compare(control.segmentSelected, 0)
        compareColor(part(control, "segment0").color, "#4d9adf")
        compareColor(part(control, "segment1").color, "#9dc3ed")
    }

    // A press dims its segment until the release, wherever that is; a
    // release outside emits nothing.
    function test_switchPressOpacity() {
        var control = createSwitch()
        var triggered = spyOn(control, "triggered")
        var segment = part(control, "segment1")
        mousePress(control, 230, 20)
        compare([segment.opacity, part(control, "segment0").opacity], [0.8, 1])
        mouseMove(testCase, 390, 150)
        mouseRelease(testCase, 390, 150)
        compare([segment.opacity, triggered.count], [1, 0])
    }

    // Hover reports the tooltip, the pointer in the host's terms without
    // the root's own y, and the exit.
    function test_switchHoverReports() {
        var control = createSwitch({ x: 20, y: 30, segment1ToolTip: "Sign up here" })
        var texts = spyOn(control, "tooltipTextChanged")
        var positions = spyOn(control, "tooltipMousePositionChanged")
        var exits = spyOn(control, "tooltipMouseExited")
        mouseMove(control, 200, 10)
        mouseMove(control, 210, 12)
        compare(texts.signalArguments[0][0], "Sign up here")
        var last = positions.signalArguments[positions.count - 1]
        compare([last[0], last[1]], [(210 - 151) + 20 + 151, 12 + 1])
        mouseMove(testCase, 390, 190)
        compare(exits.count, 1)
    }
}
