import QtQuick 2.10
import QtTest 1.2
import ".."

// The library deck's rows and section headings over the real library
// trees of a fixture database: what the rows show of the stored projects,
// opening and closing rows and sections with the controller's reload,
// clicks on a heading, and renames from the deck.
DocumentTestCase {
    id: testCase
    name: "DeckRows"
    width: 400
    height: 700

    property var deckComponent: Qt.createComponent("qrc:/QMLUI/Map/DeckViews/MenuGridView.qml")

    Component { id: hostComponent; LibraryCellHost {} }
    Component { id: plainLoaderComponent; Loader {} }

    function cleanup() {
        libraryFixture.expand(projectSelectionModel, "p-house")
        libraryFixture.expand(projectSelectionModel, "INTERNAL ARCHIVES")
    }

    // The deck on a tab, its rows laid out, with no calls recorded yet.
    function createDeck(word, properties) {
        compare(deckComponent.status, Component.Ready, deckComponent.errorString())
        qmlTestHarness.usePlatform("windows")
        var defaults = { width: 300, height: 650, desktopStyle: true, projectSortOrder: 1, contextSortOrder: 1 }
        for (var key in properties)
            defaults[key] = properties[key]
        var deck = createRendered(deckComponent, defaults)
        deck.changeTabBarSelection(word)
        deck.menuGridView.forceLayout()
        QtHandler.clear()
        return deck
    }

    // The list's row of the uid; null when the list has none.
    function rowOf(deck, uid) {
        deck.menuGridView.forceLayout()
        for (var i = 0; i < deck.menuGridView.count; ++i) {
            var delegate = deck.menuGridView.itemAtIndex(i)
            if (delegate && delegate.myUID === uid)
                return delegate
        }
        return null
    }

    function viewOf(deck, uid) {
        var delegate = rowOf(deck, uid)
        verify(delegate !== null, "no row " + uid)
        return delegate.cell.item
    }

    function calls() {
        return QtHandler.calls().map(function(call) { return call.name + "(" + call.args.map(String).join(",") + ")" })
            .filter(function(call) { return call !== "closeAllPickers(null,true)" })
    }

    // The names a Loader declares beyond a plain Loader's, without the
    // functions and change signals.
    function declaredNames(object, plain) {
        var names = []
        for (var key in object) {
            if (typeof object[key] !== "function" && !(key in plain))
                names.push(key)
        }
        return names.sort()
    }

    // The test host declares what the deck's cell loader declares, no more,
    // no less, besides the row's uid and the deck's list it stands in for.
    function test_hostMirrorsTheCellLoader() {
        var deck = createDeck("PROJECT")
        var plain = createTemporaryObject(plainLoaderComponent, testCase)
        var host = createTemporaryObject(hostComponent, testCase)
        var hostNames = declaredNames(host, plain).filter(function(name) {
            return ["uid", "root", "menuCalls"].indexOf(name) < 0
        })
        compare(hostNames, declaredNames(rowOf(deck, "p-roof").cell, plain))
    }

    // What each row shows of its stored project: the red light's hatch,
    // the count, the sharing badges, the member type of a joined project,
    // the run status and the indent of a sub-project; no badge on the
    // projects that are not shared.
    function test_rowsShowTheStoredProjects() {
        var deck = createDeck("PROJECT")
        var roof = viewOf(deck, "p-roof")
        compare(part(roof, "trafficLightBackground").visible, true)
        compare(String(part(roof, "trafficLightHatch").source), "qrc:/Elements/png/rightDiagonalRedSmall.png")
        compare([part(roof, "menu_item_counter_frame_").visible, part(roof, "menu_item_counter_label_").text],
                [true, "1"])
        var party = viewOf(deck, "p-party")
        compare(part(party, "menu_item_shared_badge").visible, true)
        compareColor(part(party, "menu_item_shared_badge").color, "#444444")
        compare(part(viewOf(deck, "p-flat"), "menu_item_activity").visible, true)
        ;["p-house", "p-kitchen", "p-roof", "p-garden"].forEach(function(uid) {
            var view = viewOf(deck, uid)
            compare([shows(view, "menu_item_shared_badge"), shows(view, "menu_item_joined_member_type"),
                     shows(view, "menu_item_colormarker_")], [false, false, false], uid)
        })
        compare(part(viewOf(deck, "p-house"), "menu_item_expandcollapse_").visible, true)
        compare(part(viewOf(deck, "p-kitchen"), "menu_item_expandcollapse_").visible, false)
        compare(part(viewOf(deck, "p-kitchen"), "menu_item_icon_").x, 36)
        compare(part(viewOf(deck, "p-roof"), "menu_item_icon_").x, 24)

        deck.changeTabBarSelection("FOCUS")
        verify(waitForRendering(deck))
        var club = viewOf(deck, "p-club")
        compare([part(club, "menu_item_joined_member_type").visible, part(club, "menu_item_joined_member_type").text],
                [true, "TM"])
        compareColor(part(club, "menu_item_shared_badge").color, "#77ca4d")
        verify(rowOf(deck, "p-garden") !== null, "the flagged project stands in Quick Access")
    }

    // A click on a row's control asks to close it, selects nothing and
    // leaves the current row; after the controller's reload the next click
    // asks to open it again.
    function test_expandControlLeavesTheCurrentRow() {
        var deck = createDeck("PROJECT")
        mouseClick(rowOf(deck, "p-roof"), 150, 10)
        compare(calls(), ["projectSelectionChanged(p-roof)"])
        // What the controller answers to the selection.
        deck.selectedUID = "p-roof"
        compare(deck.menuGridView.currentItem.myUID, "p-roof")
        QtHandler.clear()
        var control = part(viewOf(deck, "p-house"), "menu_item_expandcollapse_")
        mouseClick(control)
        compare(calls(), ["collapseLibrarySection(p-house)"])
        compare(deck.menuGridView.currentItem.myUID, "p-roof")

        libraryFixture.collapse(projectSelectionModel, "p-house")
        verify(waitForRendering(deck))
        compare(rowOf(deck, "p-kitchen"), null)
        compare(deck.menuGridView.currentItem.myUID, "p-roof")
        QtHandler.clear()
        mouseClick(part(viewOf(deck, "p-house"), "menu_item_expandcollapse_"))
        compare(calls(), ["expandLibrarySection(p-house)"])
        compare(deck.menuGridView.currentItem.myUID, "p-roof")
    }

    // The archives heading closes and, after the reload, opens its rows.
    function test_headerOpensAndClosesItsSection() {
        var deck = createDeck("PROJECT")
        var header = viewOf(deck, "INTERNAL ARCHIVES")
        compare(String(part(header, "menu_item_expandcollapse_image_").source), "qrc:Elements/png/carretDown.png")
        verify(rowOf(deck, "GLOBAL COMPLETED") !== null)
        mouseClick(part(header, "menu_item_expandcollapse_"))
        compare(calls(), ["collapseLibrarySection(INTERNAL ARCHIVES)"])

        libraryFixture.collapse(projectSelectionModel, "INTERNAL ARCHIVES")
        verify(waitForRendering(deck))
        compare([rowOf(deck, "GLOBAL COMPLETED"), rowOf(deck, "GLOBAL DELETED")], [null, null])
        header = viewOf(deck, "INTERNAL ARCHIVES")
        compare(String(part(header, "menu_item_expandcollapse_image_").source), "qrc:Elements/png/carretLeft.png")
        QtHandler.clear()
        mouseClick(part(header, "menu_item_expandcollapse_"))
        compare(calls(), ["expandLibrarySection(INTERNAL ARCHIVES)"])
        libraryFixture.expand(projectSelectionModel, "INTERNAL ARCHIVES")
        verify(waitForRendering(deck))
        verify(rowOf(deck, "GLOBAL COMPLETED") !== null)
    }

    // A right press on a heading's label opens the library menu at the
    // heading; a left click, or a press held and moved, does nothing.
    function test_headerLabelTakesLeftPresses() {
        var deck = createDeck("PROJECT", { inReorderMode: true })
        var delegate = rowOf(deck, "INTERNAL ARCHIVES")
        var label = part(delegate.cell.item, "menu_item_headertitle_")
        var before = deck.menuGridView.currentIndex
        mouseClick(label, 10, label.height / 2, Qt.RightButton)
        // The menu's place is the deck's; the row it is for is the heading.
        compare(calls().map(function(call) { return call.replace(/\(.*,/, "(...,") }),
                ["showLibraryContextMenu(...,INTERNAL ARCHIVES)"])
        QtHandler.clear()
        mouseClick(label, 10, label.height / 2)
        // Held past a press-and-hold, then moved.
        mousePress(label, 10, label.height / 2)
        wait(1000)
        for (var i = 1; i <= 10; ++i)
            mouseMove(label, 10 + i * 6, label.height / 2 + i * 2, -1, Qt.LeftButton)
        compare([delegate.drag.active, deck.isInSourceDragOperation], [false, false])
        mouseRelease(label, 70, label.height / 2 + 20)
        compare(QtHandler.calls(), [], "a left press reaches nothing")
        compare(deck.menuGridView.currentIndex, before)
    }

    // Opened from the deck on the selected row, a rename reaches the
    // controller once: by Return, by the deck's endEdit() and by the
    // selection moving on; a flagged project in the Focus list, opened by a
    // double click, is renamed as a project.
    function test_renamesFromTheDeck_data() {
        return [
            { tag: "Return", word: "PROJECT", uid: "p-roof", end: "return", calls: ["updateProjectTitle(p-roof,x)"] },
            { tag: "the deck's endEdit", word: "PROJECT", uid: "p-roof", end: "endEdit",
              calls: ["updateProjectTitle(p-roof,x)"] },
            { tag: "another row selected", word: "PROJECT", uid: "p-roof", end: "select",
              calls: ["updateProjectTitle(p-roof,x)"] },
            { tag: "Escape", word: "PROJECT", uid: "p-roof", end: "escape", calls: [] },
            { tag: "flagged project in Focus", word: "FOCUS", uid: "p-garden", end: "return", doubleClick: true,
              calls: ["updateProjectTitle(p-garden,x)"] }
        ]
    }

    function test_renamesFromTheDeck(data) {
        var deck = createDeck(data.word, { selectedUID: data.uid })
        var delegate = rowOf(deck, data.uid)
        if (data.doubleClick) {
            mouseDoubleClickSequence(delegate, 150, 10)
            QtHandler.clear()
        } else {
            deck.menuGridView.currentIndex = delegate.visualIndex
            deck.startEdit()
        }
        var view = delegate.cell.item
        compare(view.isEditing, true)
        keyClick("x")
        if (data.end === "return")
            keyClick(Qt.Key_Return)
        else if (data.end === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.end === "endEdit")
            deck.endEdit()
        else
            deck.selectedUID = "p-house"
        compare(calls(), data.calls)
        compare(view.isEditing, false)
        deck.endEdit()
        compare(calls(), data.calls, "a second end sends nothing")
    }
}
