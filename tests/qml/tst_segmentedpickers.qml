import QtQuick 2.10
import QtTest 1.2

// The one-row segmented pickers of one to five segments and the inline
// button, made from their documents in a plain host: default heights per
// platform, the segment geometry, the click and press contract, the radius
// the controller answers, the tooltip signals and the button's face and
// accessible name.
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

    Item {
        id: host
        width: 700
        height: 200
    }

    Component {
        id: spyComponent
        SignalSpy {}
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
        verify(last.clip)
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
}
