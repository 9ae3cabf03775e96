import QtQuick 2.10

// The TestCase of the library deck: the deck document on three library
// trees that each test's init() lays out with useTrees, and what the deck
// asked of the controller as "name(arguments)".
DocumentTestCase {
    id: deckTestCase
    width: 400
    height: 700

    property var deckComponent: Qt.createComponent("qrc:/QMLUI/Map/DeckViews/MenuGridView.qml")
    property var focusRows
    property var projectRows
    property var contextRows

    Component { id: rowsComponent; LibraryRows {} }

    function publishLibrary(focus, projects, contexts) {
        qmlTestHarness.setContextProperty("focusSelectionModel", focus)
        qmlTestHarness.setContextProperty("projectSelectionModel", projects)
        qmlTestHarness.setContextProperty("contextSelectionModel", contexts)
    }

    // The focus tree's entries (see LibraryRows.fill) and the numbers of
    // numbered projects and contexts, "P 0"... and "C 0"...
    function useTrees(focusEntries, projects, contexts) {
        focusRows = createTemporaryObject(rowsComponent, deckTestCase, { modelType: "F" }).fill(focusEntries)
        projectRows = createTemporaryObject(rowsComponent, deckTestCase, { modelType: "P" }).fillNumbered("P", projects)
        contextRows = createTemporaryObject(rowsComponent, deckTestCase, { modelType: "C" }).fillNumbered("C", contexts)
        publishLibrary(focusRows, projectRows, contextRows)
    }

    // The fixture trees go with the test; the context must not keep them.
    function cleanup() {
        publishLibrary(null, null, null)
    }

    // 240 x 600 on the desktop unless the properties say otherwise; the
    // calls of its making are forgotten.
    function createDeck(properties, platform) {
        compare(deckComponent.status, Component.Ready, deckComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        var defaults = { width: 240, height: 600, desktopStyle: true }
        for (var key in properties)
            defaults[key] = properties[key]
        var deck = createRendered(deckComponent, defaults)
        QtHandler.clear()
        return deck
    }

    // The deck on that tab with its rows laid out, its calls forgotten.
    function onTab(deck, word) {
        deck.changeTabBarSelection(word)
        deck.menuGridView.forceLayout()
        QtHandler.clear()
        return deck
    }

    function row(deck, index) {
        var delegate = deck.menuGridView.itemAtIndex(index)
        verify(delegate !== null, "no row " + index)
        return delegate
    }

    function calls() {
        return QtHandler.calls().map(function(call) { return call.name + "(" + call.args.map(String).join(",") + ")" })
    }
}
