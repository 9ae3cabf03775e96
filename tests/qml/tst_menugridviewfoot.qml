import QtQuick 2.10
import QtTest 1.2

// The library deck's foot: the bottom bar with its add, sort and action
// buttons and the navigation-bar strip, the tab column's cloud log-in,
// appearance and settings buttons with the backlog badges, the dock's
// close button, the rating panel, the Quick Access header's menu with its
// overlay, and the list's scroll bar.
DeckTestCase {
    id: testCase
    name: "MenuGridViewFoot"

    readonly property var signalNames: ["showSortFocusPicker", "showSortProjectsPicker", "showSortContextsPicker",
        "showFocusActionPicker", "showProjectsActionPicker", "showContextsActionPicker", "showBackstage",
        "toggleCloudLoginPicker", "showUIStylePicker"]

    // The Quick Access entries as the controller gives them.
    readonly property var quickAccessEntries: [
        { label: "Flagged", action: "QUICK_FLAGGED" }, { label: "", action: "-" },
        { label: "Red Traffic Light", action: "QUICK_RED" }, { label: "Yellow Traffic Light", action: "QUICK_YELLOW" },
        { label: "", action: "-" }, { label: "Upcoming", action: "QUICK_UPCOMING" },
        { label: "Running", action: "QUICK_RUNNING" }, { label: "Overdue", action: "QUICK_OVERDUE" }
    ]

    function init() {
        resetHarness()
        QtHandler.setRateMe(false)
        QtHandler.setRatingForkOnAppStore(false)
        QtHandler.resetPickerLists()
        var focus = [
            { uid: "GLOBAL REVIEW", name: "REVIEW", level: -2 },
            { uid: "GLOBAL INBOX", name: "Inbox", count: 4 },
            { uid: "INTERNAL REVIEW EVERYTHING", name: "Everything" },
            { uid: "INTERNAL QUICK ACCESS", name: "QUICK ACCESS", level: -2 },
            { uid: "P-flagged", name: "Flagged project", itemtype: "P" }
        ]
        for (var i = 0; i < 30; ++i)
            focus.push({ uid: "F-" + i, name: "Focus " + i })
        useTrees(focus, 60, 3)
    }

    // The deck's calls with its signals ("name!") where they came among them.
    function recordSignals(deck) {
        var emitted = []
        signalNames.forEach(function(name) {
            deck[name].connect(function() { emitted.push({ at: QtHandler.calls().length, name: name + "!" }) })
        })
        return function() {
            var sequence = calls()
            for (var i = emitted.length - 1; i >= 0; --i)
                sequence.splice(emitted[i].at, 0, emitted[i].name)
            return sequence
        }
    }

    // The current row renamed to "Nw", not yet accepted.
    function renameRow(deck, index) {
        deck.menuGridView.currentIndex = index
        var view = deck.menuGridView.currentItem.cell.item
        deck.startEdit()
        keyClick("N")
        keyClick("w")
        QtHandler.clear()
        return view
    }

    // -------------------------------------------------------- bottom bar

    // The label names the shown tab's order; the content is the picture's
    // 16 pixels and the label.
    function test_bottomBarFollowsTabAndOrder_data() {
        return [
            { tag: "focus", word: "FOCUS", order: 4, label: "", shown: false },
            { tag: "projects manual", word: "PROJECT", order: 0, label: "Manual", shown: true },
            { tag: "projects name", word: "PROJECT", order: 1, label: "Name", shown: true },
            { tag: "projects status", word: "PROJECT", order: 2, label: "Status", shown: true },
            { tag: "projects start", word: "PROJECT", order: 3, label: "Start Date", shown: true },
            { tag: "projects due", word: "PROJECT", order: 4, label: "Due Date", shown: true },
            { tag: "projects priority", word: "PROJECT", order: 5, label: "Priority", shown: true },
            { tag: "projects 9", word: "PROJECT", order: 9, label: "", shown: true },
            { tag: "projects unset", word: "PROJECT", order: -1, label: "", shown: true },
            { tag: "contexts manual", word: "CONTEXT", order: 0, label: "Manual", shown: true },
            { tag: "contexts 1", word: "CONTEXT", order: 1, label: "", shown: true },
            { tag: "contexts name", word: "CONTEXT", order: 6, label: "Name", shown: true },
            { tag: "contexts contact", word: "CONTEXT", order: 7, label: "Contact", shown: true },
            { tag: "contexts location", word: "CONTEXT", order: 8, label: "Location", shown: true }
        ]
    }

    function test_bottomBarFollowsTabAndOrder(data) {
        var deck = onTab(createDeck({}), data.word)
        // The other tab's order must not show.
        deck.projectSortOrder = data.word === "CONTEXT" ? 1 : data.order
        deck.contextSortOrder = data.word === "PROJECT" ? 6 : data.order
        compare([part(deck, "add_button_").visible, part(deck, "sort_button_").visible,
                 part(deck, "wheel_button_").visible], [data.shown, data.shown, true])
        var label = part(deck, "sort_botton_label_")
        compare(label.text, data.label)
        var content = part(deck, "sort_button_content_")
        if (data.label === "")
            compare(content.width, 16)
        else
            verify(label.implicitWidth > 10 && content.width === label.implicitWidth + 16, content.width)
        var button = part(deck, "sort_button_")
        verify(Math.abs(content.x - (button.width - content.width) / 2) < 1, content.x)
        compare(part(deck, "sort_button_icon_").x, 0)
        compare(label.x + label.width, content.width)
    }

    // The bar and its buttons by platform, each less one pixel; any other
    // name takes the touch values.
    function test_barHeights_data() {
        return [
            { tag: "windows S1", platform: "windows", scale: 1, bar: 35, button: 28, wheel: 18 },
            { tag: "windows S2", platform: "windows", scale: 2, bar: 71, button: 56, wheel: 36 },
            { tag: "ios S1", platform: "ios", scale: 1, bar: 43, button: 22, wheel: 22 },
            { tag: "ios S2", platform: "ios", scale: 2, bar: 87, button: 44, wheel: 44 },
            { tag: "other S1", platform: "linux", scale: 1, bar: 47, button: 32, wheel: 18 },
            { tag: "other S2", platform: "linux", scale: 2, bar: 95, button: 64, wheel: 36 }
        ]
    }

    function test_barHeights(data) {
        var deck = onTab(createDeck({ pixelScaleFactor: data.scale, height: 800 }, data.platform), "PROJECT")
        var bar = part(deck, "menuDeckBottomBar")
        compare([bar.height, bar.buttonHeight, bar.y], [data.bar, data.button, 800 - data.bar])
        var add = part(deck, "add_button_")
        compare([add.width, add.height, add.x], [data.button, data.button, 8 * data.scale])
        var wheel = part(deck, "wheel_button_")
        compare([wheel.width, wheel.height, wheel.x + wheel.width], [data.wheel, data.button, bar.width - 8 * data.scale])
        compare(part(deck, "sort_button_").height, data.bar)
    }

    // The bar stands on a device's navigation bar inset, which the strip
    // fills in its colour.
    function test_navigationBarStrip_data() {
        return [
            { tag: "no inset", inset: 0 },
            { tag: "inset 20", inset: 20 }
        ]
    }

    function test_navigationBarStrip(data) {
        var deck = createDeck({ _navigationBarBottomInset: data.inset,
                                _navigationBarBottomInsetBackgroundColor: "#2167e5" })
        compare(part(deck, "menuDeckBottomBar").y, 600 - 35 - data.inset)
        var settings = part(deck, "settings_button_")
        compare(settings.y + settings.height, 600 - data.inset)
        var strip = part(deck, "navigationBarBottomInsetStrip_")
        compare([strip.visible, strip.y, strip.height, strip.width], [data.inset > 0, 600 - data.inset, data.inset, 240])
        compareColor(strip.color, "#2167e5")
    }

    // ------------------------------------------------------------- clicks

    // Each button accepts a running rename of the current row first (the
    // row view records it), then adds or asks the container; the action
    // button ends every edit through the controller instead. The hidden
    // Focus buttons are reached by their accessible press.
    function test_buttonsAfterARename_data() {
        return [
            { tag: "add focus", button: "add", tab: "FOCUS", press: true, log: ["addFocus()"] },
            { tag: "add projects", button: "add", tab: "PROJECT", log: ["updateProjectTitle(P-2,Nw)", "addProject()"] },
            { tag: "add contexts", button: "add", tab: "CONTEXT", press: true,
              log: ["updateContextTitle(C-2,Nw)", "addContext()"] },
            { tag: "add tab 7", button: "add", tab: 7, log: ["addContext()"] },
            { tag: "sort focus", button: "sort", tab: "FOCUS", press: true, log: ["showSortFocusPicker!"] },
            { tag: "sort projects", button: "sort", tab: "PROJECT",
              log: ["updateProjectTitle(P-2,Nw)", "showSortProjectsPicker!"] },
            { tag: "sort contexts", button: "sort", tab: "CONTEXT", press: true,
              log: ["updateContextTitle(C-2,Nw)", "showSortContextsPicker!"] },
            { tag: "sort tab 7", button: "sort", tab: 7, log: [] },
            { tag: "wheel focus", button: "wheel", tab: "FOCUS", log: ["endEdit(true)", "showFocusActionPicker!"] },
            { tag: "wheel projects", button: "wheel", tab: "PROJECT", press: true,
              log: ["endEdit(true)", "showProjectsActionPicker!"] },
            { tag: "wheel contexts", button: "wheel", tab: "CONTEXT",
              log: ["endEdit(true)", "showContextsActionPicker!"] },
            { tag: "wheel tab 7", button: "wheel", tab: 7, log: ["endEdit(true)"] },
            { tag: "cloud", button: "cloud_login", tab: "PROJECT",
              log: ["updateProjectTitle(P-2,Nw)", "toggleCloudLoginPicker!"] },
            { tag: "cloud pressed", button: "cloud_login", tab: "CONTEXT", press: true,
              log: ["updateContextTitle(C-2,Nw)", "toggleCloudLoginPicker!"] },
            { tag: "appearance", button: "uistyle", tab: "CONTEXT",
              log: ["updateContextTitle(C-2,Nw)", "showUIStylePicker!"] },
            { tag: "appearance pressed", button: "uistyle", tab: "PROJECT", press: true,
              log: ["updateProjectTitle(P-2,Nw)", "showUIStylePicker!"] },
            { tag: "settings", button: "settings", tab: "PROJECT",
              log: ["updateProjectTitle(P-2,Nw)", "showBackstage!"] },
            { tag: "settings pressed", button: "settings", tab: "FOCUS", press: true, log: ["showBackstage!"] }
        ]
    }

    function test_buttonsAfterARename(data) {
        var deck = createDeck({})
        onTab(deck, data.tab === 7 ? "PROJECT" : data.tab)
        if (data.tab === 7)
            deck.selectedTab = 7
        var view = renameRow(deck, 2)
        var log = recordSignals(deck)
        if (data.press)
            part(deck, data.button + "_button_").Accessible.pressAction()
        else
            mouseClick(part(deck, data.button + "_ma_"))
        compare(log(), data.log)
        compare(view.isEditing, data.button === "wheel", "the rename stays open for the controller's end")
    }

    function test_buttonsGrowWhilePressed_data() {
        return ["add", "sort", "wheel", "cloud_login", "uistyle", "settings"].map(function(name) {
            return { tag: name, button: name }
        })
    }

    function test_buttonsGrowWhilePressed(data) {
        var deck = onTab(createDeck({}), "PROJECT")
        var button = part(deck, data.button + "_button_")
        var area = part(deck, data.button + "_ma_")
        compare(button.scale, 1)
        mousePress(area)
        compare(button.scale, 1.2)
        compare(part(deck, (data.button === "add" ? "sort" : "add") + "_button_").scale, 1)
        mouseRelease(area)
        compare(button.scale, 1)
    }

    function test_accessibleButtons() {
        var deck = onTab(createDeck({}), "PROJECT")
        var names = { add_button_: "SidebarMenuAddButton", sort_button_: "SidebarMenuSortOrderButton",
                      wheel_button_: "SidebarMenuWheelButton", cloud_login_button_: "SidebarMenuCloudLoginButton",
                      uistyle_button_: "SidebarMenuUIStyleButton", settings_button_: "SidebarMenuSettingsButton",
                      deckCloseButton_: "SidebarMenuHeaderSwipeOutButton" }
        for (var button in names) {
            compare(part(deck, button).Accessible.name, names[button], button)
            compare(part(deck, button).Accessible.role, Accessible.Button, button)
        }
    }

    // The pictures of the platform's size and the style's set, each found.
    function test_buttonPictures_data() {
        var dark = "qrc:/IconSetScreenDark/Regular/png/"
        var light = "qrc:/IconSetScreenLight/Regular/png/"
        return [
            { tag: "windows light S1", platform: "windows", dark: false, scale: 1,
              add: dark + "isbAdd18px.png", cloud: dark + "769-male18px.png", uistyle: dark + "837-palette18px.png",
              settings: dark + "740-gear18px.png", sort: "qrc:Elements/png/sort.png",
              arrow: "qrc:Elements/png/LeftArrow20px.png", dots: "black", circle: "#42bbbbbb" },
            { tag: "windows dark S2", platform: "windows", dark: true, scale: 2,
              add: light + "isbAddWhite18px@2x.png", cloud: light + "769-male18px@2x.png",
              uistyle: light + "837-palette18px@2x.png", settings: light + "740-gear18px@2x.png",
              sort: "qrc:Elements/png/sortWhite@2x.png", arrow: "qrc:Elements/png/LeftArrowWhite20px@2x.png",
              dots: "white", circle: "#42444444" },
            { tag: "android light S1", platform: "android", dark: false, scale: 1,
              add: dark + "isbAdd28px.png", cloud: dark + "769-male28px.png", uistyle: dark + "837-palette28px.png",
              settings: dark + "740-gear28px.png", sort: "qrc:Elements/png/sort.png",
              arrow: "qrc:Elements/png/LeftArrow20px.png", dots: "black", circle: "#42bbbbbb" },
            { tag: "ios dark S2", platform: "ios", dark: true, scale: 2,
              add: light + "isbAddWhite28px@2x.png", cloud: light + "769-male28px@2x.png",
              uistyle: light + "837-palette28px@2x.png", settings: light + "740-gear28px@2x.png",
              sort: "qrc:Elements/png/sortWhite@2x.png", arrow: "qrc:Elements/png/LeftArrowWhite20px@2x.png",
              dots: "white", circle: "#42444444" }
        ]
    }

    function test_buttonPictures(data) {
        var deck = onTab(createDeck({ darkUIStyle: data.dark, pixelScaleFactor: data.scale, height: 900 },
                                    data.platform), "PROJECT")
        var images = { add_button_image_: data.add, cloud_login_button_image_: data.cloud,
                       uistyle_button_image_: data.uistyle, settings_button_image_: data.settings,
                       sort_button_icon_: data.sort, deckCloseButtonArrow_: data.arrow }
        for (var name in images) {
            var image = part(deck, name)
            compare(String(image.source), images[name], name)
            compare(image.status, Image.Ready, name)
        }
        compare(part(deck, "add_button_image_").width, deck.imageSizeForButton)
        compare(part(deck, "sort_button_icon_").width, 16 * data.scale)
        compare(part(deck, "deckCloseButtonArrow_").width, 20 * data.scale)
        var dots = part(deck, "wheel_button_dots_")
        compareColor(dots.dotColor, data.dots, "dots")
        compare([dots.dotSize, dots.dotSpacing, dots.width], [4 * data.scale, 2 * data.scale, 16 * data.scale])
        compareColor(part(deck, "deckCloseButton_").color, data.circle, "close button")
    }

    // -------------------------------------------------------- side buttons

    // Too short a deck keeps only the settings button and loses the close
    // button; without the tab bar the column is gone.
    function test_sideButtonsShown_data() {
        return [
            { tag: "desktop at the limit", left: true, desktop: true, height: 322, shown: [true, true, true, true] },
            { tag: "desktop one below", left: true, desktop: true, height: 321, shown: [false, false, true, false] },
            { tag: "touch at the limit", left: true, desktop: false, height: 394, shown: [true, true, true, true] },
            { tag: "touch one below", left: true, desktop: false, height: 393, shown: [false, false, true, false] },
            { tag: "no tab bar at the limit", left: false, desktop: true, height: 322,
              shown: [false, false, false, true] },
            { tag: "no tab bar one below", left: false, desktop: true, height: 321,
              shown: [false, false, false, false] }
        ]
    }

    function test_sideButtonsShown(data) {
        var deck = createDeck({ showTabBarOnLeft: data.left, desktopStyle: data.desktop, height: data.height })
        var names = ["cloud_login_button_", "uistyle_button_", "settings_button_", "deckCloseButton_"]
        compare(names.map(function(name) { return part(deck, name).visible }), data.shown)
    }

    // From the bottom settings, appearance and cloud log-in, 8 pixels
    // apart, each ending 8 pixels left of the bottom bar.
    function test_sideColumnLayout_data() {
        return [
            { tag: "desktop text tabs", desktop: true, tabSize: 0, size: [32, 35] },
            { tag: "touch image tabs", desktop: false, tabSize: 1, size: [64, 47] }
        ]
    }

    function test_sideColumnLayout(data) {
        var deck = createDeck({ desktopStyle: data.desktop, uiTabSize: data.tabSize })
        var barLeft = part(deck, "menuDeckBottomBar").x
        var bottom = 600
        ;["settings_button_", "uistyle_button_", "cloud_login_button_"].forEach(function(name) {
            var button = part(deck, name)
            compare([button.width, button.height], data.size, name)
            compare([button.x + button.width, button.y + button.height], [barLeft - 8, bottom], name)
            bottom = button.y - 8
        })
    }

    // Green pills as wide as their numbers and 6 pixels more, the push
    // count above the icon's right corner, the pull count below it.
    function test_backlogBadges_data() {
        return [
            { tag: "nothing waits", push: 0, pull: 0 },
            { tag: "three to push", push: 3, pull: 0 },
            { tag: "three to pull", push: 0, pull: 3 },
            { tag: "120 against 7", push: 120, pull: 7 }
        ]
    }

    function test_backlogBadges(data) {
        var deck = createDeck({ uiTabSize: 1 })
        deck.cloudSyncPushBacklog = data.push
        deck.cloudSyncPullBacklog = data.pull
        var image = part(deck, "cloud_login_button_image_")
        var push = part(deck, "cloudSyncPushBacklogBadge_")
        var pull = part(deck, "cloudSyncPullBacklogBadge_")
        compare([push.visible, pull.visible], [data.push > 0, data.pull > 0])
        var pushLabel = part(deck, "cloudSyncPushBacklogLabel_")
        var pullLabel = part(deck, "cloudSyncPullBacklogLabel_")
        compare([pushLabel.text, pullLabel.text], [String(data.push), String(data.pull)])
        ;[[push, pushLabel], [pull, pullLabel]].forEach(function(badge) {
            compare(badge[0].width, badge[1].implicitWidth + 6)
            compare([badge[0].height, badge[0].radius], [11, 11])
            compareColor(badge[0].color, "green")
            compareColor(badge[1].color, "white")
            compare(badge[0].x, image.x + image.width + Math.floor(badge[0].width / 2) - 6
                                - Math.floor(badge[1].implicitWidth / 2))
            verify(Math.abs(badge[0].x - (image.x + image.width - 3)) <= 1, badge[0].x)
        })
        compare(push.y, image.y - 6)
        compare(pull.y + pull.height, image.y + image.height + 6)
        if (data.push === 120)
            verify(push.width > pull.width + pullLabel.implicitWidth, "120 is as wide as two more digits")
    }

    // A click or the accessible press hides the library and does nothing else.
    function test_closeButtonHidesTheDock() {
        var deck = createDeck({})
        var button = part(deck, "deckCloseButton_")
        compare([button.x, button.y + button.height / 2, button.width, button.radius], [-32, 300, 64, 32])
        compare(part(deck, "deckCloseButtonArrow_").x, 64 - 10 - 20)
        var current = deck.menuGridView.currentIndex
        mouseClick(part(deck, "deckCloseButtonArea_"))
        compare(calls(), ["setProjectDockVisible(false)"])
        QtHandler.clear()
        button.Accessible.pressAction()
        compare(calls(), ["setProjectDockVisible(false)"])
        compare([deck.selectedTab, deck.menuGridView.currentIndex], [0, current])
    }

    // ------------------------------------------------------------- rating

    function test_ratingPanelOnTheFocusTab_data() {
        return [
            { tag: "enabled focus", enabled: true, word: "FOCUS", shown: true },
            { tag: "enabled projects", enabled: true, word: "PROJECT", shown: false },
            { tag: "enabled contexts", enabled: true, word: "CONTEXT", shown: false },
            { tag: "disabled focus", enabled: false, word: "FOCUS", shown: false }
        ]
    }

    function test_ratingPanelOnTheFocusTab(data) {
        QtHandler.setRateMe(data.enabled)
        var deck = onTab(createDeck({}), data.word)
        var panel = part(deck, "rateMePanel_")
        compare(panel.visible, data.shown)
        compare(part(deck, "rateMePanelTitle_").text, "Rate TollibarMe 4.9")
        compare([panel.x, panel.y + panel.height, panel.width], [32, 600 - 35, 208])
    }

    // A place in the panel: a star's cell, the title line or the close mark.
    function pointAt(deck, place) {
        var item = place === "title" ? part(deck, "rateMePanelTitle_")
                 : place === "close" ? part(deck, "rateMePanelHide_")
                 : part(deck, "rateMeStar" + place + "_")
        return item.mapToItem(testCase, item.width / 2, item.height / 2)
    }

    function starColours(deck) {
        var colours = []
        for (var i = 0; i < 5; ++i) {
            var cell = part(deck, "rateMeStar" + i + "_")
            colours.push(Qt.colorEqual(cell.children[0].color, deck.starActiveColor) ? "lit"
                         : Qt.colorEqual(cell.children[0].color, deck.starColor) ? "-" : String(cell.children[0].color))
        }
        return colours.join(" ")
    }

    // Entering a star lights it and those before it; the panel around the
    // stars puts them out; leaving a star for another changes only that.
    function test_starsFollowThePointer_data() {
        return [
            { tag: "third star", moves: [2], lit: "lit lit lit - -" },
            { tag: "third then fourth", moves: [2, 3], lit: "lit lit lit lit -" },
            { tag: "fifth then first", moves: [4, 0], lit: "lit - - - -" },
            { tag: "third then the title line", moves: [2, "title"], lit: "- - - - -" },
            { tag: "the title line alone", moves: ["title"], lit: "- - - - -" },
            { tag: "second then the close mark", moves: [1, "close"], lit: "lit lit - - -" }
        ]
    }

    function test_starsFollowThePointer(data) {
        QtHandler.setRateMe(true)
        var deck = createDeck({})
        var title = pointAt(deck, "title")
        mouseMove(testCase, title.x, title.y)
        compare(starColours(deck), "- - - - -")
        data.moves.forEach(function(place) {
            var at = pointAt(deck, place)
            mouseMove(testCase, at.x, at.y)
        })
        compare(starColours(deck), data.lit)
        // Kept while another tab hides the panel.
        onTab(deck, "PROJECT")
        onTab(deck, "FOCUS")
        compare(starColours(deck), data.lit)
    }

    function test_starClickSendsItsNumber_data() {
        return [
            { tag: "first", star: 0, rating: 1 },
            { tag: "third", star: 2, rating: 3 },
            { tag: "fifth", star: 4, rating: 5 }
        ]
    }

    function test_starClickSendsItsNumber(data) {
        QtHandler.setRateMe(true)
        var deck = createDeck({})
        mouseClick(part(deck, "rateMeStar" + data.star + "_"))
        compare(calls(), ["rateCurrentVersion(" + data.rating + ")"])
        compare(part(deck, "rateMePanel_").visible, true, "only the controller's answer hides the panel")
    }

    // Where the controller rates in the store itself four stars stay lit;
    // a click still rates.
    function test_storeRatingLightsFourStars() {
        QtHandler.setRateMe(true)
        QtHandler.setRatingForkOnAppStore(true)
        var deck = createDeck({})
        compare(deck.forkRateOnAppStore, true)
        compare(starColours(deck), "lit lit lit lit -")
        ;[0, "title", 4].forEach(function(place) {
            var at = pointAt(deck, place)
            mouseMove(testCase, at.x, at.y)
            compare(starColours(deck), "lit lit lit lit -", String(place))
        })
        mouseClick(part(deck, "rateMeStar0_"))
        compare(calls(), ["rateCurrentVersion(1)"])
    }

    // The close mark tints while pointed at and switches the prompt off;
    // the panel goes once the controller has the deck read it again.
    function test_closeMarkSwitchesThePromptOff() {
        QtHandler.setRateMe(true)
        var deck = createDeck({})
        var button = part(deck, "rateMePanelHide_")
        compareColor(button.color, "transparent")
        var at = pointAt(deck, "close")
        mouseMove(testCase, at.x, at.y)
        compareColor(button.color, "#20000000", "hovered")
        mouseClick(part(deck, "rateMePanelHideArea_"))
        compare(calls(), ["disableRateMeForCurrentVersion()"])
        mouseMove(testCase, 390, 690)
        compareColor(button.color, "transparent", "left")
        compare(part(deck, "rateMePanel_").visible, true)
        QtHandler.setRateMe(false)
        deck.reloadRating()
        compare(part(deck, "rateMePanel_").visible, false)
    }

    // Line, cell, star and close mark; the star line overlaps the title
    // line by 8 pixels.
    function test_ratingPanelSizes_data() {
        return [
            { tag: "windows S1", platform: "windows", scale: 1, sizes: [36, 18, 11] },
            { tag: "windows S2", platform: "windows", scale: 2, sizes: [72, 36, 22] },
            { tag: "android S1", platform: "android", scale: 1, sizes: [42, 18, 13] },
            { tag: "ios S2", platform: "ios", scale: 2, sizes: [72, 36, 26] },
            { tag: "winrt S1", platform: "winrt", scale: 1, sizes: [36, 18, 13] }
        ]
    }

    function test_ratingPanelSizes(data) {
        QtHandler.setRateMe(true)
        var deck = createDeck({ pixelScaleFactor: data.scale, height: 1300 }, data.platform)
        var line = data.sizes[0]
        var panel = part(deck, "rateMePanel_")
        compare(panel.height, 2 * line)
        var cell = part(deck, "rateMeStar4_")
        var star = cell.children[0]
        compare([cell.width, cell.height, star.width, star.height], [line, line, data.sizes[1], data.sizes[1]])
        var mark = part(deck, "rateMePanelCloseMark_")
        compare([mark.width, mark.height], [data.sizes[2], data.sizes[2]])
        compare(part(deck, "rateMePanelHide_").width, line)
        compare(part(deck, "rateMePanelLine2_").y, line - 8 * data.scale)
        var row = part(deck, "rateMeStars_")
        compare(row.width, 5 * line)
        compare(row.x, Math.round((panel.width - 5 * line) / 2))
    }

    // ---------------------------------------------------------- header menu

    // The menu opens above the Quick Access header's row, its pointer at
    // the menu button: 12 pixels from the deck's right edge whatever the
    // tab bar, and as much higher as the list has scrolled.
    function test_quickAccessMenuOpens_data() {
        return [
            { tag: "text tabs", left: true, tabSize: 0, scrolled: 0, top: 178 },
            { tag: "image tabs", left: true, tabSize: 1, scrolled: 0, top: 178 },
            { tag: "no tab bar", left: false, tabSize: 0, scrolled: 0, top: 178 },
            { tag: "scrolled by 20", left: true, tabSize: 0, scrolled: 20, top: 158 }
        ]
    }

    function test_quickAccessMenuOpens(data) {
        QtHandler.setPickerList("librarySectionHeaderSelection", quickAccessEntries)
        var deck = createDeck({ showTabBarOnLeft: data.left, uiTabSize: data.tabSize })
        deck.menuGridView.contentY += data.scrolled
        var header = row(deck, 3)
        compare(origin(deck, header).y, data.top)
        // The pointer aims at the middle of the header's menu button.
        var button = part(header.cell.item, "menu_item_headermenu_")
        var middle = button.mapToItem(deck, button.width / 2, 0).x
        mouseClick(button)
        var picker = part(deck, "headerActionPicker")
        compare(picker.visible, true)
        compare(calls(), ["librarySectionHeaderSelection(INTERNAL QUICK ACCESS)"])
        compare(picker.title, "Quick Access")
        compare(picker.model.length, 8)
        var rows = part(picker, "pickerForActionListRows_")
        rows.forceLayout()
        compare([0, 1, 2, 3, 4, 5, 6, 7].map(function(i) { return rows.itemAtIndex(i).height }),
                [28, 8, 28, 28, 8, 28, 28, 28])
        compare([picker.pointToX, picker.pointToY], [Math.floor(middle), data.top])
        compare([picker.y + picker.height, picker.width], [data.top, 228])
        // The deck places it itself, the anchor 32 from its right end on its
        // bottom edge; the frame draws no pointer on Windows.
        compare([picker.manualPositioning, picker.pointToX - picker.x, picker._pointerSegmentSize],
                [true, picker.width - 32, 0])
        compare(part(deck, "deckPickerBackgroundOverlay_").visible, true)
        deck.hideAllPicker()
        compare(part(deck, "deckPickerBackgroundOverlay_").visible, false)
    }

    function test_otherHeadersOpenNothing() {
        var deck = createDeck({})
        deck.menuGridView.showContextMenuForHeader(row(deck, 0).cell.item, 100)
        compare(part(deck, "headerActionPicker").visible, false)
        compare(calls(), [])
    }

    // A choice closes the menu, goes to the controller, then the marks go.
    function test_quickAccessChoice() {
        QtHandler.setPickerList("librarySectionHeaderSelection", quickAccessEntries)
        var deck = createDeck({})
        mouseClick(part(row(deck, 3).cell.item, "menu_item_headermenu_"))
        var picker = part(deck, "headerActionPicker")
        picker.setSelectedForIndex(0)
        QtHandler.clear()
        var rows = part(picker, "pickerForActionListRows_")
        rows.forceLayout()
        mouseClick(rows.itemAtIndex(7))
        compare(picker.visible, false)
        compare(calls(), ["librarySectionHeaderSelectionChanged(QUICK_OVERDUE)"])
        compare(picker.isSelected(0), false)
    }

    // While the menu is open a press beside it closes it and reaches
    // nothing below; the wheel scrolls nothing beneath.
    function test_overlayTakesPressesAndWheel() {
        QtHandler.setPickerList("librarySectionHeaderSelection", quickAccessEntries)
        var deck = createDeck({})
        var list = deck.menuGridView
        var top = list.contentY
        mouseClick(part(row(deck, 3).cell.item, "menu_item_headermenu_"))
        var overlay = part(deck, "deckPickerBackgroundOverlay_")
        compare([overlay.x, overlay.width, overlay.height], [-3, 246, 600])
        QtHandler.clear()
        mouseWheel(list, 100, 400, 0, -120)
        wait(100)
        compare(list.contentY, top)
        compare(part(deck, "headerActionPicker").visible, true)
        // Far below the menu, at the deck's lower left corner.
        mouseClick(overlay, 8, overlay.height - 8)
        compare(part(deck, "headerActionPicker").visible, false)
        compare([deck.selectedTab, calls()], [0, []])
        // Without the menu the same turn scrolls.
        mouseWheel(list, 100, 400, 0, -120)
        tryVerify(function() { return list.contentY > top })
    }

    // ---------------------------------------------------------- scroll bar

    function scrollBar(deck) {
        return part(deck, "deckVerticalScrollbar_")
    }

    // Presses the handle, drags it by dy and lets go; moved is called in
    // between with the bar still pressed.
    function dragHandle(bar, dy, moved) {
        var handle = bar.contentItem
        var x = bar.width / 2
        var y = handle.y + handle.height / 2
        mousePress(bar, x, y)
        mouseMove(bar, x, y + dy / 2, -1, Qt.LeftButton)
        mouseMove(bar, x, y + dy, -1, Qt.LeftButton)
        if (moved)
            moved()
        mouseRelease(bar, x, y + dy)
    }

    function test_shortListHasAFullBar() {
        projectRows.fillNumbered("P", 3)
        var deck = onTab(createDeck({}), "PROJECT")
        var bar = scrollBar(deck)
        var list = deck.menuGridView
        var top = list.contentY
        compare(bar.size, 1)
        compare([bar.x + bar.width, bar.y, bar.height], [list.width, list.y, list.height])
        dragHandle(bar, 200)
        compare([list.contentY, bar.position], [top, 0])
    }

    // The list stays while the handle is dragged and goes to its place on
    // the release; the list's last rows show and the bar stays at its end.
    function test_releasedBarMovesTheList() {
        var deck = onTab(createDeck({}), "PROJECT")
        var bar = scrollBar(deck)
        var list = deck.menuGridView
        var top = list.contentY
        verify(bar.size > 0.1 && bar.size < 0.5, bar.size)
        compare(bar.interactive, true)
        dragHandle(bar, list.height, function() {
            compare(bar.pressed, true)
            compare(list.contentY, top, "the list waits for the release")
            compare(bar.position, 1 - bar.size)
        })
        compare(bar.pressed, false)
        verify(list.atYEnd, list.contentY)
        compare(list.indexAt(10, list.contentY + list.height - 5), 59)
        verify(Math.abs(bar.position - (1 - bar.size)) < 0.001, bar.position)
        // Half-way back up.
        dragHandle(bar, -list.height / 4)
        verify(!list.atYEnd && !list.atYBeginning, list.contentY)
        verify(Math.abs(bar.position - list.visibleArea.yPosition) < 0.001)
    }

    // The wheel moves the list and the bar with it, shown while it moves.
    function test_wheelMovesTheBar() {
        var deck = onTab(createDeck({}), "PROJECT")
        var bar = scrollBar(deck)
        var list = deck.menuGridView
        mouseWheel(list, 100, 300, 0, -120)
        tryVerify(function() { return list.moving })
        compare(bar.active, true)
        tryVerify(function() { return !list.moving })
        verify(bar.position > 0)
        // The list's estimate of its length may have changed since.
        verify(Math.abs(bar.position - list.visibleArea.yPosition) < 0.005)
    }

    // The theme's touch-optimised style takes the handle from the pointer:
    // the list shows its place, a drag there does not take the bar.
    function test_barWithoutThePointer() {
        var deck = onTab(createDeck({}), "PROJECT")
        var bar = scrollBar(deck)
        var list = deck.menuGridView
        bar.interactive = false
        dragHandle(bar, list.height, function() { compare(bar.pressed, false) })
        verify(!list.atYEnd)
        verify(Math.abs(bar.position - list.visibleArea.yPosition) < 0.005)
    }
}
