import QtQuick 2.10
import QtTest 1.2

// The dashboard settings inspector: its metrics on each platform, the rows
// shown with and without spacers and period rows, the panel switches and
// the preview size as they reach the controller, and scrolling.
DocumentTestCase {
    id: testCase
    name: "DashboardSettingsInspector"
    width: 400
    height: 900

    property var inspectorComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtDashboardSettingsInspector.qml")

    readonly property var allChildren: ["extInspectorStatisticsSpacer", "extInspectorStatisticsSpacerLine",
        "extInspectorStatisticsHeader", "extInspectorStatisticsRows", "extInspectorPeriodSpacer",
        "extInspectorPeriodRows", "extInspectorStatisticsLine", "extInspectorPanelSettingsSpacer",
        "extInspectorPanelSettingsSpacerLine", "extInspectorPanelSettingsHeader", "extInspectorDefaults",
        "extInspectorPanelSettingsLine", "extInspectorDefaultPanelsSpacer", "extInspectorDefaultPanelsSpacerLine",
        "extInspectorDefaultPanelsHeader", "extInspectorDefaultPanelRows"]

    function createInspector(platform, properties) {
        compare(inspectorComponent.status, Component.Ready, inspectorComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        var values = { width: 380, height: 860 }
        for (var key in properties || {})
            values[key] = properties[key]
        var inspector = createRendered(inspectorComponent, values)
        QtHandler.clear()
        return inspector
    }

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    // The codes of the switch rows, in the column's order.
    function switchRows(inspector) {
        var rows = []
        var walk = function(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.panelCode !== undefined && child.panelShown !== undefined)
                    rows.push(child)
                else
                    walk(child)
            }
        }
        walk(inspector)
        return rows
    }

    function highlightedCodes(inspector) {
        return switchRows(inspector).filter(function(row) {
            return part(row, "panelSwitch").selectedIndex === 0
        }).map(function(row) { return row.panelCode })
    }

    function test_metricsFollowThePlatformAndScale_data() {
        return [
            { tag: "windows", os: "windows", psf: 1, row: 32, spacer: 24, font: 13, icon: "project.png" },
            { tag: "windows at 2", os: "windows", psf: 2, row: 64, spacer: 48, font: 26, icon: "project@2x.png" },
            { tag: "winrt", os: "winrt", psf: 1, row: 38, spacer: 24, font: 13, icon: "project.png" },
            { tag: "winrt at 2", os: "winrt", psf: 2, row: 76, spacer: 48, font: 26, icon: "project@2x.png" },
            { tag: "android", os: "android", psf: 1, row: 48, spacer: 32, font: 18, icon: "project.png" },
            { tag: "android at 2", os: "android", psf: 2, row: 96, spacer: 64, font: 31, icon: "project@2x.png" },
            { tag: "unnamed", os: "plan9", psf: 1, row: 32, spacer: 24, font: 13, icon: "project.png" },
            { tag: "unnamed at 2", os: "plan9", psf: 2, row: 64, spacer: 48, font: 26, icon: "project@2x.png" },
            { tag: "below the threshold", os: "windows", psf: 1.05, row: 33, spacer: 25, font: 13,
              icon: "project.png" },
            { tag: "at the threshold", os: "windows", psf: 1.1, row: 35, spacer: 26, font: 14,
              icon: "project@2x.png" },
            { tag: "dark", os: "windows", psf: 1, dark: true, row: 32, spacer: 24, font: 13,
              icon: "projectWhite.png" },
            { tag: "dark at 2", os: "windows", psf: 2, dark: true, row: 64, spacer: 48, font: 26,
              icon: "projectWhite@2x.png" }
        ]
    }

    function test_metricsFollowThePlatformAndScale(data) {
        var inspector = createInspector(data.os, { pixelScaleFactor: data.psf, inspectorDarkUIStyle: !!data.dark })
        var header = part(inspector, "extInspectorPanelSettingsHeader")
        compare([part(inspector, "extInspectorPanel0").height, part(inspector, "extInspectorDefaults").height,
                 header.height, part(inspector, "extInspectorStatisticsSpacer").height],
                [data.row, data.row, data.row, data.spacer])
        compare([part(header, "sectionTitle").font.pixelSize, part(inspector, "extInspectorDefaultsLabel").font.pixelSize],
                [data.font, data.font])
        compare(String(part(header, "sectionIcon").source), "qrc:/Elements/png/" + data.icon)
        compareColor(part(header, "sectionTitle").color, data.dark ? "white" : "black")
        compareColor(part(inspector, "extInspectorStatisticsLine").color, data.dark ? "#252525" : "#c8c7cc")
        compareColor(header.color, data.dark ? "#a2000000" : "#a2ffffff")
    }

    // At scale 1 on the desktop: rows and headers 32, spacers 24, rules 1.
    function test_layoutFollowsSpacersAndPeriodRows_data() {
        var noSpacers = ["extInspectorStatisticsSpacer", "extInspectorStatisticsSpacerLine", "extInspectorPeriodSpacer",
                         "extInspectorPanelSettingsSpacer", "extInspectorPanelSettingsSpacerLine",
                         "extInspectorDefaultPanelsSpacer", "extInspectorDefaultPanelsSpacerLine"]
        var noPeriods = ["extInspectorPeriodSpacer", "extInspectorPeriodRows"]
        return [
            { tag: "everything", spacers: true, periods: true, hidden: [], height: 773 },
            { tag: "no period rows", spacers: true, periods: false, hidden: noPeriods, height: 589 },
            { tag: "no spacers", spacers: false, periods: true, hidden: noSpacers, height: 674 },
            { tag: "neither", spacers: false, periods: false, hidden: noSpacers.concat(noPeriods), height: 514 }
        ]
    }

    function test_layoutFollowsSpacersAndPeriodRows(data) {
        var inspector = createInspector("windows", { enableSectionSpacer: data.spacers,
                                                     displayExtendedStats: data.periods })
        var column = part(inspector, "extInspectorDashboardDefaultsColumn")
        verify(waitForItemPolished(column))
        var shown = []
        for (var i = 0; i < column.children.length; ++i) {
            if (column.children[i].visible)
                shown.push(column.children[i].objectName)
        }
        compare(shown, allChildren.filter(function(name) { return data.hidden.indexOf(name) < 0 }))
        compare(column.height, data.height)
        compare(part(inspector, "extInspectorScrollView").contentHeight, data.height + 128)
        var above = part(inspector, data.periods ? "extInspectorPeriodRows" : "extInspectorStatisticsRows")
        compare(part(inspector, "extInspectorStatisticsLine").y, above.y + above.height)
        var closing = part(inspector, "extInspectorDashboardDefaultsColumnLine")
        compare([closing.x, closing.y + closing.height, closing.width], [38, data.height, inspector.width - 38])
    }

    function test_switchRowsSendTheirPanelCodes_data() {
        return [
            { tag: "Weekly Statistics", flag: "displayStatsCompletionWeekly", code: 100 },
            { tag: "Daily Statistics", flag: "displayStatsCompletionDaily", code: 101 },
            { tag: "Last Year", flag: "displayStatsCompletionLastYear", code: 102 },
            { tag: "Current Year", flag: "displayStatsCompletionCurrentYear", code: 103 },
            { tag: "Current Quarter", flag: "displayStatsCompletionCurrentQuarter", code: 104 },
            { tag: "Current Month", flag: "displayStatsCompletionCurrentMonth", code: 105 },
            { tag: "Current Week", flag: "displayStatsCompletionCurrentWeek", code: 106 },
            { tag: "Inbox", flag: "displayInbox", code: 0 },
            { tag: "Overdue", flag: "displayOverdue", code: 1 },
            { tag: "Today", flag: "displayToday", code: 2 },
            { tag: "This Week", flag: "displayThisWeek", code: 3 },
            { tag: "Urgent and Important", flag: "displayUrgentAndImportant", code: 10 },
            { tag: "Urgent", flag: "displayUrgent", code: 9 },
            { tag: "Important", flag: "displayImportant", code: 8 },
            { tag: "Someday", flag: "displaySomeday", code: 5 },
            { tag: "Everything", flag: "displayEverything", code: 6 },
            { tag: "Priority", flag: "displayPriority", code: 7 }
        ]
    }

    function test_switchRowsSendTheirPanelCodes(data) {
        var inspector = createInspector()
        var rows = switchRows(inspector)
        compare(rows.map(function(row) { return row.panelCode }),
                test_switchRowsSendTheirPanelCodes_data().map(function(row) { return row.code }),
                "one row for each panel but the flagged one, in the column's order")
        var row = part(inspector, "extInspectorPanel" + data.code)
        var button = part(row, "panelSwitch")
        compare(part(button, "segment0Label").text, data.tag)
        compare([button.x, button.width, button.height], [44, row.width - 52, 32])
        inspector.displayFlagged = true

        mouseClick(button, button.width / 2, button.height / 2)
        compare(recorded(), ["endEdit(true)", "closeAllPickers", "toggleProjectDashboard(" + data.code + ")"])
        compare(highlightedCodes(inspector), [], "the row waits for the controller")
        inspector[data.flag] = true
        compare(highlightedCodes(inspector), [data.code])

        QtHandler.clear()
        inspector.itemIsLoading = true
        mouseClick(button, button.width / 2, button.height / 2)
        compare(recorded(), ["endEdit(true)", "closeAllPickers"], "nothing is sent while loading")
        compare(highlightedCodes(inspector), [data.code])
        inspector[data.flag] = false
        compare(highlightedCodes(inspector), [])
    }

    function test_previewSegmentFollowsTheItems_data() {
        return [
            { tag: "0", items: 0, segment: 0 },
            { tag: "1", items: 1, segment: 0 },
            { tag: "4", items: 4, segment: 0 },
            { tag: "5", items: 5, segment: 1 },
            { tag: "6", items: 6, segment: 1 },
            { tag: "7", items: 7, segment: 2 },
            { tag: "8", items: 8, segment: 2 },
            { tag: "12", items: 12, segment: 2 }
        ]
    }

    function test_previewSegmentFollowsTheItems(data) {
        var inspector = createInspector()
        var picker = part(inspector, "extInspectorDefaultsPicker")
        compare(picker.segmentSelected, 0, "a new inspector shows no preview items yet")
        inspector.displayPreviewItems = data.items
        compare(picker.segmentSelected, data.segment)
        compare(recorded(), [])
    }

    function test_previewChoiceSendsItsCount_data() {
        return [
            { tag: "4 Items", segment: 0, sent: 4 },
            { tag: "6 Items", segment: 1, sent: 6 },
            { tag: "8 Items", segment: 2, sent: 8 },
            { tag: "another segment", segment: 5, sent: 6 }
        ]
    }

    function test_previewChoiceSendsItsCount(data) {
        var inspector = createInspector("windows", { displayPreviewItems: 6 })
        var row = part(inspector, "extInspectorDefaults")
        var picker = part(inspector, "extInspectorDefaultsPicker")
        compare([picker.x + picker.width, picker.width, picker.height], [row.width - 8, 200, 32])
        compare(["0", "1", "2"].map(function(n) { return part(picker, "segment" + n + "Label").text }),
                ["4 Items", "6 Items", "8 Items"])

        inspector.itemIsLoading = true
        var click = function(segment) {
            if (segment > 2)
                picker.triggered(segment)
            else
                mouseClick(part(picker, "segment" + segment + "MouseArea"))
        }
        click(data.segment === 1 ? 0 : data.segment)
        compare(recorded(), ["endEdit(true)", "closeAllPickers"], "nothing is sent while loading")
        compare(picker.segmentSelected, 1)

        QtHandler.clear()
        inspector.itemIsLoading = false
        click(data.segment)
        compare(recorded(), ["endEdit(true)", "closeAllPickers", "setDashboardPreviewItems(" + data.sent + ")"])
        compare(picker.segmentSelected, data.segment)
        inspector.displayPreviewItems = 8 - data.segment
        compare(picker.segmentSelected, data.segment, "the picker keeps its own choice")
    }

    // Each step of the content closes the pickers before the bar follows.
    function test_everyScrollStepClosesThePickersFirst_data() {
        return [
            { tag: "wheel", step: function(view) { mouseWheel(view, view.width / 2, view.height / 2, 0, -120) } },
            { tag: "flick", step: function(view) { view.flick(0, -1500) } }
        ]
    }

    function test_everyScrollStepClosesThePickersFirst(data) {
        var inspector = createInspector("windows", { height: 300 })
        var view = part(inspector, "extInspectorScrollView")
        var bar = part(inspector, "flickableItemVerticalScrollbar_")
        var closedBeforeEachMove = []
        var follow = function() {
            var closes = QtHandler.callNames().filter(function(name) { return name === "closeAllPickers" })
            closedBeforeEachMove.push(closes.length === closedBeforeEachMove.length + 1)
        }
        bar.positionChanged.connect(follow)
        data.step(view)
        tryVerify(function() { return view.contentY > 0 && !view.moving })
        bar.positionChanged.disconnect(follow)
        verify(closedBeforeEachMove.length > 0, "the bar moved")
        verify(closedBeforeEachMove.every(function(closed) { return closed }), JSON.stringify(closedBeforeEachMove))
        fuzzyCompare(bar.position * view.contentHeight, view.contentY, 1)
    }

    function test_releasingTheScrollBarMovesTheContent() {
        var inspector = createInspector("windows", { height: 300 })
        var view = part(inspector, "extInspectorScrollView")
        var bar = part(inspector, "flickableItemVerticalScrollbar_")
        compare([bar.size, bar.interactive], [view.visibleArea.heightRatio, true])
        var x = bar.width / 2
        mousePress(bar, x, 5)
        mouseMove(bar, x, bar.height / 2)
        verify(bar.position > 0, "the handle moved")
        compare(view.contentY, 0, "the content waits for the release")
        mouseRelease(bar, x, bar.height / 2)
        fuzzyCompare(view.contentY, bar.position * view.contentHeight, 1)
        verify(view.contentY > 0)
    }

    function test_initUIFromValuesOnlyTraces() {
        var inspector = createInspector("windows", { displayInbox: true, displayPreviewItems: 8 })
        qmlTestHarness.traceDocuments(true)
        inspector.initUIFromValues()
        compare(qmlTestHarness.traceLines(), ["mapExtProjectSettingsInspector initUIFromValues: "])
        compare([highlightedCodes(inspector), part(inspector, "extInspectorDefaultsPicker").segmentSelected, recorded()],
                [[0], 2, []])
    }
}
