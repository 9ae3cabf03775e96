import QtQuick 2.10
import QtTest 1.2

// The protection level: the tumbler with its Remove and Set bar, the
// pop-over that drives the same tumbler from its own footer, and the
// inspector's protection row that opens it in place or asks for the
// pop-over.
DocumentTestCase {
    id: testCase
    name: "MapExtInspectorSecurity"
    width: 340
    height: 700

    property var tumblerComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerSecurityLevelInline.qml")
    property var popOverComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerSecurityLevel.qml")
    property var inspectorComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtInspector.qml")

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(signalSpyComponent, testCase, { target: target, signalName: signalName })
    }

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    function createTumbler(properties) {
        compare(tumblerComponent.status, Component.Ready, tumblerComponent.errorString())
        qmlTestHarness.usePlatform("windows")
        var tumbler = createRendered(tumblerComponent, properties || {})
        QtHandler.clear()
        return tumbler
    }

    function columnOf(tumbler) {
        return part(tumbler, "securityTumblerColumn")
    }

    // The label of the row the tumbler shows as current.
    function shownLabel(tumbler) {
        var column = columnOf(tumbler)
        return column.currentItem ? column.currentItem.text : ""
    }

    // ------------------------------------------------------------ tumbler

    function test_setSendsTheRowShown_data() {
        return [
            { tag: "loaded 3", load: 3, row: "L3: Confidential", sent: 3 },
            { tag: "loaded 0", load: 0, row: "L0: Unclassified", sent: 0 },
            { tag: "loaded 3, turned to 5", load: 3, turn: 5, row: "L5: Top Secret", sent: 5 },
            { tag: "a stored 99 after 4", before: 4, load: 99, row: "L0: Unclassified", sent: 0 },
            { tag: "a stored 7 after 5", before: 5, load: 7, row: "L0: Unclassified", sent: 0 },
            { tag: "a stored -1 after 3", before: 3, load: -1, row: "L0: Unclassified", sent: 0 },
            { tag: "a stored 99, turned to 2", load: 99, turn: 2, row: "L2: Restricted", sent: 2 }
        ]
    }

    function test_setSendsTheRowShown(data) {
        var tumbler = createTumbler()
        var column = columnOf(tumbler)
        var order = []
        tumbler.setButtonPressed.connect(function() { order.push("setButtonPressed after " + recorded().join(";")) })
        if (data.before !== undefined)
            tumbler.loadProtectionLevel(data.before)
        qmlTestHarness.traceDocuments(true)
        tumbler.loadProtectionLevel(data.load)
        compare(tumbler.protectionLevel, data.load, "the level given is kept")
        if (data.turn !== undefined)
            column.currentIndex = data.turn
        tryVerify(function() { return shownLabel(tumbler) === data.row }, 2000, "shows " + shownLabel(tumbler))
        mouseClick(part(tumbler, "securitySetButton"))
        compare(recorded(), ["selectedItemProtectionLevelChanged(" + data.sent + ")"])
        compare(order, ["setButtonPressed after selectedItemProtectionLevelChanged(" + data.sent + ")"])
        compare(qmlTestHarness.traceLines(), ["SECURITY loadProtectionLevel(_protectionLevel) " + data.load,
                                              "setSecurityFromPicker: " + data.sent])
    }

    function test_removeSendsZeroAndLeavesTheTumbler() {
        var tumbler = createTumbler()
        var column = columnOf(tumbler)
        var order = []
        tumbler.clearButtonPressed.connect(function() { order.push("clearButtonPressed after " + recorded().join(";")) })
        var set = spyOn(tumbler, "setButtonPressed")
        tumbler.loadProtectionLevel(4)
        mouseClick(part(tumbler, "securityRemoveButton"))
        compare(recorded(), ["selectedItemProtectionLevelChanged(0)"])
        compare(order, ["clearButtonPressed after selectedItemProtectionLevelChanged(0)"])
        compare([column.currentIndex, set.count], [4, 0])
    }

    function test_aRowClickMakesItCurrentAndSendsNothing() {
        var tumbler = createTumbler()
        var column = columnOf(tumbler)
        tumbler.loadProtectionLevel(2)
        var below = part(column, "securityRow3")
        tryVerify(function() { return below.visible && Math.abs(below.displacement - 1) < 0.01 })
        mouseClick(below)
        compare(column.currentIndex, 3)
        tryVerify(function() { return Math.abs(below.displacement) < 0.01 }, 2000, "the clicked row turns to the middle")
        compare(recorded(), [])
    }

    function test_rowsFadeWithTheirDistance_data() {
        return [
            { tag: "current", displacement: 0, opacity: 1 },
            { tag: "one step", displacement: 1, opacity: 0.36 },
            { tag: "a quarter past one", displacement: 1.25, opacity: 0.2 },
            { tag: "two steps", displacement: 2, opacity: 0.2 }
        ]
    }

    function test_rowsFadeWithTheirDistance(data) {
        var tumbler = createTumbler()
        fuzzyCompare(tumbler.rowOpacity(data.displacement), data.opacity, 0.001)
        tumbler.loadProtectionLevel(2)
        var column = columnOf(tumbler)
        // The rows of the settled tumbler sit whole steps away.
        tryVerify(function() { return Math.abs(part(column, "securityRow2").displacement) < 0.001 })
        if (data.displacement === Math.round(data.displacement)) {
            var row = part(column, "securityRow" + (2 + data.displacement))
            fuzzyCompare(row.opacity, data.opacity, 0.001)
        }
    }

    function test_layoutAndStyle_data() {
        return [
            { tag: "light, inset", dark: false, inset: true, buttons: true, left: 38, rows: "black",
              remove: "black", line: "#444444" },
            { tag: "dark, no inset", dark: true, inset: false, buttons: true, left: 0, rows: "white",
              remove: "white", line: "#888888" },
            { tag: "no buttons", dark: false, inset: true, buttons: false, left: 38, rows: "black",
              remove: "black", line: "#444444" }
        ]
    }

    function test_layoutAndStyle(data) {
        var tumbler = createTumbler({ darkBackgroundUIStyle: data.dark, insetContent: data.inset,
                                      showInlineButtons: data.buttons })
        var column = columnOf(tumbler)
        var bar = part(tumbler, "securityButtonBar")
        compare([tumbler.width, tumbler.height, column.height], [320, 220, 172])
        compare([origin(tumbler, column).x, origin(tumbler, bar).x], [data.left, data.left])
        compare(bar.visible, data.buttons)
        compareColor(part(column, "securityRow0").color, data.rows)
        compareColor(part(tumbler, "securityRemoveButton").labelColor, data.remove)
        compareColor(part(tumbler, "securitySetButton").labelColor, "#4d9ade")
        compareColor(part(tumbler, "securityButtonBarLine").color, data.line)
        compare(tumbler.labelFont.pixelSize, 12, "the Windows size")
    }

    // ------------------------------------------------------------ pop-over

    function test_thePopOverDrivesItsTumblerFromItsFooter() {
        compare(popOverComponent.status, Component.Ready, popOverComponent.errorString())
        qmlTestHarness.usePlatform("windows")
        var picker = createRendered(popOverComponent, { width: 380, height: 232, visible: true })
        var tumbler = part(picker, "protectionPicker_")
        compare([tumbler.showInlineButtons, tumbler.insetContent], [false, false])
        compareColor(tumbler.color, "transparent")
        verify(!part(tumbler, "securityButtonBar").visible)
        QtHandler.clear()

        picker.loadProtectionLevel(99)
        compare([picker.levelIndex, columnOf(tumbler).currentIndex], [99, 0])
        picker.loadProtectionLevel(3)
        compare([picker.protectionLevel, tumbler.protectionLevel], [3, 3])
        picker.protectionLevel = 2
        compare(tumbler.protectionLevel, 2, "the level is the wheel's own")
        columnOf(tumbler).currentIndex = 4
        mouseClick(part(picker, "setLabel"))
        mouseClick(part(picker, "removeLabel"))
        compare(recorded(), ["selectedItemProtectionLevelChanged(4)", "selectedItemProtectionLevelChanged(0)"])
        compare(columnOf(tumbler).currentIndex, 4, "Remove leaves the row")
        verify(picker.visible)
    }

    function createPopOver(properties) {
        compare(popOverComponent.status, Component.Ready, popOverComponent.errorString())
        qmlTestHarness.usePlatform("windows")
        var values = { width: 380, height: 232, direction: 2, title: "Set Protection Level", displayTitle: true,
                       visible: true }
        for (var key in properties || {})
            values[key] = properties[key]
        var picker = createRendered(popOverComponent, values)
        QtHandler.clear()
        return picker
    }

    // Each footer text clicked where it is drawn, after a load and an
    // optional click on a wheel row.
    function test_theFooterCommandsGoThroughTheWheel_data() {
        return [
            { tag: "Set after loading 3", load: 3, click: "setLabel", sent: [3], row: 3 },
            { tag: "Set after a click on the row below", load: 3, turn: 4, click: "setLabel", sent: [4], row: 4 },
            { tag: "Set after a click on the row above", load: 3, turn: 2, click: "setLabel", sent: [2], row: 2 },
            { tag: "Set after loading 99", load: 99, click: "setLabel", sent: [0], row: 0 },
            { tag: "Remove leaves the wheel", load: 3, turn: 4, click: "removeLabel", sent: [0], row: 4 },
            { tag: "the hint", load: 3, turn: 4, click: "footerLabel", sent: [], row: 4 }
        ]
    }

    function test_theFooterCommandsGoThroughTheWheel(data) {
        var picker = createPopOver()
        var column = columnOf(part(picker, "protectionPicker_"))
        picker.loadProtectionLevel(data.load)
        if (data.turn !== undefined) {
            var row = part(column, "securityRow" + data.turn)
            tryVerify(function() { return row.visible && Math.abs(Math.abs(row.displacement) - 1) < 0.01 })
            mouseClick(row)
            compare(column.currentIndex, data.turn, "the click turns the wheel")
        }
        compare(recorded(), [], "turning stores nothing")
        mouseClick(part(picker, data.click))
        compare(recorded(), data.sent.map(function(level) { return "selectedItemProtectionLevelChanged(" + level + ")" }))
        compare([column.currentIndex, picker.levelIndex, picker.visible], [data.row, data.load, true])
    }

    // The host's 380 by 232: the title row and the footer inside a content
    // frame 4 in from the edges, the wheel's area 4 clear of both.
    function test_theLayoutFollowsTheScale_data() {
        return [
            { tag: "S 1", s: 1, title: true, titleFont: 13, footerFont: 12, titleRow: 28, footer: 24, areaTop: 36 },
            { tag: "S 1.5", s: 1.5, title: true, titleFont: 19, footerFont: 18, titleRow: 42, footer: 36, areaTop: 54 },
            { tag: "S 1.5, no title", s: 1.5, title: false, titleFont: 19, footerFont: 18, titleRow: 42, footer: 36,
              areaTop: 12 }
        ]
    }

    function test_theLayoutFollowsTheScale(data) {
        var s = data.s
        var picker = createPopOver({ width: 380 * s, height: 232 * s, pixelScaleFactor: s, displayTitle: data.title })
        var frame = part(picker, "contentFrame_")
        var title = part(picker, "popoverTitle_")
        var titleText = part(picker, "popoverTitleText_")
        var area = part(picker, "contentRectangle")
        var footer = part(picker, "pickerFooter")
        var tumbler = part(picker, "protectionPicker_")
        var set = part(picker, "setLabel")
        var remove = part(picker, "removeLabel")
        var hint = part(picker, "footerLabel")
        compare([origin(picker, frame).x, origin(picker, frame).y, frame.width, frame.height, frame.border.width],
                [4 * s, 4 * s, 372 * s, 224 * s, 0])
        compare([title.visible, title.height, titleText.text, titleText.font.pixelSize, titleText.renderType],
                [data.title, data.titleRow, "SET PROTECTION LEVEL", data.titleFont, picker.fontRenderType])
        compareColor(titleText.color, "#909090")
        compare([origin(picker, area).x, origin(picker, area).y, area.width], [5 * s, data.areaTop, 370 * s])
        compare(origin(picker, footer).y - (origin(picker, area).y + area.height), 4 * s, "the gap above the footer")
        compare([footer.height, origin(picker, footer).y + footer.height], [data.footer, 228 * s])
        compare([tumbler.width, tumbler.height, columnOf(tumbler).height, origin(tumbler, columnOf(tumbler)).x,
                 tumbler.pixelScaleFactor], [area.width, area.height, 172 * s, 0, s])
        compare([set.font.pixelSize, remove.font.pixelSize, hint.font.pixelSize],
                [data.footerFont, data.footerFont, data.footerFont])
        compare([set.text, hint.text, remove.text], ["Set", "Drag up/down to select", "Remove"])
        compare([origin(frame, set).x, origin(frame, remove).x + remove.width, set.height, remove.height],
                [0, frame.width, footer.height, footer.height])
        compare([set.width, remove.width], [set.implicitWidth, remove.implicitWidth])
        compareColor(set.color, "#4d9adf")
        compareColor(remove.color, "#4d9adf")
        compareColor(hint.color, "#909090")
        ;["popoverTitleDivider_", "pickerFooterDivider"].forEach(function(name) {
            var line = part(picker, name)
            compare([line.height, line.width, line.opacity], [1 * s, frame.width, 0.2], name)
            compareColor(line.color, "#909090", name)
        })
        compare(origin(picker, part(picker, "pickerFooterDivider")).y + 1 * s, origin(picker, footer).y)
    }

    // ----------------------------------------------------- protection row

    function createInspector(properties) {
        compare(inspectorComponent.status, Component.Ready, inspectorComponent.errorString())
        qmlTestHarness.usePlatform("windows")
        var values = { width: 320, height: 700 }
        for (var key in properties || {})
            values[key] = properties[key]
        var inspector = createRendered(inspectorComponent, values)
        QtHandler.clear()
        return inspector
    }

    // Scrolls the inspector's details so that item's bottom is in view:
    // the rows above the protection row push it below the window.
    function reveal(inspector, item) {
        var view = part(inspector, "extInspectorScrollView")
        var bottom = item.mapToItem(view, 0, item.height).y
        if (bottom > view.height)
            view.contentY += bottom - view.height
        waitForRendering(inspector)
    }

    function load(inspector, values) {
        inspector.itemIsLoading = true
        for (var key in values)
            inspector[key] = values[key]
        inspector.initUIFromValues()
        inspector.itemIsLoading = false
    }

    function rowTumbler(inspector) {
        var area = part(inspector, "extInspectorSecurityInPlacePicker")
        return findChild(area, "securityTumblerColumn").parent.parent
    }

    function test_theRowShowsTheLevelTheControllerNamed_data() {
        return [
            { tag: "0", level: 0, hr: "L0: Unclassified", color: "#9a9a9a" },
            { tag: "3", level: 3, hr: "L3: Confidential", color: "black" },
            { tag: "7", level: 7, hr: "L7: Unclassified", color: "black" }
        ]
    }

    function test_theRowShowsTheLevelTheControllerNamed(data) {
        var inspector = createInspector()
        load(inspector, { protectionLevel: data.level, protectionLevelHR: data.hr })
        var label = part(inspector, "extInspectorSecurityLabel")
        compare([label.text, label.textFormat], [data.hr, Text.PlainText])
        compareColor(label.color, data.color)
        compare(part(inspector, "extInspectorSecurityIcon").source, "qrc:/Elements/png/security.png")
        inspector.inspectorDarkUIStyle = true
        compare(part(inspector, "extInspectorSecurityIcon").source, "qrc:/Elements/png/securityWhite.png")
    }

    function test_inPlaceTheButtonOpensTheTumblerAtTheStoredLevel() {
        var inspector = createInspector({ useInPlacePickers: true })
        load(inspector, { protectionLevel: 2, protectionLevelHR: "L2: Restricted" })
        var row = part(inspector, "extInspectorSecurity")
        var button = part(inspector, "extInspectorSecurityPicker")
        var triangle = part(inspector, "extInspectorSecurityPickerTriangle")
        var tumbler = rowTumbler(inspector)
        var closedHeight = row.height
        qmlTestHarness.traceDocuments(true)

        mouseClick(button)
        compare([row.inPlacePickerVisible, triangle.visible], [true, true])
        compare(row.height, closedHeight + 220)
        compare(columnOf(tumbler).currentIndex, 2)
        compare([tumbler.width, tumbler.x, part(inspector, "extInspectorSecurityInPlacePicker").width],
                [row.width, 0, row.width], "the tumbler fills the area")
        verify(qmlTestHarness.traceLines().indexOf("TOGGLE SECURITY TUMBLER") >= 0)
        verify(qmlTestHarness.traceLines().indexOf("extInspectorSecurity PickerTriangle onVisibleChanged") >= 0)

        // A level turned but not set is gone at the next opening.
        columnOf(tumbler).currentIndex = 5
        mouseClick(button)
        compare([row.inPlacePickerVisible, row.height], [false, closedHeight])
        mouseClick(part(inspector, "extInspectorSecurityLabelFrame"), 60, 5)
        compare(row.inPlacePickerVisible, true, "a tap on the label line acts like the button")
        compare(columnOf(tumbler).currentIndex, 2)
        compare(recorded(), ["endEdit(true)", "endEdit(true)", "endEdit(true)"])
    }

    function test_setAndRemoveCloseTheArea_data() {
        return [
            { tag: "Set", button: "securitySetButton", sent: 4 },
            { tag: "Remove", button: "securityRemoveButton", sent: 0 }
        ]
    }

    function test_setAndRemoveCloseTheArea(data) {
        var inspector = createInspector({ useInPlacePickers: true })
        load(inspector, { protectionLevel: 4, protectionLevelHR: "L4: Secret" })
        var row = part(inspector, "extInspectorSecurity")
        mouseClick(part(inspector, "extInspectorSecurityPicker"))
        var tumbler = rowTumbler(inspector)
        reveal(inspector, tumbler)
        QtHandler.clear()
        mouseClick(part(tumbler, data.button))
        compare(recorded(), ["selectedItemProtectionLevelChanged(" + data.sent + ")"])
        compare(row.inPlacePickerVisible, false)
        compare(part(inspector, "extInspectorSecurityLabel").text, "L4: Secret", "the reload brings the label")
    }

    function test_aReadOnlyTaskHasNoButtonAndNoMarker() {
        var inspector = createInspector({ useInPlacePickers: true })
        var row = part(inspector, "extInspectorSecurity")
        row.inPlacePickerVisible = true
        load(inspector, { protectionLevel: 3, protectionLevelHR: "L3: Confidential", itemIsReadOnly: true })
        compare(row.inPlacePickerVisible, false, "the load closes the area")
        compare([part(inspector, "extInspectorSecurityPicker").visible,
                 part(inspector, "extInspectorSecurityPickerTriangle").visible], [false, false])
        var spy = spyOn(inspector, "showProtectionPicker")
        mouseClick(part(inspector, "extInspectorSecurityLabelFrame"), 60, 5)
        compare(recorded(), [], "a label-line tap does nothing")
        row.buttonSteps()
        compare(recorded(), ["endEdit(true)"], "the button steps end after ending the edit")
        compare([row.inPlacePickerVisible, spy.count], [false, 0])
    }

    function test_popUpPickingAsksTheHostAndKeepsTheHeight() {
        var inspector = createInspector({ useInPlacePickers: false })
        load(inspector, { protectionLevel: 1, protectionLevelHR: "L1: Controlled Unclassified" })
        var row = part(inspector, "extInspectorSecurity")
        var height = row.height
        var spy = spyOn(inspector, "showProtectionPicker")
        mouseClick(part(inspector, "extInspectorSecurityPicker"))
        mouseClick(part(inspector, "extInspectorSecurityLabelFrame"), 60, 5)
        compare([spy.count, row.height, row.inPlacePickerVisible], [2, height, false])
        compare(recorded(), ["endEdit(true)", "endEdit(true)"])
    }

    function test_theSectionLineFollowsTheSpacerAndTheProgressRow() {
        var inspector = createInspector()
        var spacer = part(inspector, "extInspectorSecuritySpacer")
        var line = part(inspector, "extInspectorSecuritySectionLine")
        compare([part(inspector, "extInspectorSecurityClosingLine").visible, spacer.visible, line.visible],
                [true, true, true])
        compare(spacer.height, inspector.sectionSpacerHeight)
        part(inspector, "extInspectorProgressInput").visible = false
        compare([spacer.visible, line.visible], [true, false])
        part(inspector, "extInspectorProgressInput").visible = true
        inspector.enableSectionSpacer = false
        compare([spacer.visible, line.visible], [false, false])
    }
}
