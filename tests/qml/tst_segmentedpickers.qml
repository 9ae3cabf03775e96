import QtQuick 2.10
import QtTest 1.2

// The segmented pickers of one to eight segments, the inline button, the
// run status picker, the traffic light, the four-tab selector and the
// inline tab row, made from their documents in a plain host: default
// heights per platform, the segment geometry, the click and press
// contract, the radius the controller answers, the tooltip signals and the
// button's face and accessible name.
DocumentTestCase {
    id: testCase
    name: "SegmentedPickers"
    width: 800
    height: 300

    readonly property string folder: "qrc:/QMLUI/Map/"
    // count: segments; flag: segmentSelected is a bool; tips: the default
    // tooltip texts.
    readonly property var members: ({
        one: { doc: "MapExtInspectorInlinePicker1Element.qml", count: 1, flag: true, tips: ["0"] },
        two: { doc: "MapExtInspectorInlinePicker2Elements.qml", count: 2, flag: false, tips: ["0", "1"] },
        three: { doc: "MapExtInspectorInlinePicker3Elements.qml", count: 3, flag: false, tips: ["0", "1", "2"] },
        four: { doc: "MapExtInspectorInlinePicker4Elements.qml", count: 4, flag: false, tips: ["0", "1", "2", "3"] },
        five: { doc: "MapExtInspectorInlinePicker5Elements.qml", count: 5, flag: false, tips: ["", "", "", "", ""] },
        button: { doc: "MapExtInspectorInlineButton.qml", count: 1, flag: true, tips: ["0"] }
    })
    readonly property var pickerNames: ["one", "two", "three", "four", "five"]
    // The documents of their own shape; parentWidth: sized from the item
    // they are placed in.
    readonly property var others: ({
        six: { doc: "MapExtInspectorInlinePicker6Elements.qml", count: 6, tips: ["", "", "", "", "", ""] },
        eight: { doc: "MapExtInspectorInlinePicker8Elements.qml", count: 8,
                 tips: ["", "", "", "", "", "", "", ""] },
        status: { doc: "MapExtInspectorStatusPicker.qml", count: 4, parentWidth: true, tips: ["0", "1", "2", "3"] },
        tabs4: { doc: "MapExtInspector4TabSelector.qml", count: 4, parentWidth: true, tips: ["0", "1", "2", "3"] },
        light: { doc: "MapExtInspectorTrafficLightPicker.qml", count: 3 },
        tabRow: { doc: "MapExtInspectorInlineTabs.qml" }
    })

    Item {
        id: host
        width: 700
        height: 200
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: rowComponent
        Item {}
    }

    Component {
        id: tabModelComponent
        ListModel {}
    }

    function cleanup() {
        qmlTestHarness.publishQtHandler(true)
        QtHandler.setPickerButtonRadius(0)
    }

    function make(memberName, properties) {
        var component = Qt.createComponent(folder + members[memberName].doc)
        compare(component.status, Component.Ready, component.errorString())
        return createItem(component, properties)
    }

    // In the host at x 37, as a row of a panel would hold it.
    function placed(memberName, width, scale, extra) {
        var properties = { x: 37, width: width, pixelScaleFactor: scale || 1 }
        for (var key in extra || {})
            properties[key] = extra[key]
        var component = Qt.createComponent(folder + members[memberName].doc)
        compare(component.status, Component.Ready, component.errorString())
        var picker = createTemporaryObject(component, host, properties)
        verify(picker !== null)
        verify(waitForRendering(picker))
        return picker
    }

    function spy(picker, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: picker, signalName: signalName })
    }

    function segment(picker, index) {
        return part(picker, "segment" + index)
    }

    function xInPicker(picker, item) {
        return item.mapToItem(picker, 0, 0).x
    }

    function test_defaultHeights_data() {
        var rows = []
        var platforms = ["windows", "osx", "linux", "ios", "android", "winrt"]
        pickerNames.forEach(function(member) {
            platforms.forEach(function(platform) {
                var tall = ["ios", "android", "winrt"].indexOf(platform) >= 0
                rows.push({ tag: member + " on " + platform, member: member, platform: platform,
                            height: tall ? 32 : 24 })
            })
        })
        platforms.forEach(function(platform) {
            rows.push({ tag: "button on " + platform, member: "button", platform: platform, height: 0 })
        })
        return rows
    }

    function test_defaultHeights(data) {
        qmlTestHarness.usePlatform(data.platform)
        var picker = make(data.member, { width: 300 })
        compare(picker.height, data.height)
        compare(picker.pickerButtonSize, 20)
    }

    // The row of segments: W / N - 2 wide, 2 × s apart, centred on the
    // picker by tabInsetLR, which goes negative when the row is wider.
    function test_geometry_data() {
        return [
            { tag: "four at 1, 200", member: "four", scale: 1, width: 200, tabWidths: 48, inset: 0,
              xs: [1, 51, 101, 151], w: 48 },
            { tag: "four at 2, 400", member: "four", scale: 2, width: 400, tabWidths: 98, inset: -4,
              xs: [-3, 99, 201, 303], w: 98 },
            { tag: "five at 1, 300", member: "five", scale: 1, width: 300, tabWidths: 58, inset: 0,
              xs: [1, 61, 121, 181, 241], w: 58 },
            { tag: "five at 2, 600", member: "five", scale: 2, width: 600, tabWidths: 118, inset: -5,
              xs: [-4, 118, 240, 362, 484], w: 118 },
            { tag: "one at 1, 200", member: "one", scale: 1, width: 200, tabWidths: 198, inset: 0, xs: [1], w: 198 },
            { tag: "three, no width", member: "three", scale: 1, width: 0, tabWidths: -2, inset: 0,
              xs: [1, 1, 1], w: -2 },
            { tag: "three off the desktop", member: "three", scale: 1, width: 300, tabWidths: 98, inset: 0,
              xs: [1, 101, 201], w: 98, desktop: false }
        ]
    }

    function test_geometry(data) {
        var desktop = data.desktop !== false
        var picker = placed(data.member, data.width, data.scale, { runsOnDesktop: desktop })
        compare([picker.tabWidths, picker.tabInsetLR], [data.tabWidths, data.inset])
        var high = (desktop ? 20 : 24) * data.scale
        var y = (24 * data.scale - high) / 2
        for (var i = 0; i < data.xs.length; ++i) {
            var rect = segment(picker, i)
            compare([xInPicker(picker, rect), rect.mapToItem(picker, 0, 0).y, rect.width, rect.height],
                    [data.xs[i], y, data.w, high], "segment " + i)
        }
        compare(findChild(picker, "segment" + data.xs.length), null)
    }

    function test_contract_data() {
        return pickerNames.map(function(member) { return { tag: member, member: member } })
                .concat([{ tag: "button", member: "button" }])
    }

    // A click reports its segment, the chosen one too; a press dragged out
    // and released reports nothing; gaps take no clicks; long titles end
    // in an ellipsis inside their segment.
    function test_contract(data) {
        var member = members[data.member]
        var picker = placed(data.member, 300, 1, { height: 24 })
        var triggered = spy(picker, "triggered")
        var last = segment(picker, member.count - 1)

        picker.segmentSelected = member.flag ? true : member.count - 1
        mouseClick(last)
        mouseClick(last)
        compare(triggered.count, 2)
        compare([triggered.signalArguments[0][0], triggered.signalArguments[1][0]],
                [member.count - 1, member.count - 1])
        if (member.flag) {
            picker.segmentSelected = false
            mouseClick(last)
            compare([triggered.count, triggered.signalArguments[2][0]], [3, 0])
        }
        var clicks = triggered.count

        mousePress(last, 4, 4)
        compare(last.opacity, 0.8)
        mouseMove(picker, 310, 100)
        compare(last.opacity, 0.8)
        mouseRelease(picker, 310, 100)
        compare([last.opacity, triggered.count], [1, clicks])

        // The first gap, or beside the only segment.
        var gapX = member.count > 1 ? xInPicker(picker, segment(picker, 0)) + segment(picker, 0).width + 1 : 0
        mouseClick(picker, gapX, picker.height / 2)
        compare(triggered.count, clicks)

        var title = "A title far too long for its segment, whichever picker shows it in a row of 300"
        if (member.count === 1)
            picker.segmentTitle = title
        else
            picker["segment" + (member.count - 1) + "Title"] = title
        var label = part(picker, "segment" + (member.count - 1) + "Label")
        verify(waitForRendering(picker))
        compare([label.text, label.elide, label.truncated], [title, Text.ElideRight, true])
        compare([label.mapToItem(last, 0, 0).x, label.width], [0, last.width])
        if (data.member === "button") {
            verify(last.clip)
            return
        }
        // An elided label fits; one taller than its segment is cut there.
        verify(label.contentWidth <= last.width)
        picker.layoutFontBaseSize = 40
        verify(waitForRendering(picker))
        verify(label.contentHeight > last.height && last.clip, "a label that cannot fit is cut at its segment")
    }

    function test_radius_data() {
        return pickerNames.map(function(member) { return { tag: member, member: member } })
    }

    function test_radius(data) {
        QtHandler.setPickerButtonRadius(3)
        var picker = placed(data.member, 300, 1)
        for (var i = 0; i < members[data.member].count; ++i)
            compare(segment(picker, i).radius, 3)
        qmlTestHarness.publishQtHandler(false)
        var alone = placed(data.member, 300, 1)
        compare(segment(alone, 0).radius, 0)
    }

    function test_tooltips_data() {
        var rows = []
        pickerNames.concat(["button"]).forEach(function(member) {
            rows.push({ tag: member + " hovering", member: member, pressed: false })
            rows.push({ tag: member + " pressed", member: member, pressed: true })
        })
        return rows
    }

    // With the picker at x 37: x is the pointer's x in the picker + 37, y
    // the pointer's y in its area + the segment's y; each segment's own
    // text on entering (segment 1 and the last), an exit on leaving each.
    function test_tooltips(data) {
        var member = members[data.member]
        // Away first: an area made under a resting pointer is entered at once.
        mouseMove(host, 5, 190)
        var picker = placed(data.member, 300, 1, { height: 24 })
        var texts = spy(picker, "tooltipTextChanged")
        var moves = spy(picker, "tooltipMousePositionChanged")
        var exits = spy(picker, "tooltipMouseExited")
        var visited = member.count > 2 ? [1, member.count - 1] : [member.count - 1]
        visited.forEach(function(index, step) {
            var rect = segment(picker, index)
            var px = xInPicker(picker, rect) + 5
            mouseMove(picker, px, 3)
            compare(texts.signalArguments[step][0], member.tips[index])
            if (data.pressed)
                mousePress(picker, px, 3)
            mouseMove(picker, px + 2, 4)
            var args = moves.signalArguments[moves.count - 1]
            compare([args[0], args[1]], [px + 2 + 37, 4 + rect.mapToItem(picker, 0, 0).y])
            if (data.pressed)
                mouseRelease(picker, px + 2, 4)
        })
        compare(texts.count, visited.length)
        compare(exits.count, visited.length - 1)
        mouseMove(host, 5, 190)
        compare(exits.count, visited.length)
    }

    // The face keeps tabInsetLR + 1 free on each side, an inset below 0
    // giving none; the whole height of the button takes clicks.
    function test_inlineButtonFace_data() {
        return [
            { tag: "120 at 1", width: 120, scale: 1, inset: 0, x: 1, w: 118, font: 11 },
            { tag: "240 at 2", width: 240, scale: 2, inset: -1, x: 0, w: 240, font: 22 },
            { tag: "180 at 1.5", width: 180, scale: 1.5, inset: 0, x: 1, w: 178, font: 16 }
        ]
    }

    function test_inlineButtonFace(data) {
        var button = placed("button", data.width, data.scale, { height: 30 * data.scale })
        var face = segment(button, 0)
        compare([button.tabInsetLR, xInPicker(button, face), face.width, face.height],
                [data.inset, data.x, data.w, 20 * data.scale])
        compare(face.mapToItem(button, 0, 0).y, 5 * data.scale)
        compare(face.radius, 0)
        compare(part(button, "segment0Label").font.pixelSize, data.font)
        var triggered = spy(button, "triggered")
        mouseClick(button, data.width / 2, 2)
        compare([triggered.count, triggered.signalArguments[0][0]], [1, 0])
        compareColor(face.color, "#9dc3ed")
        button.segmentSelected = true
        compareColor(face.color, "#4d9adf")
    }

    function test_inlineButtonAccessible() {
        var button = placed("button", 120, 1, { height: 24 })
        compare([button.Accessible.name, button.Accessible.role], ["InlineButton0", Accessible.Button])
        button.segmentTitle = ""
        var first = button.Accessible.name
        verify(/^InlineButton\d+$/.test(first), first)
        button.segmentTitle = "Run"
        compare(button.Accessible.name, "InlineButtonRun")
        button.segmentTitle = ""
        compare(button.Accessible.name, "InlineButton" + (Number(first.slice(12)) + 1))
        var triggered = spy(button, "triggered")
        button.Accessible.pressAction()
        compare([triggered.count, triggered.signalArguments[0][0]], [1, 0])
    }

    // The picker shows what its user wrote back, not the click.
    function test_hostIgnoringTriggered_data() {
        return pickerNames.map(function(member) { return { tag: member, member: member } })
    }

    function test_hostIgnoringTriggered(data) {
        var member = members[data.member]
        var picker = placed(data.member, 300, 1, { segmentSelected: member.flag ? true : 0 })
        mouseClick(segment(picker, member.count - 1))
        compareColor(segment(picker, 0).color, "#4d9adf")
        if (member.count > 1)
            compareColor(segment(picker, member.count - 1).color, "#9dc3ed")
    }

    // One of the documents of their own shape, in a row of rowWidth at x 37
    // of the host; tabs: labels for the tab row's model.
    function placedOther(name, rowWidth, scale, extra, tabs) {
        var row = createTemporaryObject(rowComponent, host, { x: 37, width: rowWidth, height: 150 })
        var properties = { pixelScaleFactor: scale || 1, width: rowWidth }
        for (var key in extra || {})
            properties[key] = extra[key]
        if (tabs !== undefined) {
            var model = createTemporaryObject(tabModelComponent, testCase)
            tabs.forEach(function(label, i) { model.append({ label: label, value: i }) })
            properties.model = model
        }
        var component = Qt.createComponent(folder + others[name].doc)
        compare(component.status, Component.Ready, component.errorString())
        var control = createTemporaryObject(component, row, properties)
        verify(control !== null)
        verify(waitForRendering(control))
        return control
    }

    function cell(control, name, index) {
        return part(control, (name === "tabRow" ? "segment_" : "segment") + index)
    }

    function test_othersLoad_data() {
        var rows = []
        for (var name in others) {
            ["windows", "osx", "linux", "ios", "android", "winrt"].forEach(function(platform) {
                rows.push({ tag: name + " on " + platform, name: name, platform: platform })
            })
        }
        return rows
    }

    function test_othersLoad(data) {
        qmlTestHarness.usePlatform(data.platform)
        var control = placedOther(data.name, 300, 1, {}, data.name === "tabRow" ? ["A", "B"] : undefined)
        compare(control.height, data.name === "six" || data.name === "eight" ? 96 : 0)
    }

    // xs, ys, ws, hs: each cell's place in the control, read back.
    function test_othersGeometry_data() {
        var rowOf = function(xs, y, w, h, n) {
            return { xs: xs, ys: xs.map(function() { return y }), ws: xs.map(function() { return w }),
                     hs: xs.map(function() { return h }) }
        }
        var twoRows = function(xs, top, bottom, w, h) {
            return { xs: xs.concat(xs), ys: xs.map(function() { return top }).concat(xs.map(function() { return bottom })),
                     ws: xs.concat(xs).map(function() { return w }), hs: xs.concat(xs).map(function() { return h }) }
        }
        var rows = [
            { tag: "eight at 1, 300", name: "eight", width: 300, scale: 1, root: 96,
              cells: twoRows([1, 76, 151, 226], 14, 62, 73, 20) },
            { tag: "eight at 2, 600", name: "eight", width: 600, scale: 2, root: 192,
              cells: twoRows([-3, 149, 301, 453], 28, 124, 148, 40) },
            { tag: "eight at 1.5, 450", name: "eight", width: 450, scale: 1.5, root: 144,
              cells: twoRows([0, 113, 226, 339], 21, 93, 110, 30) },
            { tag: "six at 1, 300", name: "six", width: 300, scale: 1, root: 96,
              cells: twoRows([1, 101, 201], 14, 62, 98, 20) },
            { tag: "six at 2, 600", name: "six", width: 600, scale: 2, root: 192,
              cells: twoRows([-2, 200, 402], 28, 124, 198, 40) },
            { tag: "status in 300", name: "status", width: 300, scale: 1, extra: { height: 24 },
              cells: rowOf([1, 76, 151, 226], 2, 73, 20) },
            { tag: "status in 600", name: "status", width: 600, scale: 2, extra: { height: 48 },
              cells: rowOf([-3, 149, 301, 453], 4, 148, 40) },
            { tag: "status without a height", name: "status", width: 300, scale: 1,
              cells: rowOf([1, 76, 151, 226], -10, 73, 20) },
            { tag: "light at 100", name: "light", width: 100, scale: 1, extra: { height: 30 },
              cells: { xs: [0, 33, 66], ys: [0, 0, 0], ws: [33, 33, 34], hs: [30, 30, 30] } },
            { tag: "light at 300", name: "light", width: 300, scale: 1, extra: { height: 30 },
              cells: { xs: [0, 100, 200], ys: [0, 0, 0], ws: [100, 100, 100], hs: [30, 30, 30] } },
            { tag: "four tabs in 400", name: "tabs4", width: 400, scale: 1, extra: { height: 24 },
              cells: rowOf([1, 101, 201, 301], 2, 98, 20) },
            { tag: "four tabs narrower than the row", name: "tabs4", width: 400, scale: 1,
              extra: { height: 24, width: 200 }, cells: rowOf([1, 101, 201, 301], 2, 98, 20) },
            { tag: "tab row of 3 in 300", name: "tabRow", width: 300, scale: 1, extra: { height: 30 },
              tabs: ["Project", "Folder", "Meeting"], cells: rowOf([0, 100, 200], 0, 100, 30) },
            { tag: "tab row of 7 in 100", name: "tabRow", width: 100, scale: 2, extra: { height: 30 },
              tabs: ["1", "2", "3", "4", "5", "6", "7"], cells: rowOf([0, 14, 28, 42, 56, 70, 84], 0, 14, 30) }
        ]
        return rows
    }

    function test_othersGeometry(data) {
        var control = placedOther(data.name, data.width, data.scale, data.extra, data.tabs)
        if (data.root !== undefined)
            compare(control.height, data.root)
        var cells = data.cells
        for (var i = 0; i < cells.xs.length; ++i) {
            var at = cell(control, data.name, i).mapToItem(control, 0, 0)
            var item = cell(control, data.name, i)
            compare([at.x, at.y, item.width, item.height], [cells.xs[i], cells.ys[i], cells.ws[i], cells.hs[i]],
                    "cell " + i)
        }
    }

    function test_othersContract_data() {
        return ["six", "eight", "status", "tabs4", "light", "tabRow"].map(function(name) {
            return { tag: name, name: name }
        })
    }

    // Every cell reports its own index once and the selection stays; the
    // current one reports again; a press dragged out reports nothing.
    function test_othersContract(data) {
        var tabs = data.name === "tabRow" ? ["Generic", "People", "Location", "Event"] : undefined
        var control = placedOther(data.name, 400, 1, { height: data.name === "six" || data.name === "eight"
                                                                ? 96 : 30 }, tabs)
        var count = tabs ? tabs.length : others[data.name].count
        var triggered = spy(control, "triggered")
        var selection = data.name === "light" ? "itemTrafficLight" : "segmentSelected"
        for (var i = 0; i < count; ++i)
            mouseClick(cell(control, data.name, i))
        compare(triggered.count, count)
        for (i = 0; i < count; ++i)
            compare(triggered.signalArguments[i][0], i)
        compare(control[selection], 0)
        mouseClick(cell(control, data.name, 0))
        compare([triggered.count, triggered.signalArguments[count][0]], [count + 1, 0])
        var last = cell(control, data.name, count - 1)
        mousePress(last, 2, 2)
        mouseMove(host, 5, 190)
        mouseRelease(host, 5, 190)
        compare([triggered.count, last.opacity], [count + 1, 1])
    }

    // Shown segments keep their places; the hidden one takes no pointer.
    function test_sixHidesUntitled() {
        mouseMove(host, 5, 190)
        var control = placedOther("six", 300, 1, { segment1Title: "", segment4Title: "" })
        var triggered = spy(control, "triggered")
        var texts = spy(control, "tooltipTextChanged")
        verify(!cell(control, "six", 1).visible)
        verify(!part(control, "segment1MouseArea").visible)
        compare(cell(control, "six", 2).mapToItem(control, 0, 0).x, 201)
        compare(cell(control, "six", 5).mapToItem(control, 0, 0).x, 201)
        mouseMove(control, 110, 24)
        mouseClick(control, 110, 24)
        compare([triggered.count, texts.count], [0, 0])
        mouseClick(control, 210, 70)
        compare([triggered.count, triggered.signalArguments[0][0]], [1, 5])
    }

    // Selections outside the cells mark none; the status picker has no
    // pressed look; a clicked tab holds the focus; an empty tab row shows
    // nothing; the markers do not scale.
    function test_othersStates() {
        var eight = placedOther("eight", 300, 1, { segmentSelected: 8 })
        for (var i = 0; i < 8; ++i)
            compareColor(cell(eight, "eight", i).color, "#9dc3ed")
        var light = placedOther("light", 300, 1, { itemTrafficLight: 3, height: 30 })
        for (i = 0; i < 3; ++i)
            compareColor(cell(light, "light", i).color, "#ebebeb")
        var reported = spy(light, "triggered")
        mouseClick(cell(light, "light", 2))
        compare(reported.signalArguments[0][0], 2)
        compare(part(light, "segment1Label").text, "Yellow")

        var status = placedOther("status", 300, 1, { height: 24 })
        mousePress(cell(status, "status", 1))
        compare(cell(status, "status", 1).opacity, 1)
        compareColor(cell(status, "status", 1).color, "#9dc3ed")
        mouseRelease(cell(status, "status", 1))

        var tabs = placedOther("tabs4", 400, 1, { height: 24 })
        mouseClick(cell(tabs, "tabs4", 2))
        verify(cell(tabs, "tabs4", 2).activeFocus)

        var empty = placedOther("tabRow", 300, 1, { height: 30 }, [])
        var none = spy(empty, "triggered")
        compare(findChild(empty, "segment_0"), null)
        mouseClick(empty, 150, 15)
        compare(none.count, 0)

        ;[1, 2].forEach(function(scale) {
            var row = placedOther("tabRow", 300, scale, { height: 30, segmentSelected: 1 }, ["A", "B", "C"])
            compare([0, 1, 2].map(function(k) { return findChild(cell(row, "tabRow", k), "marker").height }),
                    [1, 4, 1], "scale " + scale)
            row.segmentSelected = 5
            compare([0, 1, 2].map(function(k) { return findChild(cell(row, "tabRow", k), "marker").height }),
                    [1, 1, 1], "none current")
        })
    }

    function test_othersTooltips_data() {
        return [
            { tag: "eight", name: "eight", upper: 1, lower: 5, height: 96 },
            { tag: "six", name: "six", upper: 1, lower: 4, height: 96 },
            { tag: "status", name: "status", upper: 1, height: 24 },
            { tag: "four tabs", name: "tabs4", upper: 1, height: 24 }
        ]
    }

    // Two-row pickers report a lower segment at the y of the one above it;
    // the status picker and the tab selector report in their own
    // coordinates. Each cell's default text on entering.
    function test_othersTooltips(data) {
        mouseMove(host, 5, 190)
        var control = placedOther(data.name, 300, 1, { height: data.height })
        var texts = spy(control, "tooltipTextChanged")
        var moves = spy(control, "tooltipMousePositionChanged")
        var exits = spy(control, "tooltipMouseExited")
        var report = function(index, dy) {
            var at = cell(control, data.name, index).mapToItem(control, 0, 0)
            mouseMove(control, at.x + 5, at.y + 3 + dy)
            mouseMove(control, at.x + 6, at.y + 3 + dy)
            var args = moves.signalArguments[moves.count - 1]
            return { x: args[0], y: args[1], at: at }
        }
        var upper = report(data.upper, 0)
        compare(texts.signalArguments[0][0], others[data.name].tips[data.upper])
        if (data.lower !== undefined) {
            var lower = report(data.lower, 0)
            compare(lower.y, upper.y, "the lower row reports as the upper")
            compare(lower.x, lower.at.x + 6)
            compare(texts.signalArguments[1][0], others[data.name].tips[data.lower])
        } else {
            compare([upper.x, upper.y], [upper.at.x + 6, upper.at.y + 3])
        }
        compare(upper.x, upper.at.x + 6)
        mouseMove(host, 5, 190)
        compare(exits.count, data.lower !== undefined ? 2 : 1)
    }
}

