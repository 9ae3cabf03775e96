import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI"

DocumentTestCase {
    id: testCase
    name: "ProgressPicker"
    width: 420
    height: 480

    Component { id: picker; AIProgressPicker { width: 320; height: 420 } }

    function list(made) {
        return part(made, "progressList")
    }

    function createPicker(properties) {
        var made = createRendered(picker, properties || {})
        QtHandler.clear()
        return made
    }

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPickerShowHandle", false)
        qmlTestHarness.setContextProperty("qtPickerDirection", 3)
    }

    function preset(made, progress) {
        made.progress = progress
        made.onPresetValuesCompleted()
        settle(made)
    }

    function settle(made) {
        tryVerify(function() { return !list(made).moving && rowInBand(made) === list(made).currentIndex })
    }

    // A drag by the pointer in small steps, let go while still moving.
    function dragList(view, x, y, distance) {
        mousePress(view, x, y)
        var steps = 8
        for (var i = 1; i <= steps; ++i)
            mouseMove(view, x, y + distance * i / steps, 10)
        mouseRelease(view, x, y + distance, Qt.LeftButton, Qt.NoModifier, 10)
    }

    // The row that lies in the band, found by the band's middle.
    function rowInBand(made) {
        var view = list(made)
        return view.indexAt(10, view.contentY + 104 + 26)
    }

    function test_progressIndexFromProgress_data() {
        return [
            { tag: "-5", progress: -5, index: 0 }, { tag: "0", progress: 0, index: 0 },
            { tag: "4", progress: 4, index: 0 }, { tag: "5", progress: 5, index: 1 },
            { tag: "9", progress: 9, index: 1 }, { tag: "10", progress: 10, index: 2 },
            { tag: "37", progress: 37, index: 4 }, { tag: "55", progress: 55, index: 6 },
            { tag: "94", progress: 94, index: 10 }, { tag: "95", progress: 95, index: 11 },
            { tag: "99", progress: 99, index: 11 }, { tag: "100", progress: 100, index: 12 },
            { tag: "150", progress: 150, index: 12 }
        ]
    }

    function test_progressIndexFromProgress(data) {
        var made = createItem(picker, {})
        made.progress = data.progress
        compare(made.progressIndex, data.index)
    }

    function test_thirteenStepsWithTheirLabels() {
        var view = list(createPicker())
        compare(view.count, 13)
        var labels = []
        for (var i = 0; i < view.count; ++i)
            labels.push(view.model.get(i).label)
        compare(labels, ["00% - Not started", "05% - Started", "10% - Ongoing", "20% - Ongoing", "30% - Ongoing",
                         "40% - Ongoing", "50% - Half done", "60% - Ongoing", "70% - Ongoing", "80% - Ongoing",
                         "90% - Nearly completed", "95% - Finishing", "100% - Completed"])
    }

    // A preset on another row takes that row's step; on the current row
    // the preset itself stays. Set sends what the picker then holds.
    function test_presetSelectsItsStep_data() {
        return [
            { tag: "37 from another row", before: 0, progress: 37, index: 4, held: 30 },
            { tag: "55 on the current row", before: 55, progress: 55, index: 6, held: 55 },
            { tag: "4 on the first row", before: 0, progress: 4, index: 0, held: 4 },
            { tag: "95", before: 0, progress: 95, index: 11, held: 95 },
            { tag: "99", before: 0, progress: 99, index: 11, held: 95 },
            { tag: "100", before: 0, progress: 100, index: 12, held: 100 },
            { tag: "negative from another row", before: 50, progress: -5, index: 0, held: 0 },
            { tag: "above 100 from another row", before: 0, progress: 150, index: 12, held: 100 }
        ]
    }

    function test_presetSelectsItsStep(data) {
        var made = createPicker()
        preset(made, data.before)
        preset(made, data.progress)
        compare(list(made).currentIndex, data.index)
        compare(rowInBand(made), data.index)
        compare(made.progress, data.held)
        compare(part(made, "currentDurationSelectionLabel").text, list(made).model.get(data.index).label)
        mouseClick(part(made, "setProgressButton"))
        compare(QtHandler.calls(), [{ name: "progressAssignmentChanged", args: [data.held] }, { name: "hide", args: [] }])
    }

    function test_clearSendsZeroAndStaysOpen() {
        var made = createPicker()
        preset(made, 100)
        mouseClick(part(made, "clearProgressButton"))
        compare(QtHandler.calls(), [{ name: "progressAssignmentChanged", args: [0] }])
        compare(made.progress, 100)
        compare(list(made).currentIndex, 12)
    }

    function test_clickingARowMakesItCurrent() {
        var made = createPicker()
        preset(made, 50)
        var view = list(made)
        // The row below the band: 50% lies in it, 60% under it.
        mouseClick(view, 100, 104 + 52 + 26)
        tryCompare(view, "currentIndex", 7)
        compare(made.progress, 60)
        settle(made)
        // The current row takes no click.
        made.progress = 63
        mouseClick(view, 100, 104 + 26)
        compare(view.currentIndex, 7)
        compare(made.progress, 63)
        compare(QtHandler.calls(), [])
    }

    function test_aFlickAtRestSetsTheBandsStep() {
        var made = createPicker()
        preset(made, 0)
        var view = list(made)
        dragList(view, 100, 200, -130)
        settle(made)
        verify(view.currentIndex > 0)
        compare(made.progress, made.stepPercentages[view.currentIndex])
        compare(QtHandler.calls(), [])
    }

    // A click too short to see still shows its overlay for a while.
    function test_aShortPressStaysShown() {
        var made = createPicker()
        preset(made, 0)
        var row = list(made).itemAtIndex(1)
        mouseClick(row)
        verify(row.pressed)
        tryCompare(row, "pressed", false)
    }

    function test_rowLooksByCurrent() {
        var made = createPicker()
        preset(made, 50)
        var current = part(list(made).itemAtIndex(6), "durationPickerItemLabel")
        var other = part(list(made).itemAtIndex(7), "durationPickerItemLabel")
        compareColor(current.color, "white")
        compare(current.font.pixelSize, 17)
        compareColor(other.color, "#acadac")
        compare(other.font.pixelSize, 15)
        compare(list(made).itemAtIndex(6).height, 52)
    }

    function test_contentLeavesRoomForThePointer_data() {
        var rows = []
        var expected = { 1: [8, 0, 0, 0], 2: [0, 8, 0, 0], 3: [0, 0, 16, 0], 4: [0, 0, 0, 16] }
        ;[false, true].forEach(function(shown) {
            for (var direction = 0; direction <= 5; ++direction) {
                rows.push({ tag: (shown ? "pointer " : "no pointer ") + direction, shown: shown, direction: direction,
                            margins: shown && expected[direction] ? expected[direction] : [0, 0, 0, 0] })
            }
        })
        return rows
    }

    function test_contentLeavesRoomForThePointer(data) {
        qmlTestHarness.setContextProperty("qtPickerShowHandle", data.shown)
        qmlTestHarness.setContextProperty("qtPickerDirection", data.direction)
        var made = createItem(picker, {})
        var content = part(made, "popOverContent")
        compare([content.y, made.height - content.y - content.height, content.x, made.width - content.x - content.width],
                data.margins)
        var background = part(made, "popOverItem")
        compare(background.showHandle, data.shown)
        compare(background.direction, data.direction)
        compareColor(background.color, "black")
    }

    function test_tracesItsSteps() {
        var made = createPicker()
        qmlTestHarness.traceDocuments(true)
        preset(made, 37)
        mouseClick(part(made, "clearProgressButton"))
        mouseClick(part(made, "setProgressButton"))
        compare(qmlTestHarness.traceLines(), ["onPresetValuesCompleted: 37/4", "clearProgress", "setProgessFromPicker: 30"])
    }
}
