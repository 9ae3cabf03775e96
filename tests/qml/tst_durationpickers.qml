import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/Map/DurationSteps.js" as DurationSteps

// The duration pickers: what the tiles, the wheels and the pop-over show
// for a loaded duration and what their Set writes, unchanged or after one
// choice; the tiles' value lists; the wheels' rows and looks; the
// pop-over's footer and title row.
DocumentTestCase {
    id: testCase
    name: "DurationPickers"
    width: 500
    height: 400

    // The inline picker reads these from the inspector around it.
    property color markerActiveColor: "#4d9ade"
    property color activatedTextColor: "black"

    Component {
        id: inlineComponent
        PickerDurationInline {
            width: 320
            height: 220
            pickerParent: testCase
        }
    }
    Component {
        id: wheelsComponent
        PickerDurationTumbler {
            width: 320
            height: 220
        }
    }
    Component {
        id: popOverComponent
        PickerDuration {
            width: 380
            height: 232
            title: "Set Duration"
            displayTitle: true
            visible: true
        }
    }
    SignalSpy { id: setSpy; signalName: "setButtonPressed" }
    SignalSpy { id: clearSpy; signalName: "clearButtonPressed" }

    readonly property var tiles: ["dateSelectorDay", "dateSelectorMonth", "dateSelectorYear"]
    readonly property var wheels: ["dateTumblerColumn", "hourTumblerColumn", "minunteTumblerColumn"]

    function cleanup() {
        setSpy.clear()
        clearSpy.clear()
        setSpy.target = null
        clearSpy.target = null
    }

    function commands() {
        return QtHandler.calls().map(function(call) { return call.name + "(" + call.args.join(",") + ")" })
    }

    function list(picker) { return part(picker.pickerParent, "durationGenericPicker_") }

    function pick(picker, row) {
        var genericPicker = list(picker)
        genericPicker.listSelectionChanged(row, genericPicker.model[row])
    }

    function tileTexts(picker) { return tiles.map(function(name) { return part(picker, name).mainLabel }) }

    function positions(item) { return wheels.map(function(name) { return part(item, name).currentIndex }) }

    // Each document shown with a loaded duration, its Set pressed as the
    // user presses it, and one choice: the hour turned to 2.
    readonly property var documents: ({
        inline: { make: function() { return createRendered(inlineComponent) },
                  shown: function(p) { return tileTexts(p) },
                  choose: function(p) { mouseClick(part(p, "dateSelectorMonth")); pick(p, 2) },
                  set: function(p) { mouseClick(part(p, "setButton")) } },
        wheels: { make: function() { return createRendered(wheelsComponent) },
                  shown: function(p) { return positions(p) },
                  choose: function(p) { part(p, "hourTumblerColumn").currentIndex = 2 },
                  set: function(p) { mouseClick(part(p, "setButton")) } },
        "pop-over": { make: function() { return createRendered(popOverComponent) },
                      shown: function(p) { return positions(part(p, "pickerDuration_")) },
                      choose: function(p) { part(p, "hourTumblerColumn").currentIndex = 2 },
                      set: function(p) { mouseClick(part(p, "setLabel")) } }
    })

    function test_arithmetic_data() {
        var day = 1440
        var values = [
            { loaded: 0, tiles: ["00", "00", "00"], wheels: [0, 0, 0], chosen: 120, chosenOnWheels: 120 },
            { loaded: 7, tiles: ["00", "00", "05"], wheels: [0, 0, 1], chosen: 125, chosenOnWheels: 125 },
            { loaded: 90, tiles: ["00", "01", "30"], wheels: [0, 1, 6], chosen: 150, chosenOnWheels: 150 },
            { loaded: 720, tiles: ["00", "12", "00"], wheels: [0, 12, 0], chosen: 120, chosenOnWheels: 120 },
            { loaded: 1439, tiles: ["00", "23", "55"], wheels: [0, 23, 11], chosen: 175, chosenOnWheels: 175 },
            { loaded: 1505, tiles: ["01", "01", "05"], wheels: [1, 1, 1], chosen: 1565, chosenOnWheels: 1565 },
            // The day wheel ends at 89 days; the tiles show any count.
            { loaded: 421 * day, tiles: ["421", "00", "00"], wheels: [89, 0, 0], chosen: 421 * day + 120,
              chosenOnWheels: 89 * day + 120 },
            { loaded: 130 * day, tiles: ["130", "00", "00"], wheels: [89, 0, 0], chosen: 130 * day + 120,
              chosenOnWheels: 89 * day + 120 }
        ]
        var rows = []
        values.forEach(function(value) {
            ["script", "inline", "wheels", "pop-over"].forEach(function(document) {
                rows.push({ tag: value.loaded + " on " + document, document: document, loaded: value.loaded,
                            shown: document === "inline" ? value.tiles : value.wheels,
                            chosen: document === "inline" ? value.chosen : value.chosenOnWheels })
            })
        })
        return rows
    }

    function test_arithmetic(data) {
        if (data.document === "script") {
            var parts = DurationSteps.split(data.loaded)
            var wheelParts = DurationSteps.splitForWheels(data.loaded)
            compare([wheelParts.days, wheelParts.hours, wheelParts.steps], data.shown)
            compare(DurationSteps.toWrite(data.loaded, false, parts.days, parts.hours, parts.steps), data.loaded)
            compare(DurationSteps.toWrite(data.loaded, true, wheelParts.days, 2, wheelParts.steps), data.chosen)
            return
        }
        var document = documents[data.document]
        var picker = document.make()
        picker.loadDuration(data.loaded)
        compare(picker.durationInMinutes, data.loaded)
        compare(document.shown(picker), data.shown)
        QtHandler.clear()
        document.set(picker)
        compare(commands(), ["selectedItemDurationChanged(" + data.loaded + ")"], "unchanged")
        document.choose(picker)
        QtHandler.clear()
        document.set(picker)
        compare(commands(), ["selectedItemDurationChanged(" + data.chosen + ")"], "after a choice")
        picker.loadDuration(data.loaded)
        QtHandler.clear()
        document.set(picker)
        compare(commands(), ["selectedItemDurationChanged(" + data.loaded + ")"], "loaded again")
    }

    // A task without a duration, or with one no picker can show, after a
    // task of 88 days: every picker opens on zero, and Set writes zero.
    function test_opensOnTheDurationOrZero_data() {
        var rows = []
        var loads = [{ tag: "none", value: undefined }, { tag: "null", value: null }, { tag: "empty", value: "" },
                     { tag: "not a number", value: NaN }, { tag: "a word", value: "soon" },
                     { tag: "minus one", value: -1 }, { tag: "minus two days", value: -2880 },
                     { tag: "a duration", value: 125, tiles: ["00", "02", "05"], wheels: [0, 2, 1], minutes: 125 }]
        loads.forEach(function(load) {
            ;["inline", "wheels", "pop-over"].forEach(function(document) {
                var zero = document === "inline" ? ["00", "00", "00"] : [0, 0, 0]
                var given = document === "inline" ? load.tiles : load.wheels
                rows.push({ tag: load.tag + " on " + document, document: document, value: load.value,
                            shown: given || zero, minutes: load.minutes || 0 })
            })
        })
        return rows
    }

    function test_opensOnTheDurationOrZero(data) {
        var document = documents[data.document]
        var picker = document.make()
        picker.loadDuration(88 * 1440)
        picker.loadDuration(data.value)
        compare(picker.durationInMinutes, data.minutes)
        compare(document.shown(picker), data.shown)
        if (data.document !== "inline") {
            var wheels = data.document === "wheels" ? picker : part(picker, "pickerDuration_")
            testCase.wheels.forEach(function(name) { settle(part(wheels, name)) })
        }
        QtHandler.clear()
        document.set(picker)
        compare(commands(), ["selectedItemDurationChanged(" + data.minutes + ")"])
    }

    // ------------------------------------------------------------ inline

    function test_inlineLists_data() {
        return [
            { tag: "days", tile: "dateSelectorDay", rows: 421, first: "00", last: "420", width: 72, marked: 1 },
            { tag: "hours", tile: "dateSelectorMonth", rows: 24, first: "00", last: "23", width: 64, marked: 2 },
            { tag: "minutes", tile: "dateSelectorYear", rows: 12, first: "00", last: "55", width: 64, marked: 7 }
        ]
    }

    function test_inlineLists(data) {
        var picker = createRendered(inlineComponent, { pickerParentYAdjust: 40 })
        picker.loadDuration(1440 + 2 * 60 + 35)
        QtHandler.clear()
        var genericPicker = list(picker)
        var opened = []
        var noteOpening = function() { if (genericPicker.visible) opened.push(commands()) }
        genericPicker.visibleChanged.connect(noteOpening)
        var tile = part(picker, data.tile)
        mouseClick(tile)
        verify(genericPicker.visible)
        compare(genericPicker.model.length, data.rows)
        compare([genericPicker.model[0], genericPicker.model[data.rows - 1]], [data.first, data.last])
        compare([genericPicker.width, genericPicker.lineCount], [data.width, 5])
        verify(genericPicker.isSelected(data.marked), "the tile's value is marked")
        var topx = tile.mapToItem(picker, 0, tile.height).x
        compare(genericPicker.y, 80 + 40)
        compare([genericPicker.pointToX, genericPicker.pointToY], [Math.floor(topx + data.width / 2), 80 + 40])
        compare(genericPicker.positioningTarget, testCase)

        // A choice sets the tile and closes the list; the controller hears nothing.
        pick(picker, 10)
        verify(!genericPicker.visible)
        compare(tile.mainLabel, data.tile === "dateSelectorYear" ? "50" : "10")
        mouseClick(tile)
        verify(genericPicker.isSelected(10), "the chosen value is marked")
        verify(!genericPicker.isSelected(data.marked))
        genericPicker.visibleChanged.disconnect(noteOpening)
        compare(opened, [["endEdit(true)"], ["endEdit(true)", "endEdit(true)"]], "the edit ends before each opening")
    }

    function test_aDayCountPastTheListMarksNoRow() {
        var picker = createRendered(inlineComponent)
        picker.loadDuration(421 * 1440)
        mouseClick(part(picker, "dateSelectorDay"))
        var genericPicker = list(picker)
        verify(genericPicker.visible)
        for (var row = 0; row < genericPicker.model.length; ++row)
            verify(!genericPicker.isSelected(row), "row " + row)
    }

    function test_anotherTileOnlyClosesTheOpenList() {
        var picker = createRendered(inlineComponent)
        mouseClick(part(picker, "dateSelectorDay"))
        compare(list(picker).pickerType, "days")
        mouseClick(part(picker, "dateSelectorMonth"))
        verify(!picker.pickerVisible())
        mouseClick(part(picker, "dateSelectorMonth"))
        verify(picker.pickerVisible())
        compare(list(picker).pickerType, "hours")
    }

    function test_inlineRemoveWritesNothingAndKeepsTheTiles() {
        var picker = createRendered(inlineComponent)
        picker.loadDuration(1505)
        clearSpy.target = picker
        QtHandler.clear()
        mouseClick(part(picker, "removeButton"))
        compare(commands(), ["selectedItemDurationChanged(0)"])
        compare(clearSpy.count, 1)
        compare(tileTexts(picker), ["01", "01", "05"])
    }

    function test_inlineLooks_data() {
        return [
            { tag: "inset at 1", psf: 1, inset: true, left: 38 },
            { tag: "not inset at 1", psf: 1, inset: false, left: 0 },
            { tag: "inset at 2", psf: 2, inset: true, left: 76 }
        ]
    }

    function test_inlineLooks(data) {
        var picker = createRendered(inlineComponent, { pixelScaleFactor: data.psf, insetContent: data.inset })
        var frame = part(picker, "durationSelectorFrame_")
        compare([frame.x, frame.height], [data.left, 88 * data.psf])
        compare(part(picker, "dateSelectorDay").infoLabel, "Days")
        compare(part(picker, "dateSelectorMonth").infoLabel, "Hours")
        compare(part(picker, "dateSelectorYear").infoLabel, "Minutes")
        var bar = part(picker, "setButton").parent
        compare([bar.x, bar.height, bar.y + bar.height], [data.left, 39 * data.psf, picker.height])
        compareColor(part(picker, "setButton").children[0].color, markerActiveColor)
        compareColor(part(picker, "removeButton").children[0].color, activatedTextColor)
    }

    // ------------------------------------------------------------ wheels

    function test_wheelRows_data() {
        return [
            { tag: "days", wheel: "dateTumblerColumn", rows: 90, labels: ["0 days", "1 days", "89 days"] },
            { tag: "hours", wheel: "hourTumblerColumn", rows: 24, labels: ["0 hours", "1 hours", "23 hours"] },
            { tag: "minutes", wheel: "minunteTumblerColumn", rows: 12, labels: ["0 mins", "5 mins", "55 mins"] }
        ]
    }

    function test_wheelRows(data) {
        var wheel = part(createRendered(wheelsComponent), data.wheel)
        compare(wheel.count, data.rows)
        compare([wheel.model.get(0).label, wheel.model.get(1).label, wheel.model.get(data.rows - 1).label],
                data.labels)
    }

    // Until the wheel has turned to its current row.
    function settle(wheel) {
        var label = wheel.model.get(wheel.currentIndex).label
        tryVerify(function() {
            return descendants(wheel).some(function(item) {
                return item.objectName === "tumblerEntry" && item.text === label && Math.abs(item.displacement) < 0.001
            })
        })
    }

    function test_aClickOnARowTurnsItsWheel_data() {
        return wheels.map(function(name) { return { tag: name, wheel: name } })
    }

    function test_aClickOnARowTurnsItsWheel(data) {
        var picker = createRendered(wheelsComponent)
        picker.loadDuration(1440 + 60 + 5)
        var wheel = part(picker, data.wheel)
        settle(wheel)
        QtHandler.clear()
        // The row below the current one.
        mouseClick(wheel, wheel.width / 2, wheel.height / 2 + wheel.height / wheel.visibleItemCount)
        compare(wheel.currentIndex, 2)
        settle(wheel)
        compare(commands(), [], "nothing is stored")
    }

    function test_wheelsBar_data() {
        return [
            { tag: "inset with buttons", inset: true, buttons: true, left: 38 },
            { tag: "at the edge with buttons", inset: false, buttons: true, left: 0 },
            { tag: "no buttons", inset: true, buttons: false, left: 38 }
        ]
    }

    function test_wheelsBar(data) {
        var picker = createRendered(wheelsComponent, { insetContent: data.inset, showInlineButtons: data.buttons })
        compare(part(picker, "durationPickerTumbler").x, data.left)
        compare(part(picker, "dateTumblerColumn").mapToItem(picker, 0, 0).x, data.left)
        compare([shows(picker, "setButton"), shows(picker, "removeButton")], [data.buttons, data.buttons])
        if (!data.buttons)
            return
        compare(part(picker, "setButton").parent.x, data.left)
        setSpy.target = picker
        QtHandler.clear()
        mouseClick(part(picker, "removeButton"))
        mouseClick(part(picker, "setButton"))
        compare(commands(), ["selectedItemDurationChanged(0)", "selectedItemDurationChanged(0)"])
        compare(setSpy.count, 1)
    }

    function descendants(item) {
        var all = []
        for (var i = 0; i < item.children.length; ++i)
            all = all.concat([item.children[i]], descendants(item.children[i]))
        return all
    }

    function test_wheelLooks_data() {
        return [
            { tag: "light", dark: false, text: "black", divider: "#444444" },
            { tag: "dark", dark: true, text: "white", divider: "#888888" }
        ]
    }

    function test_wheelLooks(data) {
        var picker = createRendered(wheelsComponent, { darkBackgroundUIStyle: data.dark })
        picker.loadDuration(12 * 60)
        var hours = part(picker, "hourTumblerColumn")
        settle(hours)
        compareColor(part(picker, "buttonRowDivider").color, data.divider)
        compareColor(part(picker, "removeButton").children[0].color, data.text)
        compareColor(part(picker, "setButton").children[0].color, "#4d9ade")
        var opacities = {}
        var entries = descendants(hours).filter(function(item) { return item.objectName === "tumblerEntry" })
        verify(entries.length >= 5)
        entries.forEach(function(entry) {
            compareColor(entry.color, data.text)
            var rows = Math.round(entry.displacement * 100) / 100
            if ([0, 1, 2].indexOf(rows) >= 0)
                opacities[rows] = Math.round(entry.opacity * 100) / 100
        })
        compare(JSON.stringify(opacities), JSON.stringify({ 0: 1, 1: 0.36, 2: 0.2 }))
    }

    function test_wheelLabelSizeByPlatform_data() {
        return [
            { tag: "windows", os: "windows", size: 12 },
            { tag: "ios", os: "ios", size: 13 },
            { tag: "android", os: "android", size: 17 },
            { tag: "winrt", os: "winrt", size: 17 },
            { tag: "osx", os: "osx", size: 13 },
            { tag: "linux", os: "linux", size: 13 }
        ]
    }

    function test_wheelLabelSizeByPlatform(data) {
        qmlTestHarness.usePlatform(data.os)
        var picker = createRendered(wheelsComponent, { pixelScaleFactor: 2 })
        compare(picker.labelFontSize, data.size * 2)
        compare(picker.labelFont.pixelSize, data.size * 2)
    }

    // ---------------------------------------------------------- pop-over

    function test_popOverRemoveShowsOnlyForADuration() {
        var popOver = createRendered(popOverComponent)
        compare(shows(popOver, "removeLabel"), false)
        compare([shows(popOver, "setLabel"), shows(popOver, "footerLabel")], [true, true])
        popOver.loadDuration(90)
        compare(shows(popOver, "removeLabel"), true)
        QtHandler.clear()
        mouseClick(part(popOver, "removeLabel"))
        compare(commands(), ["selectedItemDurationChanged(0)"])
        compare(shows(popOver, "removeLabel"), true, "until the stored value comes back")
        compare(positions(popOver), [0, 1, 6])
        popOver.loadDuration(0)
        compare(shows(popOver, "removeLabel"), false)
        compare(positions(popOver), [0, 0, 0])
    }

    function test_linksTakeClicksThroughTheHint_data() {
        return [
            { tag: "set", link: "setLabel", call: "selectedItemDurationChanged(1505)" },
            { tag: "remove", link: "removeLabel", call: "selectedItemDurationChanged(0)" }
        ]
    }

    function test_linksTakeClicksThroughTheHint(data) {
        var popOver = createRendered(popOverComponent)
        popOver.loadDuration(1505)
        var hint = part(popOver, "footerLabel")
        var link = part(popOver, data.link)
        verify(hint.z >= link.z && hint.width > link.width, "the hint lies across the link")
        QtHandler.clear()
        var centre = link.mapToItem(hint, link.width / 2, link.height / 2)
        mouseClick(hint, centre.x, centre.y)
        compare(commands(), [data.call])
        compare(popOver.visible, true, "the pop-over stays open")
    }

    function test_popOverTitleRow_data() {
        return [
            { tag: "title at 1", psf: 1, title: true },
            { tag: "title at 2", psf: 2, title: true },
            { tag: "no title at 1", psf: 1, title: false },
            { tag: "no title at 2", psf: 2, title: false }
        ]
    }

    function test_popOverTitleRow(data) {
        var popOver = createRendered(popOverComponent, { pixelScaleFactor: data.psf, displayTitle: data.title })
        compare(shows(popOver, "popoverTitle_"), data.title)
        compare(part(popOver, "popoverTitleText_").text, "SET DURATION")
        var frame = part(popOver, "contentFrame_")
        var wheels = part(popOver, "pickerDuration_")
        compare(wheels.mapToItem(frame, 0, 0).y, (data.title ? 28 * data.psf : 0) + 4 * data.psf)
        compare([wheels.showInlineButtons, wheels.insetContent], [false, false])
        compare(part(wheels, "durationPickerTumbler").x, 0)
    }

    function test_popOverShowsATitleByDefaultOnlyOnAndroid_data() {
        return [
            { tag: "windows", os: "windows", shown: false },
            { tag: "android", os: "android", shown: true }
        ]
    }

    function test_popOverShowsATitleByDefaultOnlyOnAndroid(data) {
        qmlTestHarness.usePlatform(data.os)
        var popOver = createItem(Qt.createComponent("qrc:/QMLUI/Map/PickerDuration.qml"), { title: "Set Duration" })
        compare(popOver.displayTitle, data.shown)
    }
}
