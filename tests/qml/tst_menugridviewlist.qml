import QtQuick 2.10
import QtTest 1.2

// The library deck's list: the search header collapsing as the list
// scrolls, the search it hands to the controller, the rows and what their
// loader gives the row views, and the drop target of the list's free space.
DeckTestCase {
    id: testCase
    name: "MenuGridViewList"

    function init() {
        resetHarness()
        useTrees([
            { uid: "GLOBAL REVIEW", name: "REVIEW", level: -2 },
            { uid: "GLOBAL INBOX", name: "Inbox", count: 4 },
            { uid: "GLOBAL COMPLETED", name: "Completed" },
            { uid: "INTERNAL QUICK ACCESS", name: "QUICK ACCESS", level: -2 },
            { uid: "P-flagged", name: "Flagged project", itemtype: "P" },
            { uid: "INTERNAL ARCHIVES", name: "ARCHIVES", level: -2 }
        ], 60, 3)
    }

    function searchCalls() {
        return QtHandler.calls().filter(function(call) { return call.name === "reloadLibrarySectionForSearch" })
            .map(function(call) { return call.args[0] })
    }

    function header(deck) {
        return deck.menuGridView.headerItem
    }

    function field(deck) {
        return part(header(deck), "rootScrollViewDynamicHeaderSearchField_")
    }

    // The list scrolled so far that this much of the header is gone.
    function scrollBy(deck, distance) {
        deck.menuGridView.contentY = -deck.collapsibleAreaHeight + distance
    }

    // ------------------------------------------------------------- header

    function test_collapsingHeader_data() {
        return [
            { tag: "top", scrolled: 0, adjust: 0 },
            { tag: "one pixel", scrolled: 1, adjust: 1 },
            { tag: "half-way", scrolled: 37, adjust: 37 },
            { tag: "label gone", scrolled: 64, adjust: 64 },
            { tag: "one short of the top", scrolled: 73, adjust: 73 },
            { tag: "fully away", scrolled: 74, adjust: 74 },
            { tag: "beyond", scrolled: 300, adjust: 74 },
            { tag: "overshoot", scrolled: -20, adjust: 0 },
            { tag: "docked inspector half-way", scrolled: 37, adjust: 0, docked: true },
            { tag: "docked inspector beyond", scrolled: 300, adjust: 0, docked: true }
        ]
    }

    // The search field only at full height, the label while more than 10
    // pixels remain, the fixed title only once all is gone.
    function test_collapsingHeader(data) {
        var deck = onTab(createDeck({ taskDetailsInspectorIsDocked: data.docked === true }), "PROJECT")
        scrollBy(deck, data.scrolled)
        compare(deck.collapsibleAreaAdjust, data.adjust)
        var area = part(header(deck), "rootScrollViewDynamicHeaderArea_")
        var frame = part(header(deck), "rootScrollViewDynamicHeaderSearchFrame_")
        compare(area.height, 74 - data.adjust)
        compare(frame.height, Math.max(0, 23 - data.adjust))
        compare(field(deck).visible, data.adjust === 0)
        compare(part(header(deck), "rootScrollViewDynamicHeaderLabel_").visible, 74 - data.adjust > 10)
        compare(part(deck, "rootScrollViewFixedHeaderTitle_").visible, data.adjust === 74)
        compare(header(deck).height, 74)
    }

    function test_titlesFollowTheTab_data() {
        return [
            { tag: "Focus", word: "FOCUS", title: "Focus" },
            { tag: "Projects", word: "PROJECT", title: "Projects" },
            { tag: "Contexts", word: "CONTEXT", title: "Contexts" }
        ]
    }

    function test_titlesFollowTheTab(data) {
        var deck = onTab(createDeck({}), data.word)
        compare(part(header(deck), "rootScrollViewDynamicHeaderLabel_").text, data.title)
        compare(part(deck, "rootScrollViewFixedHeaderTitle_").text, data.title)
        deck.selectedTab = 7
        compare(part(header(deck), "rootScrollViewDynamicHeaderLabel_").text, "Focus")
    }

    // With a search text a scroll takes the focus from the field, so the
    // typing ends; without one it stays where it is.
    function test_scrollTakesTheFocusFromASearch_data() {
        return [
            { tag: "with a text", text: "ab", wheel: true },
            { tag: "without", text: "", wheel: false }
        ]
    }

    function test_scrollTakesTheFocusFromASearch(data) {
        var deck = onTab(createDeck({}), "PROJECT")
        field(deck).activateSearch()
        field(deck).text = data.text
        var input = part(field(deck), "searchFieldInput")
        verify(input.activeFocus)
        scrollBy(deck, 5)
        compare(part(deck, "wheel_button_").activeFocus, data.wheel)
        compare(input.activeFocus, !data.wheel)
    }

    // ------------------------------------------------------------- search

    // Live search reloads at each key, Return adds nothing and Escape
    // reloads twice with the empty text; on "android" only confirming and
    // resetting reload. The text goes out as typed.
    function test_search_data() {
        return [
            { tag: "live", platform: "windows", typed: ["a", "ab"], enter: [], escape: ["", ""] },
            { tag: "android", platform: "android", typed: [], enter: ["ab"], escape: [""] }
        ]
    }

    function test_search(data) {
        var deck = onTab(createDeck({}, data.platform), "PROJECT")
        mouseClick(field(deck))
        keyClick("a")
        keyClick("b")
        compare(searchCalls(), data.typed)
        QtHandler.clear()
        keyClick(Qt.Key_Return)
        compare(searchCalls(), data.enter)
        QtHandler.clear()
        keyClick(Qt.Key_Escape)
        compare(searchCalls(), data.escape)
        compare(header(deck).text, "")
        compare(part(field(deck), "searchFieldInput").visible, false)
    }

    function test_searchTextGoesOutAsTyped() {
        var deck = onTab(createDeck({}), "CONTEXT")
        mouseClick(field(deck))
        keyClick("%")
        keyClick("_")
        keyClick("'")
        compare(searchCalls(), ["%", "%_", "%_'"])
    }

    // Only a live search with a text takes the focus back after a reload.
    function test_refocusAfterSearch_data() {
        return [
            { tag: "live with a text", platform: "windows", text: "ab", focused: true },
            { tag: "live without", platform: "windows", text: "", focused: false },
            { tag: "android with a text", platform: "android", text: "ab", focused: false }
        ]
    }

    function test_refocusAfterSearch(data) {
        var deck = onTab(createDeck({}, data.platform), "PROJECT")
        field(deck).text = data.text
        part(deck, "wheel_button_").forceActiveFocus()
        deck.refocusAfterSearch()
        var input = part(field(deck), "searchFieldInput")
        compare([input.activeFocus, input.visible, input.enabled], [data.focused, data.focused, data.focused])
    }

    // --------------------------------------------------------------- rows

    // Header rows are the section header's height and load its view, every
    // other row the list's row height and the row view.
    function test_rowsLoadTheirViews() {
        var deck = createDeck({ uiFontSize: 1 })
        for (var i = 0; i < focusRows.count; ++i) {
            var header = focusRows.get(i).level === -2
            var delegate = row(deck, i)
            var tag = focusRows.get(i).uid
            compare(delegate.height, header ? 26 : 38, tag)
            compare(delegate.cell.height, delegate.height, tag)
            compare(delegate.cell.y, 0, tag)
            verify(String(delegate.cell.source).endsWith(header ? "/MenuGridSectionHeaderView.qml"
                                                               : "/MenuGridItemView.qml"), tag)
            compare(delegate.cell.status, Loader.Ready, tag)
            compare(delegate.cell.enableSectionMenu, tag === "INTERNAL QUICK ACCESS", tag)
        }
        compare(part(row(deck, 3).cell.item, "menu_item_headermenu_").visible, true)
        compare(part(row(deck, 0).cell.item, "menu_item_headermenu_").visible, false)
    }

    // The built-in lists draw the deck's icons, light on the dark style and
    // always light when selected; other rows take their model's paths.
    function test_rowIcons_data() {
        var dark = "qrc:/IconSetScreenDark/Regular/png/"
        var light = "qrc:/IconSetScreenLight/Regular/png/"
        return [
            { tag: "Inbox light", row: 1, dark: false, scale: 1, icon: dark + "isbInbox.png",
              selected: light + "isbInboxWhite.png" },
            { tag: "Inbox dark", row: 1, dark: true, scale: 1, icon: light + "isbInboxWhite.png",
              selected: light + "isbInboxWhite.png" },
            { tag: "Inbox light S2", row: 1, dark: false, scale: 2, icon: dark + "isbInbox@2x.png",
              selected: light + "isbInboxWhite@2x.png" },
            { tag: "completed light", row: 2, dark: false, scale: 1, icon: dark + "ActionCheckboxTaskOn24.png",
              selected: light + "ActionCheckboxTaskOnWhite24.png" },
            { tag: "completed dark S2", row: 2, dark: true, scale: 2, icon: light + "ActionCheckboxTaskOnWhite24@2x.png",
              selected: light + "ActionCheckboxTaskOnWhite24@2x.png" },
            { tag: "a project", row: 4, dark: true, scale: 2, icon: dark + "isbProject.png",
              selected: light + "isbProjectWhite.png" }
        ]
    }

    function test_rowIcons(data) {
        var deck = createDeck({ darkUIStyle: data.dark, pixelScaleFactor: data.scale, selectedUID: "P-3" })
        var cell = row(deck, data.row).cell
        compare([cell.itemIconPath, cell.itemIconPathSelected], [data.icon, data.selected])
        var image = part(cell.item, "menu_item_icon_")
        compare(String(image.source), data.icon)
        deck.selectedUID = focusRows.get(data.row).uid
        compare(String(image.source), data.selected)
    }

    // Only user projects and contexts move, and only in an edit mode; the
    // move and delete marks show in the explicit edit mode alone.
    function test_dragTargetAndEditMarks_data() {
        return [
            { tag: "windows projects user", platform: "windows", word: "PROJECT", rows: "projects", uid: "P-1",
              reorder: false, drag: true, marks: false },
            { tag: "windows contexts user", platform: "windows", word: "CONTEXT", rows: "contexts", uid: "C-1",
              reorder: false, drag: true, marks: false },
            { tag: "windows reorder projects user", platform: "windows", word: "PROJECT", rows: "projects",
              uid: "P-1", reorder: true, drag: true, marks: false },
            { tag: "windows projects inbox", platform: "windows", word: "PROJECT", rows: "projects",
              uid: "GLOBAL INBOX", reorder: false, drag: false, marks: false },
            { tag: "windows focus user", platform: "windows", word: "FOCUS", rows: "focus", uid: "P-flagged",
              reorder: false, drag: false, marks: false },
            { tag: "android reorder projects user", platform: "android", word: "PROJECT", rows: "projects",
              uid: "P-1", reorder: true, drag: true, marks: true },
            { tag: "android reorder projects internal", platform: "android", word: "PROJECT", rows: "projects",
              uid: "INTERNAL PROJECTS", reorder: true, drag: false, marks: false },
            { tag: "android reorder contexts user", platform: "android", word: "CONTEXT", rows: "contexts",
              uid: "C-1", reorder: true, drag: true, marks: true },
            { tag: "android reorder focus user", platform: "android", word: "FOCUS", rows: "focus",
              uid: "P-flagged", reorder: true, drag: false, marks: true },
            { tag: "android projects user", platform: "android", word: "PROJECT", rows: "projects", uid: "P-1",
              reorder: false, drag: false, marks: false }
        ]
    }

    function test_dragTargetAndEditMarks(data) {
        ({ projects: projectRows, contexts: contextRows, focus: focusRows })[data.rows].setProperty(1, "uid", data.uid)
        var deck = onTab(createDeck({}, data.platform), data.word)
        deck.inReorderMode = data.reorder
        var delegate = row(deck, 1)
        compare(delegate.drag.target, data.drag ? part(delegate, "icon") : null)
        compare([delegate.cell.showMoveIndicator, delegate.cell.showDeleteIndicator], [data.marks, data.marks])
        compare(delegate.cell.itemIsEditable, data.uid.indexOf("GLOBAL") !== 0 && data.uid.indexOf("INTERNAL") !== 0)
    }

    // The jump mark: a project listed in the Focus tab, while selected.
    function test_jumpMark() {
        var deck = createDeck({})
        deck.selectedUID = "P-flagged"
        compare(row(deck, 4).cell.showJumpToIndictaor, true)
        compare(row(deck, 1).cell.showJumpToIndictaor, false)
        deck.selectedUID = "GLOBAL INBOX"
        compare(row(deck, 4).cell.showJumpToIndictaor, false)
        onTab(deck, "PROJECT")
        deck.selectedUID = "P-3"
        compare(row(deck, 3).cell.showJumpToIndictaor, false)
    }

    // The list's current row follows the list the task area shows.
    function test_selectionMovesTheCurrentRow() {
        var deck = onTab(createDeck({}), "PROJECT")
        var list = deck.menuGridView
        deck.selectedUID = "P-4"
        compare(list.currentIndex, 4)
        compare(row(deck, 4).cell.itemIsSelected, true)
        deck.selectedUID = "NO SUCH LIST"
        compare(list.currentIndex, 4)
        compare(row(deck, 4).cell.itemIsSelected, false)
    }

    // What the loader hands the views of the row, beside the icons and marks.
    function test_cellValues() {
        var deck = onTab(createDeck({ uiFontSize: 2, pixelScaleFactor: 2 }), "CONTEXT")
        var cell = row(deck, 2).cell
        compare([cell.name, cell.itemLabel, cell.itemUID, cell.modelType, cell.level, cell.index, cell.librarySection],
                ["C 2", "C 2", "C-2", "C", 0, 2, 2])
        compare([cell.pixelScaleFactor, cell.hidpi, cell.uiStyle, cell.fontPixelSize, cell.subtitleFontPixelSize],
                [2, "@2x", 0, 34, 26])
        compare([cell.sectionHeaderLeftInset, cell.sectionHeaderBottomInset, cell.activeHeaderHeight],
                ["16", "4", 56])
        compare([cell.multiLine, cell.isExpandable, cell.showEditIndicator, cell.showReorderIndictaor],
                [false, true, false, false])
        compare([cell.showDropAsSubtaskIndicator, cell.showDropAsTopleveltaskIndicator, cell.showDragOverMarker],
                [false, false, false])
        compareColor(cell.selectionFontColor, "white")
        compare(cell.itemFont.pixelSize, 34)
    }

    // ---------------------------------------------------------- drop target

    Component {
        id: rowDragComponent
        Item {
            objectName: "delegateRoot"
            property string myUID: ""
            property string myName: ""
            property QtObject cell: QtObject { property bool showDropAsTopleveltaskIndicator: false }
            property var dragKeys: []
            property bool dragging: false
            width: 10
            height: 10
            Drag.keys: dragKeys
            Drag.active: dragging
            Drag.hotSpot.x: 5
            Drag.hotSpot.y: 5

            function drop() { return Drag.drop() }
        }
    }

    // A point of the deck below the list's last row.
    function freeSpace(deck) {
        return part(deck, "rootScrollView").mapToItem(testCase, 100, 300)
    }

    function dragOver(deck, keys, uid) {
        var at = freeSpace(deck)
        return createItem(rowDragComponent, { x: at.x - 5, y: at.y - 5, myUID: uid, myName: "Row " + uid,
                                              dragKeys: keys })
    }

    function test_rowDropBecomesTopLevel_data() {
        return [
            { tag: "project", word: "PROJECT", keys: ["aiprojects_uid", "name"], uid: "P-1",
              projects: [">P-1"], contexts: [] },
            { tag: "context", word: "CONTEXT", keys: ["aicontexts_uid", "name"], uid: "C-1",
              projects: [], contexts: [">C-1"] }
        ]
    }

    function test_rowDropBecomesTopLevel(data) {
        projectRows.fillNumbered("P", 3)
        var deck = onTab(createDeck({}), data.word)
        var drag = dragOver(deck, data.keys, data.uid)
        drag.dragging = true
        compare(drag.cell.showDropAsTopleveltaskIndicator, true)
        compare(drag.drop(), Qt.MoveAction)
        compare(drag.cell.showDropAsTopleveltaskIndicator, false)
        var rows = deck.menuGridView.model
        compare([rows.projectMoves, rows.contextMoves], [data.projects, data.contexts])
    }

    function test_rowIndicatorHidesOnLeaving() {
        projectRows.fillNumbered("P", 3)
        var deck = onTab(createDeck({}), "PROJECT")
        var drag = dragOver(deck, ["aiprojects_uid", "name"], "P-2")
        drag.dragging = true
        compare(drag.cell.showDropAsTopleveltaskIndicator, true)
        drag.x = 300
        tryCompare(drag.cell, "showDropAsTopleveltaskIndicator", false)
        drag.dragging = false
        compare(projectRows.projectMoves, [])
    }

    // A task gets no mark and its drop is refused.
    function test_taskDropIsRefused() {
        projectRows.fillNumbered("P", 3)
        var deck = onTab(createDeck({}), "PROJECT")
        var drag = dragOver(deck, ["vantorelle/aiitems_id", "vantorelle/drag/source/aiprojects_uid"], "T-1")
        drag.dragging = true
        compare(drag.cell.showDropAsTopleveltaskIndicator, false)
        compare(drag.drop(), Qt.IgnoreAction)
        compare(drag.cell.showDropAsTopleveltaskIndicator, false)
        compare([projectRows.projectMoves, projectRows.contextMoves], [[], []])
    }

    // A file from another program: accepted on entering, nothing done on
    // the free space; the same drag on a project row hands the file on.
    function test_outsideFileChangesNothing() {
        projectRows.fillNumbered("P", 3)
        var deck = onTab(createDeck({}), "PROJECT")
        var area = part(deck, "rootScrollViewDropArea_")
        var file = { "text/uri-list": "file:///tmp/notes.txt" }
        verify(qmlPointerEvents.dragEnter(area, 100, 300, file))
        qmlPointerEvents.drop(area, 100, 300)
        compare([projectRows.projectMoves, projectRows.contextMoves, calls()], [[], [], []])
        verify(qmlPointerEvents.dragEnter(row(deck, 2), 40, 10, file))
        verify(qmlPointerEvents.drop(row(deck, 2), 40, 10))
        compare(calls(), ["dropURLOnMap(40,10,file:///tmp/notes.txt\r\n,,P-2,1,)"])
        compare([projectRows.projectMoves, projectRows.contextMoves], [[], []])
    }
}
