import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The list row's markers in the desktop style: the selection outline, the
// long-press cover, the fold button with its pictures, tint and click, the
// right click that opens the context menu and the grip under the pointer.
DocumentTestCase {
    id: testCase
    name: "ItemViewTreeMarkers"
    width: 600

    Component {
        id: rowComponent
        ItemViewTree { x: 20; y: 30; width: 500; itemUID: "T1"; itemProjectUID: "P1"; itemModelIndex: "index of T1" }
    }

    function init() {
        resetHarness()
        QtHandler.setAutoshowTaskInspector(false)
    }

    function laidOut(properties) {
        var row = createItem(rowComponent, properties)
        row.itemTitle = "Water the plants"
        row.updateNodeLayout()
        verify(waitForRendering(row))
        QtHandler.clear()
        return row
    }

    function shownPart(row, name) {
        var item = findChild(row, name)
        return item !== null && item.visible ? item : null
    }

    // Moves the pointer off every row.
    function pointAway() {
        mouseMove(testCase, testCase.width - 2, testCase.height - 2)
    }

    function test_selectionOutline_data() {
        return [
            { tag: "unselected", select: "none", width: 0 },
            { tag: "selected in a list", select: "alone", width: 2 },
            { tag: "selected in a dashboard panel", select: "alone", values: { isPartOfDashboard: true }, width: 1 },
            { tag: "selected at scale 2", select: "alone", values: { pixelScaleFactor: 2 }, width: 4, reach: 2 },
            { tag: "row of a multiple selection", select: "multiple", width: 2 },
            { tag: "row of a multiple selection in a panel", select: "multiple",
              values: { isPartOfDashboard: true }, width: 1 },
            { tag: "while a swipe button shows", select: "alone", swipe: true, width: 0 },
            { tag: "deselected again", select: "alone", deselect: true, width: 0 },
            { tag: "recently-completed header", select: "alone",
              values: { itemUID: "INTERNAL RECENTLY COMPLETED", itemType: "I" }, width: 0 }
        ]
    }

    // The outline drawn: shown, with a border of some colour and width.
    function drawnOutline(row) {
        var outline = shownPart(row, "selectionMarker")
        return outline !== null && outline.border.width > 0 && outline.border.color.a > 0 ? outline : null
    }

    function test_selectionOutline(data) {
        var row = laidOut(data.values)
        if (data.select !== "none")
            row.select(data.select === "multiple")
        if (data.swipe)
            row.accessoryButtonPartiallyVisible = true
        if (data.deselect)
            row.deselect()
        var outline = drawnOutline(row)
        if (data.width === 0) {
            compare(outline, null)
        } else {
            verify(outline !== null, "no outline")
            var reach = data.reach || 1
            compare(outline.border.width, data.width)
            compareColor(outline.border.color, row.selectionColor)
            compare(origin(row, outline).x, -reach)
            compare(origin(row, outline).y, -reach)
            compare(outline.width, row.width + 2 * reach)
            compare(outline.height, row.height + 2 * reach)
        }
        if (data.swipe) {
            row.accessoryButtonPartiallyVisible = false
            verify(drawnOutline(row) !== null, "the outline does not return")
        }
    }

    function test_longPressCover_data() {
        return [
            { tag: "idle", values: {}, text: "" },
            { tag: "held, level 0", values: { inLongPressOperation: true }, text: "Drag to rearrange L0" },
            { tag: "dragged, level 2", values: { inDragOperation: true, _itemLevel: 2 }, text: "Drag to rearrange L2" },
            { tag: "held and selected", values: { inLongPressOperation: true }, selected: true,
              text: "Drag to rearrange L0" }
        ]
    }

    function test_longPressCover(data) {
        var row = laidOut(data.values)
        if (data.selected)
            row.select(false)
        var cover = shownPart(row, "longPressMarker")
        if (data.text === "") {
            compare(cover, null)
            return
        }
        verify(cover !== null, "no cover")
        compareColor(cover.color, "#404394fd")
        compare(part(cover, "longPressMarkerText").text, data.text)
        compare(part(cover, "longPressMarkerText").font.pixelSize, 17)
        compare(cover.width, row.width + 2)
        compare(cover.border.width, data.selected ? 2 : row.layoutBorderWidth)
        if (data.selected)
            compareColor(cover.border.color, row.selectionColor)
    }

    function test_foldButtonShows_data() {
        return [
            { tag: "outline task with subtasks", values: { isFlatModel: false, itemHasChildren: true }, shown: true },
            { tag: "outline task without subtasks", values: { isFlatModel: false, itemHasChildren: false },
              shown: false },
            { tag: "flat list", values: { isFlatModel: true, itemHasChildren: true }, shown: false },
            { tag: "list kind 2", values: { isFlatModel: false, itemHasChildren: true, currentProjectType: 2 },
              shown: false },
            { tag: "recently-completed header", values: { isFlatModel: false, itemHasChildren: true,
                                                          itemUID: "INTERNAL RECENTLY COMPLETED", itemType: "I" },
              shown: false }
        ]
    }

    function test_foldButtonShows(data) {
        var row = laidOut(data.values)
        compare(shownPart(row, "expandCollapseIndicator") !== null, data.shown)
        compare(shownPart(row, "expandCollapseIndicatorImage") !== null, data.shown)
    }

    // A row made without subtasks gains the button once the controller
    // reloads it with some; the outline's task line keeps the button's
    // room either way.
    function test_foldButtonComesWithSubtasks_data() {
        return [
            { tag: "style 0", style: 0, width: 26 },
            { tag: "style 2 at scale 2", style: 2, scale: 2, width: 32 }
        ]
    }

    function test_foldButtonComesWithSubtasks(data) {
        var row = laidOut({ isFlatModel: false, itemHasChildren: false, uiStyle: data.style,
                            pixelScaleFactor: data.scale || 1 })
        var taskLine = part(row, "displayAsTaskBackground")
        compare(origin(row, taskLine).x + taskLine.width, row.width - data.width)
        compare(shownPart(row, "expandCollapseIndicator"), null)
        row.itemHasChildren = true
        var button = shownPart(row, "expandCollapseIndicator")
        verify(button !== null, "no fold button")
        compare(button.width, data.width)
        compare(origin(row, button).x + button.width, row.width)
        compare(origin(row, taskLine).x + taskLine.width, row.width - data.width)
        mouseClick(button, button.width / 2, button.height / 2)
        compare(QtHandler.callNames(), ["collapseItem"])
        row.itemHasChildren = false
        compare(shownPart(row, "expandCollapseIndicator"), null)
    }

    function test_foldButtonPicture_data() {
        var rows = []
        ;[false, true].forEach(function(folded) {
            ;[0, 1].forEach(function(textStyle) {
                ;[1, 1.5].forEach(function(scale) {
                    var name = (folded ? "carretLeft" : "carretDown") + (textStyle === 0 ? "White" : "")
                               + (scale > 1 ? "@2x" : "")
                    rows.push({ tag: name, folded: folded, textStyle: textStyle, scale: scale,
                                source: "qrc:/Elements/png/" + name + ".png" })
                })
            })
        })
        return rows
    }

    function test_foldButtonPicture(data) {
        var row = laidOut({ isFlatModel: false, itemHasChildren: true, itemIsCollapsed: data.folded,
                            textColorStyle: data.textStyle, pixelScaleFactor: data.scale })
        var picture = part(row, "expandCollapseIndicatorImage")
        compare(String(picture.source), data.source)
        tryCompare(picture, "status", Image.Ready)
        compare(picture.isOpened, !data.folded)
        compare(picture.width, 16 * data.scale)
    }

    // The tint stays after the pointer has once been over the button, and
    // the click takes it away at once.
    function test_foldButtonTintAndClick_data() {
        return [
            { tag: "style 0, unfolded", style: 0, folded: false, width: 26, tint: "#30000000", call: "collapseItem" },
            { tag: "style 1, folded", style: 1, folded: true, width: 26, tint: "#30ffffff", call: "expandItem" },
            { tag: "style 2, unfolded", style: 2, folded: false, width: 16, tint: "transparent", call: "collapseItem" }
        ]
    }

    function test_foldButtonTintAndClick(data) {
        var row = laidOut({ isFlatModel: false, itemHasChildren: true, itemIsCollapsed: data.folded,
                            uiStyle: data.style })
        var button = part(row, "expandCollapseIndicator")
        compare(button.width, data.width)
        compare(origin(row, button).x + button.width, row.width)
        var taskLine = part(row, "displayAsTaskBackground")
        compare(origin(row, taskLine).x + taskLine.width, row.width - data.width, "the task line ends at the button")
        mouseMove(button, button.width / 2, button.height / 2)
        compareColor(button.color, data.tint)
        mouseClick(button, button.width / 2, button.height / 2)
        compareColor(button.color, "transparent")
        compare(QtHandler.callNames(), [data.call])
        compare(QtHandler.calls()[0].args, ["T1", "P1"])
        pointAway()
        compareColor(button.color, "transparent")
    }

    // The click point is in the row's own coordinates, as the right-click
    // area fills it.
    function test_rightClick_data() {
        return [
            { tag: "unselected row", multiple: false, calls: ["changeSelectionByIndex", "showContextMenu"] },
            { tag: "row of a multiple selection", multiple: true, calls: ["showContextMenu"] },
            { tag: "touch style", multiple: false, touch: true, calls: [] }
        ]
    }

    function test_rightClick(data) {
        var row = laidOut({ mobileDragStyle: !!data.touch })
        if (data.multiple)
            row.select(true)
        QtHandler.clear()
        mouseClick(row, 300, 12, Qt.RightButton)
        compare(QtHandler.callNames(), data.calls)
        if (data.calls.length > 0) {
            compare(QtHandler.calls()[data.calls.length - 1].args, [300, 12, 20, 30, "index of T1"])
            verify(row.activeFocus, "the row takes the keys")
        }
        if (data.calls[0] === "changeSelectionByIndex")
            compare(QtHandler.calls()[0].args[2], 0, "no modifier keys")
    }

    function test_rightClickTakesNeitherLeftClicksNorTheFoldButton() {
        var row = laidOut({ isFlatModel: false, itemHasChildren: true })
        mouseClick(row, 300, 12, Qt.LeftButton)
        verify(QtHandler.callNames().indexOf("showContextMenu") < 0, "a left click opened the menu")
        var button = part(row, "expandCollapseIndicator")
        QtHandler.clear()
        row.select(false)
        mouseClick(button, button.width / 2, button.height / 2, Qt.RightButton)
        compare(QtHandler.callNames(), ["showContextMenu"])
    }

    function test_gripOnHover_data() {
        return [
            { tag: "task row", values: {}, shown: true },
            { tag: "header row", values: { itemType: "P" }, shown: false },
            { tag: "read-only row", values: { itemIsReadOnly: true }, shown: false },
            { tag: "dashboard panel", values: { isPartOfDashboard: true }, shown: false },
            { tag: "touch style", values: { mobileDragStyle: true }, shown: false }
        ]
    }

    function test_gripOnHover(data) {
        var row = laidOut(data.values)
        compare(shownPart(row, "dragHandleIndicator_"), null, "shown before the pointer came")
        mouseMove(row, 300, row.height / 2)
        var grip = shownPart(row, "dragHandleIndicator_")
        compare(grip !== null, data.shown)
        if (!data.shown)
            return
        compare(origin(row, grip).x, 0)
        compare(origin(row, grip).y, (row.height - grip.height) / 2)
        compareColor(grip.indicatorColor, "#aaaaaa")
        mouseMove(grip, grip.width / 2, grip.height / 2)
        verify(grip.visible, "pointing at the grip hid it")
        verify(grip.dragHandleActive)
        compareColor(grip.indicatorColor, "#444444")
        compare(part(grip, "dragHandleMouseArea").cursorShape, Qt.OpenHandCursor)
        mouseMove(row, 300, row.height / 2)
        verify(!grip.dragHandleActive)
        verify(grip.visible)
        pointAway()
        verify(!grip.visible, "the grip stays after the pointer left")
    }
}
