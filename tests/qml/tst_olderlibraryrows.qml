import QtQuick 2.10
import QtTest 1.2

// The three older library documents under a host of their own: the
// section heading's action label, fill, click and swipe; the flat row's
// selected look, marker strip and clicks; the focus row's selected look,
// badges, label end, accessible name, scale, click and swipe.
DocumentTestCase {
    id: testCase
    name: "OlderLibraryRows"
    width: 400
    height: 200

    readonly property string headerUrl: "qrc:/QMLUI/Map/DeckViews/MenuSectionHeaderView.qml"
    readonly property string gridFocusUrl: "qrc:/QMLUI/Map/DeckViews/MenuGridFocusItemView.qml"
    readonly property string focusUrl: "qrc:/QMLUI/Map/DeckViews/MenuFocusItemView.qml"

    Component { id: hostComponent; LibraryCellHost {} }

    readonly property string plainIcon: "qrc:/IconSetScreenDark/Regular/png/isbProject.png"
    readonly property string selectedIcon: "qrc:/IconSetScreenLight/Regular/png/isbProjectWhite.png"

    // Counts the clicks that pass the document.
    Component {
        id: beneathComponent
        MouseArea {
            property int clicks: 0
            width: 300
            height: 38
            onClicked: ++clicks
        }
    }

    Component { id: spyComponent; SignalSpy {} }

    // The document in a host with those values; `own` are the document's
    // declared properties.
    function createView(url, hostValues, own, platform) {
        qmlTestHarness.usePlatform(platform || "windows")
        var host = createTemporaryObject(hostComponent, testCase, hostValues || {})
        verify(host !== null)
        host.setSource(url, own || {})
        verify(host.item !== null, "the document could not be created")
        verify(waitForRendering(host.item))
        return host
    }

    function recorded() {
        return QtHandler.calls().map(function(call) { return call.name + "(" + call.args.join(",") + ")" })
    }

    function test_loadsOnEveryPlatform_data() {
        var rows = []
        ;[headerUrl, gridFocusUrl, focusUrl].forEach(function(url) {
            ;["windows", "android", "ios", "osx"].forEach(function(os) {
                rows.push({ tag: url.split("/").pop() + " " + os, url: url, platform: os })
            })
        })
        return rows
    }

    function test_loadsOnEveryPlatform(data) {
        createView(data.url, { itemCount: 2, colorMarker: 3 }, {}, data.platform)
        compare(qmlTestHarness.takeWarnings().join("\n"), "")
    }

    // ------------------------------------------------- section heading

    function test_actionLabel_data() {
        return [
            { tag: "windows, hovered", platform: "windows", label: "Add", hover: true, shown: true },
            { tag: "windows, not hovered", platform: "windows", label: "Add", hover: false, shown: false },
            { tag: "windows, empty, hovered", platform: "windows", label: "", hover: true, shown: false },
            { tag: "android, empty", platform: "android", label: "", hover: false, shown: true },
            { tag: "android, not hovered", platform: "android", label: "Add", hover: false, shown: true }
        ]
    }

    function test_actionLabel(data) {
        var host = createView(headerUrl, {}, { actionLabel: data.label, itemLabel: "Projects" }, data.platform)
        var label = part(host.item, "menu_section_action_")
        mouseMove(host.item, 150, 19)
        if (!data.hover)
            mouseMove(testCase, 390, 190)
        compare(label.visible, data.shown)
        mouseMove(testCase, 390, 190)
        compare(label.visible, data.platform === "android")
    }

    function test_headingFill_data() {
        return [
            { tag: "heading", level: -2, fill: "#33ffffff" },
            { tag: "another level", level: 0, fill: "transparent" }
        ]
    }

    function test_headingFill(data) {
        var host = createView(headerUrl, { level: data.level })
        compareColor(host.item.color, data.fill)
    }

    // Both texts run from 6 below the top to 2 above the bottom.
    function test_headingTextBoxes() {
        var host = createView(headerUrl, { height: 30 }, { itemLabel: "Projects", actionLabel: "Add" }, "android")
        ;["menu_section_title_", "menu_section_action_"].forEach(function(name) {
            var text = part(host.item, name)
            compare([text.y, text.height], [6, 22], name)
        })
    }

    function test_headingClickEmitsOnce() {
        var beneath = createTemporaryObject(beneathComponent, testCase)
        var host = createView(headerUrl)
        var triggered = createTemporaryObject(spyComponent, testCase, { target: host.item,
                                                                        signalName: "actionTriggered" })
        mouseClick(host.item, 100, 19)
        compare(triggered.count, 1)
        compare(beneath.clicks, 0)
    }

    // Eighths of a degree to the left: past 15 the library is put away.
    function test_headingWheelSwipe_data() {
        return [
            { tag: "at the threshold", x: -15, calls: [] },
            { tag: "one beyond", x: -16, calls: ["setProjectDockVisible(false)"] }
        ]
    }

    function test_headingWheelSwipe(data) {
        var host = createView(headerUrl)
        mouseWheel(host.item, 100, 19, data.x, 0)
        compare(recorded(), data.calls)
    }

    // ---------------------------------------------------- flat grid row

    function test_gridRowSelectedLookReverts() {
        var host = createView(gridFocusUrl, { itemUID: "P-1", currentSelectionUID: "P-1", itemCount: 4 })
        var view = host.item
        var title = part(view, "menu_item_title_")
        var counter = part(view, "menu_item_counter_label_")
        var icon = part(view, "menu_item_icon_")
        compareColor(view.color, host.selectionBackgroundColor)
        compareColor(title.color, host.selectionFontColor)
        compareColor(counter.color, host.selectionFontColor)
        compare(String(icon.source), host.itemIconPathSelected)
        host.currentSelectionUID = "P-2"
        compareColor(view.color, "transparent")
        compareColor(title.color, host.fontColor)
        compareColor(counter.color, host.fontColor)
        compare(String(icon.source), host.itemIconPath)
    }

    function test_gridRowMarker_data() {
        return [
            { tag: "0", marker: 0, shown: false },
            { tag: "1", marker: 1, shown: true, colour: "#ffff9c" },
            { tag: "2", marker: 2, shown: true, colour: "#ff2b36" },
            { tag: "3", marker: 3, shown: true, colour: "#af7129" },
            { tag: "4", marker: 4, shown: true, colour: "#b2ff33" },
            { tag: "5", marker: 5, shown: true, colour: "#56b1ff" },
            { tag: "6", marker: 6, shown: true, colour: "#ffa2f8" },
            { tag: "7", marker: 7, shown: true, colour: "#d37fff" },
            { tag: "8", marker: 8, shown: true, colour: "transparent" },
            { tag: "9", marker: 9, shown: true, colour: "transparent" }
        ]
    }

    function test_gridRowMarker(data) {
        var strip = part(createView(gridFocusUrl, { colorMarker: data.marker }).item, "menu_item_colormarker_")
        compare(strip.visible, data.shown)
        if (data.shown)
            compareColor(strip.color, data.colour)
    }

    // The name's box reaches from 4 right of the icon to 12 before the
    // row's end, the badge included.
    function test_gridRowClicks_data() {
        return [
            { tag: "name", x: 60, calls: ["projectSelectionChanged(P-1)"] },
            { tag: "badge", x: 270, calls: ["projectSelectionChanged(P-1)"] },
            { tag: "icon", x: 12, calls: [] },
            { tag: "right margin", x: 294, calls: [] }
        ]
    }

    function test_gridRowClicks(data) {
        var host = createView(gridFocusUrl, { itemUID: "P-1", itemCount: 3 })
        mouseClick(host.item, data.x, 19)
        compare(recorded(), data.calls)
    }

    // ------------------------------------------------------ focus row

    function test_focusRowSelectedLook_data() {
        return [
            { tag: "selected", uid: "F-1", current: "F-1", selected: true },
            { tag: "two empty uids", uid: "", current: "", selected: true },
            { tag: "another", uid: "F-1", current: "F-2", selected: false }
        ]
    }

    function test_focusRowSelectedLook(data) {
        var view = createView(focusUrl, {}, { itemUID: data.uid, currentSelectionUID: data.current,
                                              itemIconPath: plainIcon, itemIconPathSelected: selectedIcon,
                                              fontColor: "#424242", fontStyle: Text.Outline }).item
        var title = part(view, "menu_item_title_")
        compareColor(view.color, data.selected ? "blue" : "transparent")
        compare(String(part(view, "menu_item_icon_").source), data.selected ? selectedIcon : plainIcon)
        compareColor(title.color, data.selected ? "white" : "#424242")
        compare(title.style, data.selected ? Text.Normal : Text.Outline)
    }

    function test_focusRowBadgeColour_data() {
        return [
            { tag: "-1", style: -1, colour: "#9ba8c8" },
            { tag: "0", style: 0, colour: "#434343" },
            { tag: "1", style: 1, colour: "#181818" }
        ]
    }

    function test_focusRowBadgeColour(data) {
        var view = createView(focusUrl, {}, { uiStyle: data.style, itemCount: 1 }).item
        compareColor(part(view, "menu_item_counter_frame_").color, data.colour)
    }

    function test_focusRowLabelEnd_data() {
        return [
            { tag: "without the badge", count: 0, end: 300 },
            { tag: "with the badge", count: 5, end: 268 }
        ]
    }

    function test_focusRowLabelEnd(data) {
        var view = createView(focusUrl, {}, { itemCount: data.count }).item
        var title = part(view, "menu_item_title_")
        compare(title.mapToItem(view, title.width, 0).x, data.end)
        compare(part(view, "menu_item_counter_frame_").visible, data.count > 0)
    }

    function test_focusRowAccessibleName() {
        var empty = createView(focusUrl, {}, { itemUID: "" }).item
        verify(/^SidebarMenuShowFromFocusItem [0-9]+$/.test(empty.Accessible.name), empty.Accessible.name)
        compare(createView(focusUrl, {}, { itemUID: "GLOBAL INBOX" }).item.Accessible.name,
                "SidebarMenuShowFromFocusItem GLOBAL INBOX")
    }

    function test_focusRowSizesAtScale_data() {
        return [
            { tag: "1", scale: 1, hidpi: "", icon: [12, 24], shared: 10, badge: [32, 16, 3], label: 40 },
            { tag: "2", scale: 2, hidpi: "@2x", icon: [24, 48], shared: 20, badge: [64, 32, 6], label: 80 }
        ]
    }

    function test_focusRowSizesAtScale(data) {
        var view = createView(focusUrl, { hidpi: data.hidpi, height: 80 },
                              { pixelScaleFactor: data.scale, itemCount: 2, sharedProjectPublishedByMe: "me" }).item
        var icon = part(view, "menu_item_icon_")
        compare([icon.x, icon.width, icon.height], [data.icon[0], data.icon[1], data.icon[1]])
        compare(part(view, "menu_item_title_").x, data.label)
        var shared = part(view, "menu_item_shared_by_me")
        verify(shared.visible)
        compare([shared.width, shared.height], [data.shared, data.shared])
        compare(String(shared.source), "qrc:/Elements/png/RunStatusSharedGrey10px" + data.hidpi + ".png")
        tryCompare(shared, "status", Image.Ready)
        var badge = part(view, "menu_item_counter_frame_")
        compare([badge.width, badge.height, badge.radius], data.badge)
    }

    function test_focusRowSharedBadgeHidden() {
        verify(!part(createView(focusUrl).item, "menu_item_shared_by_me").visible)
    }

    function test_focusRowClickAndSwipe() {
        var view = createView(focusUrl, {}, { itemUID: "F-3" }).item
        mouseClick(view, 100, 19)
        mouseWheel(view, 100, 19, -120, 0)
        compare(recorded(), ["projectSelectionChanged(F-3)", "setProjectDockVisible(false)"])
    }
}
