import QtQuick 2.10
import QtTest 1.2
import com.kandrovell.KDTheme 1.0

// The library deck's frame: its loads on every platform name, the style
// values derived from scale, desktop flag, dark style, tab and font size,
// the tab bar and the tab switch, the geometry the container reads and the
// functions the controller calls.
DeckTestCase {
    id: testCase
    name: "MenuGridView"

    property var searchFieldComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtSearchFieldInput.qml")
    property var closeMarkComponent: Qt.createComponent("qrc:/QMLUI/Map/DeckViews/MenuGridCloseX.qml")

    function init() {
        resetHarness()
        useTrees([
            { uid: "GLOBAL INBOX", name: "Inbox", count: 4 },
            { uid: "GLOBAL REVIEW", name: "REVIEW", level: -2 },
            { uid: "INTERNAL REVIEW EVERYTHING", name: "Everything" },
            { uid: "INTERNAL QUICK ACCESS", name: "QUICK ACCESS", level: -2 },
            { uid: "P-flagged", name: "Flagged project", itemtype: "P" }
        ], 5, 3)
    }

    function tab(deck, word) {
        return part(deck, { FOCUS: "menu_left_focusTab_", PROJECT: "menu_left_projectTab_",
                            CONTEXT: "menu_left_contextTab_" }[word])
    }

    // --------------------------------------------------------------- loads

    // Every row view and the search field come up with the deck, on every
    // tab, with the rating panel and the header menu, every picture found
    // in either style, and none of them warns; so does the close mark.
    function test_loadsOnEveryPlatform_data() {
        var rows = []
        ;["windows", "winrt", "osx", "android", "ios", "linux"].forEach(function(os) {
            rows.push({ tag: os + " dark", platform: os, dark: true })
            rows.push({ tag: os + " light", platform: os, dark: false })
        })
        return rows
    }

    function test_loadsOnEveryPlatform(data) {
        qmlTestHarness.takeWarnings()
        QtHandler.setRateMe(true)
        var deck = createDeck({ uiTabSize: 1, uiFontSize: 2, darkUIStyle: data.dark }, data.platform)
        QtHandler.setRateMe(false)
        var words = ["PROJECT", "CONTEXT", "FOCUS"]
        words.forEach(function(word) {
            deck.changeTabBarSelection(word)
            deck.menuGridView.forceLayout()
        })
        deck.menuGridView.showContextMenuForHeader(deck.menuGridView.itemAtIndex(3).cell.item, 100)
        verify(waitForRendering(deck))
        createItem(searchFieldComponent, { width: 200, height: 23 })
        createItem(closeMarkComponent)
        compare(qmlTestHarness.takeWarnings().join("\n"), "")
    }

    // The named items of the deck's regions are the deck's own properties
    // of those names, so the deck's functions reach them as before.
    function test_regionItemsStandUnderTheirNames() {
        var deck = createDeck({})
        var named = ["menu_left_filler_bottom_", "rateMePanelLine1_", "rateMePanelHide_", "rateMePanelLine2_",
                     "rateMeStars_", "add_button_", "sort_button_", "sort_botton_label_", "wheel_button_",
                     "cloud_login_button_", "uistyle_button_", "settings_button_", "headerActionPicker"]
        named.forEach(function(name) { compare(deck[name], part(deck, name), name) })
        compare(deck.pickerBackgroundOverlay, part(deck, "deckPickerBackgroundOverlay_"))
    }

    // --------------------------------------------------------------- style

    // Fractions of a scale are cut off, as the toolkit writes a real into
    // an int.
    function test_styleMetrics_data() {
        return [
            { tag: "small text tabs", tabSize: 0, fontSize: 0, desktop: true, dark: false, scale: 1,
              tab: [32, 84], row: [28, 12, 8], header: 24, tabFont: 11, regularSelected: false, dimmed: 1.0 },
            { tag: "medium image tabs", tabSize: 1, fontSize: 1, desktop: true, dark: false, scale: 1,
              tab: [64, 64], row: [38, 14, 10], header: 26, tabFont: 11, regularSelected: true, dimmed: 0.48 },
            { tag: "dark medium image tabs S2", tabSize: 1, fontSize: 1, desktop: true, dark: true, scale: 2,
              tab: [128, 128], row: [76, 28, 20], header: 52, tabFont: 22, regularSelected: false, dimmed: 0.38 },
            { tag: "large, not desktop", tabSize: 2, fontSize: 2, desktop: false, dark: false, scale: 1,
              tab: [64, 64], row: [58, 19, 15], header: 28, tabFont: 13, regularSelected: true, dimmed: 0.48 },
            { tag: "dark large text tabs S1.5", tabSize: 0, fontSize: 2, desktop: true, dark: true, scale: 1.5,
              tab: [48, 126], row: [66, 25, 19], header: 42, tabFont: 16, regularSelected: false, dimmed: 1.0 },
            { tag: "font size 3", tabSize: 5, fontSize: 3, desktop: true, dark: false, scale: 1,
              tab: [64, 64], row: [38, 15, 11], header: 26, tabFont: 11, regularSelected: true, dimmed: 0.48 },
            { tag: "font size -1 S1.5, not desktop", tabSize: 1, fontSize: -1, desktop: false, dark: false,
              scale: 1.5, tab: [96, 96], row: [72, 25, 19], header: 39, tabFont: 19, regularSelected: true,
              dimmed: 0.48 },
            { tag: "dark small text tabs S2, not desktop", tabSize: 0, fontSize: 0, desktop: false, dark: true,
              scale: 2, tab: [64, 168], row: [76, 30, 22], header: 48, tabFont: 26, regularSelected: false,
              dimmed: 1.0 }
        ]
    }

    function test_styleMetrics(data) {
        var deck = createDeck({ uiTabSize: data.tabSize, uiFontSize: data.fontSize, desktopStyle: data.desktop,
                                darkUIStyle: data.dark, pixelScaleFactor: data.scale })
        compare([deck.tabButtonWidth, deck.tabButtonHeight], data.tab)
        compare([deck.tabStyle, deck.tabImageEnabled], data.tabSize === 0 ? [1, false] : [2, true])
        compare([deck.itemHeight, deck.itemFontSize, deck.itemSubtitleFontSize], data.row)
        compare(deck.menuGridView.cellHeight, data.row[0])
        compare(deck.sectionHeaderHeight, data.header)
        compare(deck.tabBarFontSize, data.tabFont)
        compare(deck.itemFont.pixelSize, data.row[1])
        compare(deck.tabBarFont.pixelSize, data.tabFont)
        compare(deck.tabBarFontSelected.weight,
                (data.regularSelected ? KDTheme.regularFont(data.tabFont) : KDTheme.lightFont(data.tabFont)).weight)
        compare(deck.sectionHeaderFont.pixelSize, KDTheme.compactSectionHeaderFontForList(data.fontSize - 1).pixelSize)
        compare(deck.tabBarDeselectedIconTransparency, data.dimmed)
        compare([deck.uiStyle, deck.markerIsWhite], data.dark ? [1, true] : [0, false])
        compareColor(deck.fontColor, data.dark ? "white" : "#424242", "font")
        compareColor(deck.tabFontColor, data.dark ? "white" : "black", "tab font")
        compareColor(deck.fontStyleColor, data.dark ? "white" : "#60dbdbdb", "font style")
        compareColor(deck.divisionLineColor, data.dark ? "#393a39" : "transparent", "division lines")
        compareColor(deck.starColor, data.dark ? "#9e9f9e" : "#c3c3c7", "stars")
        compare(deck.hidpi, data.scale < 1.1 ? "" : "@2x")
    }

    function test_fixedColours() {
        var deck = createDeck({})
        var expected = { selectionBackgroundColor: "#f00068d8", tabSelectedBackgroundColor: "#d1e4f7",
                         tabButtonBarBackgroundColor: "transparent", contentBackgroundColor: "transparent",
                         footerBackgroundColor: "transparent", starActiveColor: "#4d9adf",
                         sectionHeaderBackgroundColor: "transparent", popoverShadeOverlayColor: "transparent",
                         _collapsibleAreaFieldSearchFrameBackgroundColor: "#dedee1" }
        for (var name in expected)
            compareColor(deck[name], expected[name], name)
    }

    // The values of each platform's column; "linux" stands for any other name.
    function test_platformTable_data() {
        return [
            { tag: "android", platform: "android", area: [121, 10, 15, 36, 8], fonts: [28, 15, 15], image: ["28px", 28],
              circle: "#42bbbbbb", touch: true, live: false, bold: true, counter: 9, tabFont: 13 },
            { tag: "ios", platform: "ios", area: [121, 10, 15, 36, 8], fonts: [32, 15, 16], image: ["28px", 22],
              circle: "#42bbbbbb", touch: true, live: true, bold: true, counter: 9, tabFont: 13 },
            { tag: "winrt", platform: "winrt", area: [72, 10, 4, 24, 8], fonts: [18, 12, 14], image: ["18px", 18],
              circle: "#e2e1e6", touch: false, live: true, bold: false, counter: 10, tabFont: 11 },
            { tag: "osx", platform: "osx", area: [78, 8, 8, 23, 3], fonts: [24, 11, 13], image: ["18px", 18],
              circle: "#e2e1e6", touch: false, live: true, bold: false, counter: 9, tabFont: 11 },
            { tag: "windows", platform: "windows", area: [74, 12, 4, 23, 3], fonts: [18, 9, 11], image: ["18px", 18],
              circle: "#e2e1e6", touch: false, live: true, bold: false, counter: 9, tabFont: 11 },
            { tag: "other", platform: "linux", area: [78, 8, 8, 23, 3], fonts: [24, 0, 0], image: ["18px", 18],
              circle: "#e2e1e6", touch: false, live: true, bold: false, counter: 9, tabFont: 13 }
        ]
    }

    function test_platformTable(data) {
        var deck = createDeck({}, data.platform)
        compare([deck.collapsibleAreaHeight, deck._collapsibleAreaFieldLabelBottomInset,
                 deck._collapsibleAreaFieldBottomInset, deck._collapsibleAreaFieldSearchFrameHeight,
                 deck._collapsibleAreaFieldSearchFrameRadius], data.area)
        compare(deck._collapsibleAreaFieldLRInset, data.area[2])
        compare([deck.titleFontSize, deck.smallHeaderFontSize, deck.searchFieldFontSize], data.fonts)
        compare([deck.imageSizeTag, deck.imageSizeForButton], data.image)
        compareColor(deck.tabCircleBackgroundSelected, data.circle, "light circle")
        compare([deck.inImplicitEditMode, deck.swipeActionEnabled, deck.liveSearch], [!data.touch, data.touch, data.live])
        compare(deck._collapsibleAreaFieldHeaderLabelFont.weight,
                (data.bold ? KDTheme.boldFont(data.fonts[0]) : KDTheme.semiBoldFont(data.fonts[0])).weight)
        compare(deck.itemCounterFont.pixelSize, data.counter)
        compare(deck.tabBarFontSize, data.tabFont)
        deck.darkUIStyle = true
        compareColor(deck.tabCircleBackgroundSelected, data.touch ? "#42444444" : "#393a39", "dark circle")
    }

    // Below 6 side buttons of (h - 1), a 64 and a 48: 322 at desktop scale 1.
    function test_limitedTabBar_data() {
        return [
            { tag: "desktop one below", desktop: true, scale: 1, height: 321, limited: true },
            { tag: "desktop at the limit", desktop: true, scale: 1, height: 322, limited: false },
            { tag: "touch one below", desktop: false, scale: 1, height: 393, limited: true },
            { tag: "touch at the limit", desktop: false, scale: 1, height: 394, limited: false },
            { tag: "desktop S2 one below", desktop: true, scale: 2, height: 649, limited: true },
            { tag: "desktop S2 at the limit", desktop: true, scale: 2, height: 650, limited: false }
        ]
    }

    function test_limitedTabBar(data) {
        var deck = createDeck({ desktopStyle: data.desktop, pixelScaleFactor: data.scale, height: data.height })
        compare(deck.showLimitedTabBar, data.limited)
        compare(part(deck, "cloud_login_button_").visible, !data.limited)
        compare(part(deck, "settings_button_").visible, true)
        deck.height = data.height + (data.limited ? 1 : -1)
        compare(deck.showLimitedTabBar, !data.limited)
    }

    // Before the controller applies the settings the deck draws small text
    // tabs and small rows; the style follows the dark flag even after the
    // container's alias wrote the same value.
    function test_startValuesAndStyleWrites() {
        var deck = createDeck({ desktopStyle: false })
        compare([deck.uiTabSize, deck.uiFontSize, deck.tabStyle, deck.itemHeight], [0, 0, 1, 38])
        compare([deck.selectedTab, deck.selectedUID, deck.projectSortOrder, deck.contextSortOrder],
                [0, "GLOBAL INBOX", -1, -1])
        compare(deck.menuGridView.model, focusRows)
        deck.darkUIStyle = true
        deck.uiStyle = 1
        deck.darkUIStyle = false
        compare([deck.uiStyle, deck.markerIsWhite], [0, false])
        compareColor(deck.fontColor, "#424242")
        deck.darkUIStyle = true
        compare(deck.uiStyle, 1)
    }

    // The members the controller writes take the values it writes.
    function test_controllerWrites() {
        var deck = createDeck({})
        var writes = { uiTabSize: 1, uiFontSize: 2, selectedUID: "P-1", projectSortOrder: 4, contextSortOrder: 7,
                       cloudSyncPushBacklog: 3, cloudSyncPullBacklog: 120 }
        for (var name in writes) {
            deck[name] = writes[name]
            compare(deck[name], writes[name], name)
        }
        deck.itemInboxPublishedByMe = true
        compare(deck.itemInboxPublishedByMe, "true")
    }

    // ---------------------------------------------------------------- tabs

    function test_tabSwitch_data() {
        return [
            { tag: "PROJECT", word: "PROJECT", tab: 1, model: "projects" },
            { tag: "CONTEXT", word: "CONTEXT", tab: 2, model: "contexts" },
            { tag: "project", word: "project", tab: 0, model: "focus" },
            { tag: "empty", word: "", tab: 0, model: "focus" }
        ]
    }

    // Edit mode ends, pickers close and the search is cleared every time;
    // the new model stands before the tab number changes.
    function test_tabSwitch(data) {
        var deck = createDeck({})
        var models = { focus: focusRows, projects: projectRows, contexts: contextRows }
        deck.changeTabBarSelection(data.tab === 1 ? "CONTEXT" : "PROJECT")
        deck.inReorderMode = true
        deck.menuGridView.headerItem.activateSearch()
        keyClick("x")
        QtHandler.clear()
        var modelAtTabChange = null
        var follow = function() { modelAtTabChange = deck.menuGridView.model }
        deck.selectedTabChanged.connect(follow)
        deck.changeTabBarSelection(data.word)
        deck.selectedTabChanged.disconnect(follow)
        compare(deck.selectedTab, data.tab)
        compare(deck.menuGridView.model, models[data.model])
        compare(modelAtTabChange, models[data.model])
        compare(deck.inReorderMode, false)
        compare(deck.menuGridView.headerItem.text, "")
        compare(calls(), ["closeAllPickers(null,true)", "reloadLibrarySectionForSearch()",
                          "reloadLibrarySectionForSearch()"])
    }

    // A second switch to the same tab runs again; without a search text
    // the left tab is reloaded once.
    function test_tabClicks() {
        var deck = createDeck({})
        var tabs = { FOCUS: 0, PROJECT: 1, CONTEXT: 2 }
        var names = { FOCUS: "SidebarMenuShowFocusAreaButton", PROJECT: "SidebarMenuShowProjectAreaButton",
                      CONTEXT: "SidebarMenuShowContextAreaButton" }
        for (var word in names) {
            compare(tab(deck, word).Accessible.name, names[word])
            compare(tab(deck, word).Accessible.role, Accessible.Button)
        }
        var words = ["PROJECT", "CONTEXT", "CONTEXT", "FOCUS"]
        words.forEach(function(word) {
            QtHandler.clear()
            mouseClick(part(deck, tab(deck, word).objectName + "ma_"))
            compare(deck.selectedTab, tabs[word], word)
            compare(calls(), ["closeAllPickers(null,true)", "reloadLibrarySectionForSearch()"], word)
            for (var other in tabs)
                compare(tab(deck, other).selected, other === word, word + " shows " + other)
        })
    }

    // Text tabs: the selected one filled and open to the right, titles
    // rotated; image tabs: a circle behind the selected icon, the others
    // dimmed.
    function test_tabLooks_data() {
        return [
            { tag: "text S1", tabSize: 0, scale: 1, size: [32, 84] },
            { tag: "text S2", tabSize: 0, scale: 2, size: [64, 168] },
            { tag: "image S1", tabSize: 1, scale: 1, size: [64, 64], circle: 52 },
            { tag: "image S2", tabSize: 1, scale: 2, size: [128, 128], circle: 104 }
        ]
    }

    function test_tabLooks(data) {
        var deck = createDeck({ uiTabSize: data.tabSize, pixelScaleFactor: data.scale, darkUIStyle: true })
        var text = data.tabSize === 0
        var selected = tab(deck, "FOCUS")
        var other = tab(deck, "PROJECT")
        compare([selected.width, selected.height], data.size)
        compare(origin(deck, other).y, data.size[1])
        compareColor(selected.color, text ? "#d1e4f7" : "transparent", "selected")
        compareColor(other.color, "transparent", "other")
        compare(part(selected, "menu_left_focusTab_title_").visible, text)
        compare(part(selected, "menu_left_focusTab_title_").rotation, -90)
        compare(part(selected, "menu_left_focusTab_icon_").visible, !text)
        compare(String(part(selected, "menu_left_focusTab_icon_").source),
                "qrc:/IconSetScreenLight/Regular/png/isbInboxWhite" + (data.scale > 1 ? "@2x" : "") + ".png")
        compare(part(other, "menu_left_projectTab_icon_").opacity, text ? 1 : 0.38)
        compare(part(selected, "menu_left_focusTab_circle_").visible, !text)
        compare(part(other, "menu_left_projectTab_circle_").visible, false)
        if (!text)
            compare(part(selected, "menu_left_focusTab_circle_").width, data.circle)
        compare(part(deck, "menu_left_filler_full_").visible, !text)
        compare(part(deck, "menu_left_filler_bottom_").visible, text)
        compare(origin(deck, part(deck, "menu_left_filler_bottom_")).y, 3 * data.size[1])
    }

    function test_statusBarInsetMovesTheTabsAndTheFixedHeader() {
        var deck = createDeck({ _statusBarTopInset: 20 })
        compare(origin(deck, tab(deck, "FOCUS")).y, 20)
        compare(origin(deck, part(deck, "rootScrollViewFixedHeader_")).y, 20)
        compare(part(deck, "menu_left_tabBar_").y, 0)
    }

    // --------------------------------------------------- geometry, layout

    function test_geometryMirrorsFollow() {
        var deck = createDeck({ uiTabSize: 1 })
        var bar = part(deck, "menuDeckBottomBar")
        compare([deck.footerInset, deck.footerWidth, deck.footerHeight], [64, 176, 35])
        compare([deck.wheelButtonInset, deck.wheelButtonWidth], [176 - 8 - 18, 18])
        compare([deck.uiStyleButtonInsetX, deck.uiStyleButtonWidth, deck.uiStyleButtonHeight], [64 - 8 - 64, 64, 35])
        compare(deck.uiStyleButtonInsetY, 600 - 35 - 8 - 35)
        compare(deck.cloudLoginButtonInsetY, 600 - 3 * 35 - 2 * 8)
        deck.width = 300
        deck.height = 500
        deck.tabBarMarginLeftInset = 10
        compare([deck.footerInset, deck.footerWidth, deck.wheelButtonInset], [74, 226, 226 - 8 - 18])
        compare(deck.cloudLoginButtonInsetY, 500 - 3 * 35 - 2 * 8)
        compare([deck.cloudLoginButtonInsetX, deck.uiStyleButtonInsetX], [74 - 8 - 64, 74 - 8 - 64])
        compare([deck.cloudLoginButtonWidth, deck.cloudLoginButtonHeight], [64, 35])
        compare(bar.y, 500 - 35)
    }

    function test_tabBarOnTheRight() {
        var deck = createDeck({ showTabBarOnLeft: false, uiTabSize: 1 })
        compare(part(deck, "menu_left_tabBar_").visible, false)
        compare(part(deck, "rootScrollViewBackground").x, 0)
        compare(part(deck, "menuDeckBottomBar").x, 0)
        compare(part(deck, "menu_left_filler_full_").visible, true)
        compare([part(deck, "settings_button_").visible, part(deck, "cloud_login_button_").visible], [false, false])
    }

    // The list ends above the rating panel while it shows, on the Focus tab.
    function test_listEndsAboveTheRatingPanel() {
        QtHandler.setRateMe(true)
        var deck = createDeck({})
        QtHandler.setRateMe(false)
        var background = part(deck, "rootScrollViewBackground")
        compare(background.height, 600 - 35 - 72)
        deck.changeTabBarSelection("PROJECT")
        compare(background.height, 600 - 35)
        deck.reloadRating()
        deck.changeTabBarSelection("FOCUS")
        compare([deck.enableRateMePanel, background.height], [false, 600 - 35])
    }

    // ----------------------------------------------------------- functions

    function test_editModeFunctions() {
        var deck = createDeck({})
        deck.startEditMode()
        compare(deck.inReorderMode, true)
        deck.toggleEditMode()
        compare(deck.inReorderMode, false)
        deck.toggleEditMode()
        deck.endEditMode()
        compare(deck.inReorderMode, false)
    }

    // A rename opens on the current row and is accepted by endEdit(); a
    // section header or no current row has none.
    function test_renameOfTheCurrentRow() {
        var deck = createDeck({})
        deck.changeTabBarSelection("PROJECT")
        deck.menuGridView.currentIndex = -1
        deck.startEdit()
        deck.endEdit()
        deck.menuGridView.currentIndex = 2
        var view = deck.menuGridView.currentItem.cell.item
        deck.startEdit()
        compare(view.isEditing, true)
        keyClick("N")
        keyClick("w")
        QtHandler.clear()
        deck.endEdit()
        compare(view.isEditing, false)
        compare(calls(), ["updateProjectTitle(P-2,Nw)"])
        deck.endEdit()
        compare(calls(), ["updateProjectTitle(P-2,Nw)"])
        deck.changeTabBarSelection("FOCUS")
        QtHandler.clear()
        deck.menuGridView.currentIndex = 1
        deck.startEdit()
        deck.endEdit()
        compare(QtHandler.callNames().indexOf("updateProjectTitle"), -1)
    }

    Component {
        id: rowDragComponent
        Item {
            property int cancels: 0
            function cancelDrag() { ++cancels }
        }
    }

    function test_cancelSourceDrag() {
        var deck = createDeck({})
        var drag = createItem(rowDragComponent)
        deck.dragOperationSource = drag
        deck.cancelSourceDrag()
        compare(drag.cancels, 0)
        deck.isInSourceDragOperation = true
        deck.cancelSourceDrag()
        compare([drag.cancels, deck.isInSourceDragOperation], [1, true])
    }

    // Beneath every other element, a turn to the left where nothing else
    // takes it puts the deck away; any other turn, and a drag on the
    // desktop, do not.
    function test_swipeAreaHidesTheDock_data() {
        return [
            { tag: "left beside the tabs", at: "menu_left_filler_bottom_", x: -16, hides: true },
            { tag: "left at the threshold", at: "menu_left_filler_bottom_", x: -15, hides: false },
            { tag: "a notch to the right", at: "menu_left_filler_bottom_", x: 120, hides: false },
            { tag: "left over the bottom bar", at: "menuDeckBottomBar", x: -120, hides: true },
            { tag: "left over a row", at: "row", x: -120, hides: true }
        ]
    }

    function test_swipeAreaHidesTheDock(data) {
        var deck = createDeck({})
        deck.changeTabBarSelection("PROJECT")
        deck.menuGridView.forceLayout()
        QtHandler.clear()
        var place = data.at === "row" ? deck.menuGridView.itemAtIndex(1) : part(deck, data.at)
        mouseWheel(place, 10, 10, data.x, 0)
        compare(calls(), data.hides ? ["setProjectDockVisible(false)"] : [])
        QtHandler.clear()
        mouseDrag(part(deck, "menu_left_filler_bottom_"), 10, 100, 100, 0)
        compare(calls(), [])
    }

    function test_ratingIsReadAgain() {
        var deck = createDeck({})
        compare(deck.enableRateMePanel, false)
        QtHandler.setRateMe(true)
        deck.reloadRating()
        QtHandler.setRateMe(false)
        compare(deck.enableRateMePanel, true)
    }

    // Each scroll function glides the list from where it stood in 300 ms.
    function test_scrollFunctions() {
        projectRows.fillNumbered("P", 60)
        var deck = createDeck({})
        deck.changeTabBarSelection("PROJECT")
        var list = deck.menuGridView
        var top = list.contentY
        compare(top, -74)
        deck.scrollToIndex(10)
        var anim = list.contentY
        tryCompare(list, "contentY", 10 * 28, 1000)
        compare(anim, top, "the glide starts where the list stood")
        deck.scrollToIndex(10)
        compare(list.contentY, 10 * 28)
        deck.scrollToTop()
        tryCompare(list, "contentY", top, 1000)
        deck.scrollToIndex(10)
        tryCompare(list, "contentY", 10 * 28, 1000)
        mouseClick(part(deck, "rootScrollViewFixedHeaderArea_"))
        tryCompare(list, "contentY", top, 1000)
        // The header takes the click also while its title is hidden.
        list.contentY = top + 30
        compare(part(deck, "rootScrollViewFixedHeaderTitle_").visible, false)
        mouseClick(part(deck, "rootScrollViewFixedHeaderArea_"))
        tryCompare(list, "contentY", top, 1000)
    }

    // The header's menu and its overlay go; the edit mode stays, and the
    // controller hears nothing beyond the menu's opening.
    function test_hideAllPickerClosesNothingElse() {
        var deck = createDeck({})
        deck.startEditMode()
        QtHandler.clear()
        deck.menuGridView.showContextMenuForHeader(row(deck, 3).cell.item, 100)
        var picker = part(deck, "headerActionPicker")
        var overlay = part(deck, "deckPickerBackgroundOverlay_")
        compare([picker.visible, overlay.visible], [true, true])
        deck.hideAllPicker()
        compare([picker.visible, overlay.visible, deck.inReorderMode], [false, false, true])
        compare(calls(), ["librarySectionHeaderSelection(INTERNAL QUICK ACCESS)"])
    }
}
