import QtQuick 2.10
import QtQuick.Controls 2.3
import QtTest 1.2

// The inspector's progress row (slider, percentage, comment and add
// button) and the progress history under it: its label, its cells and
// which closing line shows.
DocumentTestCase {
    id: testCase
    name: "MapExtInspectorProgress"
    width: 340
    height: 700

    property var inspectorComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtInspector.qml")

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

    function load(inspector, values) {
        inspector.itemIsLoading = true
        for (var key in values)
            inspector[key] = values[key]
        inspector.initUIFromValues()
        inspector.itemIsLoading = false
    }

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    function litSegments(inspector) {
        var slider = part(inspector, "extInsptectorProgressSlider")
        var lit = 0
        for (var i = 0; i < 11; ++i) {
            if (Qt.colorEqual(part(slider, "segment" + i).color, inspector.markerActiveColor))
                ++lit
        }
        return lit
    }

    // The row scrolled into the view, so a click reaches it.
    function showRow(inspector) {
        var view = part(inspector, "extInspectorScrollView")
        var row = part(inspector, "extInspectorProgressInput")
        view.contentY = Math.max(0, Math.min(row.y, view.contentHeight - view.height))
        QtHandler.clear()
        return row
    }

    // ----------------------------------------------------------- the row

    function test_theLoadedProgressShows_data() {
        return [
            { tag: "0", progress: 0, label: "0%", color: "#9a9a9a", lit: 0 },
            { tag: "9", progress: 9, label: "9%", color: "#9a9a9a", lit: 0 },
            { tag: "10", progress: 10, label: "10%", color: "black", lit: 2 },
            { tag: "45", progress: 45, label: "45%", color: "black", lit: 5 },
            { tag: "100", progress: 100, label: "100%", color: "black", lit: 11 }
        ]
    }

    function test_theLoadedProgressShows(data) {
        var inspector = createInspector()
        qmlTestHarness.traceDocuments(true)
        load(inspector, { itemUID: "T1", itemProgress: data.progress })
        var label = part(inspector, "extInsptectorProgressSliderLabel")
        compare(label.text, data.label)
        compareColor(label.color, data.color)
        compare(litSegments(inspector), data.lit)
        if (data.progress !== 0)
            verify(qmlTestHarness.traceLines().indexOf("PROGRESS CHANGED TO " + data.progress) >= 0)

        // A style switch recolours the label, the icon and the comment.
        inspector.inspectorDarkUIStyle = true
        tryVerify(function() { return Qt.colorEqual(label.color, data.progress < 10 ? "#d0ffffff" : "white") })
        compareColor(part(inspector, "extInspectorProgressIcon").baseColor, "white")
        compareColor(part(inspector, "extInspectorProgressNotePreview").color, "white")
    }

    function test_addSendsTheTaskTheSegmentAndTheComment_data() {
        return [
            { tag: "empty comment", comment: "", expanded: true, sent: "" },
            { tag: "a comment", comment: "Called the printer", expanded: true, sent: "Called the printer" },
            { tag: "collapsed", comment: "not sent", expanded: false, sent: "" }
        ]
    }

    function test_addSendsTheTaskTheSegmentAndTheComment(data) {
        var inspector = createInspector()
        load(inspector, { itemUID: "T7", itemProgress: 20 })
        var row = showRow(inspector)
        row.expanded = data.expanded
        var note = part(inspector, "extInspectorProgressNotePreview")
        var placeholder = part(inspector, "extInspectorProgressNotePlaceholder")
        if (data.expanded) {
            mouseClick(note)
            verify(note.activeFocus)
            verify(!placeholder.visible, "no placeholder while the field has the focus")
        }
        note.text = data.comment
        mouseClick(part(part(inspector, "extInsptectorProgressSlider"), "segment6"))
        QtHandler.clear()
        mouseClick(part(inspector, "extInspectorProgressAddButtonMouseArea"))
        compare(recorded(), ["addProgress(T7,60," + data.sent + ")"])
        compare(QtHandler.calls()[0].args[2], data.sent, "never the placeholder")
        compare([note.text, note.activeFocus], ["", false])
        compare(placeholder.visible, data.expanded, "the placeholder shows again")
        compare(placeholder.text, "Add Comment")
    }

    // A click on the row's free area (the icon, the label line beside the
    // slider, the margins round the comment box) adds nothing.
    function test_freeAreaAndReadOnlyClicksAddNothing_data() {
        return [
            { tag: "icon", readOnly: false, at: function(row) { return [18, 16] } },
            { tag: "left margin", readOnly: false, at: function(row) { return [3, row.height - 20] } },
            { tag: "bottom margin", readOnly: false, at: function(row) { return [row.width / 2, row.height - 3] } },
            { tag: "read-only add button", readOnly: true, at: function(row) { return [row.width - 24, 16] } },
            { tag: "read-only icon", readOnly: true, at: function(row) { return [18, 16] } }
        ]
    }

    function test_freeAreaAndReadOnlyClicksAddNothing(data) {
        var inspector = createInspector()
        load(inspector, { itemUID: "T7", itemProgress: 30, itemIsReadOnly: data.readOnly })
        var row = showRow(inspector)
        compare(part(inspector, "extInspectorProgressAddButton").visible, !data.readOnly)
        var point = data.at(row)
        mouseClick(row, point[0], point[1])
        compare(recorded(), [], "no entry, and the column behind gets nothing")
    }

    function test_theCommentScrollsOnlyWithoutTouch() {
        var inspector = createInspector()
        var bar = part(inspector, "progressNoteVerticalScrollbar_")
        compare([bar.enabled, bar.visible, bar.interactive], [true, true, true])
        compare(part(inspector, "extInspectorProgressNoteFlickable").ScrollBar.vertical, bar)
        compare(part(inspector, "extInspectorProgressInput").height, inspector.labelLineHeight + 64)
    }

    // ------------------------------------------------------------ history

    ListModel {
        id: twoEntries
        ListElement { uid: "S2"; itemUID: "T1"; processedBy: "Ann"; results: "Done"; progressPercent: "40"; entryDTS: "03.05.2024 10:00" }
        ListElement { uid: "S1"; itemUID: "T1"; processedBy: ""; results: ""; progressPercent: "10"; entryDTS: "01.05.2024 09:00" }
    }

    ListModel { id: noEntries }

    ListModel {
        id: threeEntries
        ListElement { uid: "S3"; itemUID: "T1"; processedBy: "Bo"; results: "New"; progressPercent: "70"; entryDTS: "04.05.2024 08:00" }
        ListElement { uid: "S2"; itemUID: "T1"; processedBy: "Ann"; results: "Done"; progressPercent: "40"; entryDTS: "03.05.2024 10:00" }
        ListElement { uid: "S1"; itemUID: "T1"; processedBy: ""; results: ""; progressPercent: "10"; entryDTS: "01.05.2024 09:00" }
    }

    function cells(inspector) {
        var column = part(inspector, "extInspectorProgressHistoryColumn")
        var found = []
        for (var i = 0; i < column.children.length; ++i) {
            if (column.children[i].stepUID !== undefined)
                found.push(column.children[i])
        }
        return found
    }

    function test_theLabelNamesTheCreationDate_data() {
        return [
            { tag: "no date", created: "", label: "Progress History" },
            { tag: "a date", created: "01.05.2024 09:00", label: "Created: 01.05.2024 09:00" }
        ]
    }

    function test_theLabelNamesTheCreationDate(data) {
        var inspector = createInspector()
        load(inspector, { itemCreatedDTS: data.created })
        var label = part(inspector, "extInspectorHistoryLabel")
        compare([label.text, label.textFormat], [data.label, Text.PlainText])
        compare(part(inspector, "extInspectorHistoryIcon").source, "qrc:/Elements/png/timeline.png")
        inspector.inspectorDarkUIStyle = true
        compare(part(inspector, "extInspectorHistoryIcon").source, "qrc:/Elements/png/timelineWhite.png")
    }

    // Which line closes the history: under the label for an empty list,
    // after the entries otherwise, and none once the content fills the view.
    function test_oneClosingLineAtMost_data() {
        return [
            { tag: "no model, short", model: null, height: 1400, lines: [false, false] },
            { tag: "no entries, short", model: noEntries, height: 1400, lines: [true, false] },
            { tag: "entries, short", model: twoEntries, height: 1400, lines: [false, true] },
            { tag: "no model, tall", model: null, height: 300, lines: [false, false] },
            { tag: "no entries, tall", model: noEntries, height: 300, lines: [false, false] },
            { tag: "entries, tall", model: twoEntries, height: 300, lines: [false, false] }
        ]
    }

    function test_oneClosingLineAtMost(data) {
        var inspector = createInspector({ height: data.height })
        if (data.model)
            inspector.progressHistoryModel = data.model
        // The rows' column places them at its next polish; a model that
        // changes nothing on screen draws no new frame to wait for.
        var rows = part(inspector, "extInspectorTaskDetailsColumn")
        tryVerify(function() { return !isPolishScheduled(rows) })
        var content = part(inspector, "extInspectorTaskDetailsScrollArea").height
        var view = part(inspector, "extInspectorScrollView").height
        compare(content < view, data.height > 1000, "content " + content + ", view " + view)
        compare([part(inspector, "extInspectorHistoryLabelLine").visible,
                 part(inspector, "extInspectorHistoryClosingLine").visible], data.lines)
    }

    function test_aNewEntryStandsFirstAfterTheReload() {
        var inspector = createInspector()
        inspector.progressHistoryModel = twoEntries
        compare(cells(inspector).map(function(cell) { return cell.stepUID }), ["S2", "S1"])
        var first = cells(inspector)[0]
        compare([first.itemUID, first.processedby, first.results, first.progresspercent, first.entrydts],
                ["T1", "Ann", "Done", "40", "03.05.2024 10:00"])
        inspector.progressHistoryModel = threeEntries
        compare(cells(inspector).map(function(cell) { return cell.stepUID }), ["S3", "S2", "S1"])
        compare(cells(inspector)[0].results, "New")
    }

    ListModel { id: longHistory }
    ListModel { id: otherLongHistory }

    function fillLongHistory(count, tag, model) {
        var history = model || longHistory
        history.clear()
        for (var i = 0; i < count; ++i)
            history.append({ uid: tag + i, itemUID: "T1", processedBy: i % 3 ? "Ann" : "",
                                 results: i % 2 ? "Step " + i + "\ndone" : "", progressPercent: String(i),
                                 entryDTS: "01.05.2024 09:00" })
        return history
    }

    function made(cell) {
        return findChild(cell, "entryDetailsColumn_") !== null
    }

    // Made entries show their own row's texts; every entry stands where the
    // heights above it end, made or not.
    function compareEntriesInPlace(inspector) {
        var entries = cells(inspector)
        var bottom = 0
        for (var i = 0; i < entries.length; ++i) {
            if (made(entries[i]))
                compare(part(entries[i], "extInspectorLastProgressPercent").text, entries[i].progresspercent + "%")
            tryCompare(entries[i], "y", bottom, 2000, "entry " + i)
            bottom += entries[i].height
        }
        compare(part(inspector, "extInspectorProgressHistoryColumn").height, bottom)
    }

    function madeIndexes(inspector) {
        var found = []
        cells(inspector).forEach(function(cell, i) { if (made(cell)) found.push(i) })
        return found
    }

    // A long history makes only the entries within a view's height of the
    // view, and the others as the view comes near them; the rows keep their
    // height and places as entries are made.
    function test_aLongHistoryMakesTheEntriesNearTheView() {
        var inspector = createInspector({ height: 300 })
        var view = part(inspector, "extInspectorScrollView")
        var history = part(inspector, "extInspectorHistoryItems")
        inspector.progressHistoryModel = fillLongHistory(80, "A")
        verify(waitForRendering(inspector))
        verify(history.y > 2 * view.height, "the history starts in view")
        compare(madeIndexes(inspector), [], "entries made two views away")
        var contentHeight = view.contentHeight

        view.contentY = view.contentHeight - view.height
        verify(waitForRendering(inspector))
        var shown = madeIndexes(inspector)
        verify(shown.length > 0 && shown.length < 40, shown.length + " made")
        compare(shown[shown.length - 1], 79)
        compare(view.contentHeight, contentHeight, "the rows changed height as entries were made")
        compareEntriesInPlace(inspector)

        view.contentY = history.y
        verify(waitForRendering(inspector))
        compare(madeIndexes(inspector)[0], 0)
        verify(madeIndexes(inspector).length < 80, "every entry made")
        compareEntriesInPlace(inspector)
    }

    // Another task's history of as many entries, with the history in view,
    // makes the new entries there at once.
    function test_aNewHistoryOfTheSameLengthMakesTheEntriesInView() {
        var inspector = createInspector({ height: 300 })
        var view = part(inspector, "extInspectorScrollView")
        inspector.progressHistoryModel = fillLongHistory(40, "A")
        verify(waitForRendering(inspector))
        view.contentY = part(inspector, "extInspectorHistoryItems").y
        verify(waitForRendering(inspector))
        inspector.progressHistoryModel = fillLongHistory(40, "B", otherLongHistory)
        verify(waitForRendering(inspector))
        var first = cells(inspector)[0]
        compare(first.stepUID, "B0")
        verify(made(first), "the first entry in view is not made")
        compare(part(first, "extInspectorLastProgressLabel").text, "01.05.2024 09:00")
    }

    function test_aSwipeOverTheHistoryLabelSlidesOutOnTouchPlatforms_data() {
        return [
            { tag: "windows", platform: "windows", count: 0 },
            { tag: "android", platform: "android", count: 1 }
        ]
    }

    function test_aSwipeOverTheHistoryLabelSlidesOutOnTouchPlatforms(data) {
        var inspector = createInspector()
        qmlTestHarness.usePlatform(data.platform)
        inspector.progressHistoryModel = twoEntries
        var spy = createTemporaryObject(swipeSpy, testCase, { target: inspector })
        var history = part(inspector, "extInspectorHistory")
        var view = part(inspector, "extInspectorScrollView")
        view.contentY = Math.max(0, view.contentHeight - view.height)
        mouseDrag(history, 10, history.height / 2, 60, 0)
        compare(spy.count, data.count)
    }

    Component {
        id: swipeSpy
        SignalSpy { signalName: "requestSlideOut" }
    }
}
