import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The library's search field: what its user hears for each sequence of
// clicks, keys and focus changes, the input's two looks, and its sizes,
// colours and pictures by platform and scale.
DocumentTestCase {
    id: testCase
    name: "SearchFieldInput"
    width: 400
    height: 200

    // The field takes its render type from the document that holds it.
    property int globalFontRenderType: Text.NativeRendering

    Component { id: fieldComponent; MapExtSearchFieldInput { width: 200; height: 24 } }

    // Somewhere else for the focus to go.
    TextInput { id: elsewhere; y: 100; width: 50; height: 20 }

    property var heard: []

    function init() {
        resetHarness()
        globalFontRenderType = Text.NativeRendering
    }

    function createField(platform, properties) {
        qmlTestHarness.usePlatform(platform || "windows")
        var field = createRendered(fieldComponent, properties || {})
        heard = []
        ;["searchUpdated", "startSearch", "resetSearch"].forEach(function(name) {
            field[name].connect(function() { heard = heard.concat([name]) })
        })
        return field
    }

    function input(field) {
        return part(field, "searchFieldInput")
    }

    function act(field, step) {
        var scale = field.pixelScaleFactor
        if (step === "click")
            mouseClick(field, 60 * scale, field.height / 2)
        else if (step === "clickRightEnd")
            mouseClick(field, field.width - 16 * scale, field.height / 2)
        else if (step === "return")
            keyClick(Qt.Key_Return)
        else if (step === "enter")
            keyClick(Qt.Key_Enter)
        else if (step === "escape")
            keyClick(Qt.Key_Escape)
        else if (step === "focusElsewhere")
            elsewhere.forceActiveFocus()
        else if (step === "clearFocus")
            field.clearFocus()
        else if (step.indexOf("type ") === 0)
            keyClick(step.substring(5))
        else if (step.indexOf("set ") === 0)
            field.text = step.substring(4)
        else
            fail("no step " + step)
    }

    // Every sequence ends with the signals heard in order, the input's
    // looks and its text.
    function test_eventSequences_data() {
        var typed = ["searchUpdated", "searchUpdated"]
        return [
            { tag: "Return on an empty active input", steps: ["click", "return"],
              heard: ["resetSearch"], visible: false, enabled: false, text: "" },
            { tag: "Return with a text", steps: ["click", "type a", "type b", "return"],
              heard: typed.concat(["startSearch"]), visible: true, enabled: true, text: "ab", focus: true },
            { tag: "Enter with a text", steps: ["click", "type a", "type b", "enter"],
              heard: typed.concat(["startSearch"]), visible: true, enabled: true, text: "ab", focus: true },
            { tag: "Escape with a text", steps: ["click", "type a", "type b", "escape"],
              heard: typed.concat(["searchUpdated", "resetSearch"]), visible: false, enabled: false, text: "" },
            { tag: "Escape on an empty input", steps: ["click", "escape"],
              heard: ["resetSearch"], visible: false, enabled: false, text: "" },
            { tag: "focus lost with a text", steps: ["click", "type a", "type b", "focusElsewhere"],
              heard: typed.concat(["startSearch"]), visible: true, enabled: true, text: "ab" },
            { tag: "focus lost without a text", steps: ["click", "focusElsewhere"],
              heard: ["resetSearch"], visible: false, enabled: false, text: "" },
            { tag: "right end of an empty field", steps: ["clickRightEnd"],
              heard: ["resetSearch"], visible: false, enabled: false, text: "" },
            { tag: "right end of a filled field", steps: ["click", "type a", "type b", "clickRightEnd"],
              heard: typed.concat(["searchUpdated", "resetSearch"]), visible: false, enabled: false, text: "" },
            { tag: "clearFocus with a text", steps: ["click", "type a", "type b", "clearFocus"],
              heard: typed.concat(["startSearch"]), visible: true, enabled: true, text: "ab", focus: false },
            { tag: "clearFocus on an empty input", steps: ["click", "clearFocus"],
              heard: ["resetSearch"], visible: false, enabled: true, text: "" },
            { tag: "text from outside before any activation", steps: ["set ab"],
              heard: ["searchUpdated"], visible: true, enabled: false, text: "ab" },
            { tag: "text from outside once cleared", steps: ["clickRightEnd", "set ab"],
              heard: ["resetSearch", "searchUpdated"], visible: false, enabled: false, text: "ab" }
        ]
    }

    function test_eventSequences(data) {
        var field = createField()
        data.steps.forEach(function(step) { act(field, step) })
        compare(heard, data.heard)
        compare([input(field).visible, input(field).enabled, field.text], [data.visible, data.enabled, data.text])
        if (data.focus !== undefined)
            compare(input(field).activeFocus, data.focus)
        // The placeholder shows on an empty field, the clear button on a
        // filled one, whatever the input's looks.
        compare(part(field, "searchFieldPlaceholder").visible, data.text === "")
        compare(part(field, "searchFieldResetButton").visible, data.text !== "")
    }

    // clearFocus takes the keyboard from the field, also inside a focus
    // scope like the library list's, and leaves the input enabled: typing
    // goes elsewhere until the field is activated again.
    Component {
        id: scopedFieldComponent
        FocusScope {
            width: 200
            height: 24
            property alias field: scopedField
            MapExtSearchFieldInput { id: scopedField; anchors.fill: parent }
        }
    }

    function test_clearFocusLeavesTheField_data() {
        return [{ tag: "in the window's scope", scoped: false }, { tag: "in a focus scope", scoped: true }]
    }

    function test_clearFocusLeavesTheField(data) {
        var field = data.scoped ? createRendered(scopedFieldComponent, {}).field : createField()
        field.activateSearch()
        keyClick("a")
        field.clearFocus()
        compare([input(field).activeFocus, input(field).enabled, input(field).visible], [false, true, true])
        keyClick("b")
        compare(field.text, "a")
        field.activateSearch()
        keyClick("b")
        compare(field.text, "ab")
    }

    // A click on the field activates it; once active, the input takes the
    // press itself and the field is not activated again.
    function test_clickActivates() {
        var field = createField()
        compare([input(field).visible, input(field).enabled], [false, false])
        act(field, "click")
        compare([input(field).visible, input(field).enabled, input(field).activeFocus], [true, true, true])
        act(field, "type a")
        input(field).cursorPosition = 0
        act(field, "click")
        verify(input(field).cursorPosition > 0, "the input did not take the press")
        compare(heard, ["searchUpdated"])
    }

    function test_platformLooks_data() {
        var rows = []
        var looks = {
            windows: { inset: 4, magnifier: 12, font: 9, find: "IconSetScreenDark/Small/png/isbFind12px",
                       typed: "black", placeholder: "#9a9a9a", focusedPlaceholder: true },
            osx: { inset: 4, magnifier: 12, font: 11, find: "IconSetScreenDark/Small/png/isbFind12px",
                   typed: "black", placeholder: "#9a9a9a", focusedPlaceholder: true },
            android: { inset: 4, magnifier: 18, font: 13, find: "IconSetScreenLight/Small/png/isbFindWhite",
                       typed: "white", placeholder: "#bbbbbb", focusedPlaceholder: false },
            ios: { inset: 8, magnifier: 18, font: 13, find: "IconSetScreenDark/Small/png/isbFind",
                   typed: "black", placeholder: "#444444", markerIsWhite: false, focusedPlaceholder: true }
        }
        for (var platform in looks) {
            [1.0, 2.0].forEach(function(scale) {
                var row = { tag: platform + " S" + scale, platform: platform, scale: scale }
                for (var key in looks[platform])
                    row[key] = looks[platform][key]
                rows.push(row)
            })
        }
        rows.push({ tag: "winrt S1", platform: "winrt", scale: 1.0, inset: 4, magnifier: 12, font: 10,
                    find: "IconSetScreenDark/Small/png/isbFind12px", typed: "black", placeholder: "#9a9a9a",
                    focusedPlaceholder: true })
        rows.push({ tag: "windows S1.5", platform: "windows", scale: 1.5, inset: 4, magnifier: 12, font: 9,
                    find: "IconSetScreenDark/Small/png/isbFind12px", typed: "black", placeholder: "#9a9a9a",
                    focusedPlaceholder: true })
        return rows
    }

    function test_platformLooks(data) {
        var properties = { pixelScaleFactor: data.scale }
        if (data.markerIsWhite !== undefined)
            properties.markerIsWhite = data.markerIsWhite
        var field = createField(data.platform, properties)
        var s = data.scale
        var hidpi = s >= 1.1 ? "@2x" : ""
        var magnifier = part(field, "searchFieldTypeSelector")
        var clear = part(field, "searchFieldResetButton")
        compare([magnifier.x, magnifier.width, magnifier.height],
                [data.inset * s, data.magnifier * s, data.magnifier * s])
        compare(magnifier.y, (field.height - magnifier.height) / 2)
        compare(String(magnifier.source), "qrc:/" + data.find + hidpi + ".png")
        compare(field.titleFontSize, Math.floor(data.font * s))
        compare(field.titleFont.pixelSize, Math.floor(data.font * s))
        compareColor(field.actionLabelColor, data.typed)
        compareColor(field.actionLabelDeactivatedColor, data.placeholder)
        compareColor(input(field).color, data.typed)
        compareColor(part(field, "searchFieldPlaceholder").color, data.placeholder)
        compare(input(field).x, magnifier.x + magnifier.width + 4 * s)

        field.text = "ab"
        compare([clear.width, clear.height, clear.x + clear.width], [15 * s, 15 * s, field.width - data.inset * s])
        compare(String(clear.source), "qrc:/Elements/png/SearchFieldClearButton15px" + hidpi + ".png")
        compare(input(field).x + input(field).width, field.width - 32 * s)
        field.text = ""
        compare(input(field).x + input(field).width, field.width - 4 * s)
        tryCompare(magnifier, "status", Image.Ready)
        tryCompare(clear, "status", Image.Ready)

        field.activateSearch()
        compare(part(field, "searchFieldPlaceholder").visible, data.focusedPlaceholder)
    }

    // Both texts render as the holding document says, and follow it.
    function test_renderTypeFromTheHolder() {
        var field = createField()
        compare(field.fontRenderType, Text.NativeRendering)
        globalFontRenderType = Text.QtRendering
        compare([input(field).renderType, part(field, "searchFieldPlaceholder").renderType],
                [Text.QtRendering, Text.QtRendering])
    }
}
