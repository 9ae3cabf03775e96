import QtQuick 2.10
import QtTest 1.2

// The library deck, the top bar and the ribbon as the scene controller
// reaches them: the deck switches its tab by name, the top bar shows the
// title and, below it, the span of a span list, the ribbon holds the icons
// the controller picks.
DocumentTestCase {
    id: testCase
    name: "ChromeDocuments"

    // The top bar's host value, found through the scope.
    property bool runsOnTinyScreen: false

    property var deckComponent: Qt.createComponent("qrc:/QMLUI/Map/DeckViews/MenuGridView.qml")
    property var topBarComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtTopBar.qml")
    property var ribbonComponent: Qt.createComponent("qrc:/QMLUI/Map/RibbonBar.qml")

    function test_deckTabsByName_data() {
        return [{ tag: "projects", name: "PROJECT", tab: 1 }, { tag: "contexts", name: "CONTEXT", tab: 2 },
                { tag: "focus", name: "FOCUS", tab: 0 }, { tag: "unknown", name: "OTHER", tab: 0 }]
    }

    function test_deckTabsByName(data) {
        compare(deckComponent.status, Component.Ready, deckComponent.errorString())
        var deck = createItem(deckComponent, { width: 240, height: 600, selectedTab: 2 })
        deck.changeTabBarSelection(data.name)
        compare(deck.selectedTab, data.tab)
        // The controller's other calls are there and do no harm.
        deck.scrollToIndex(3)
        deck.refocusAfterSearch()
        deck.startEdit()
    }

    function test_topBarTitle() {
        compare(topBarComponent.status, Component.Ready, topBarComponent.errorString())
        var bar = createItem(topBarComponent)
        var title = part(bar, "mapExtTopBarProjectTitle")
        var subtitle = part(bar, "mapExtTopBarProjectSubtitle")
        bar.projectTitle = "Next Actions"
        compare(title.text, "Next Actions")
        compare(subtitle.text, "")
        bar.displaySpanSubtitle = "Mon May 6 2024 - Sun May 12 2024"
        compare(title.text, "Next Actions")
        compare(subtitle.text, "Mon May 6 2024 - Sun May 12 2024")
        verify(subtitle.visible)
        // Names arriving from outside are shown as they are.
        bar.displaySpanSubtitle = ""
        bar.projectTitle = "<b>Garden</b>"
        compare(title.textFormat, Text.PlainText)
        compare(title.text, "<b>Garden</b>")
        compare(subtitle.textFormat, Text.PlainText)
    }

    function test_ribbonIcons() {
        compare(ribbonComponent.status, Component.Ready, ribbonComponent.errorString())
        var ribbon = createItem(ribbonComponent, { width: 800 })
        compare(part(ribbon, "ribbonButtonAIDFilter").currentSelectionIconId, 0)
        compare(ribbon.taskStyleSelectionIconId, 0)
    }
}
