import QtQuick 2.10
import QtQuick.Window 2.2
import QtTest 1.2

// The filter bar on its own over the real entry sets: its header's images
// and sizes by scale and style, the header's buttons, the scroll bar, and
// the entries: their sizes, colours, counter dots and clicks, and what a
// drop on an entry becomes.
DocumentTestCase {
    id: testCase
    name: "FilterBar"
    width: 700
    height: 1400

    property var barComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtButtonFilterBar.qml")
    property var dates: null
    property var durations: null

    function init() {
        resetHarness()
        dates = qmlFilterBarSets.create(0)
        durations = qmlFilterBarSets.create(1)
        qmlTestHarness.setContextProperty("sideBarFilterCalendarButtonModel", dates)
        qmlTestHarness.setContextProperty("sideBarFilterDurationButtonModel", durations)
    }

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
        qmlTestHarness.setContextProperty("sideBarFilterCalendarButtonModel", null)
        qmlTestHarness.setContextProperty("sideBarFilterDurationButtonModel", null)
    }

    // Sized as the container sizes it: a column of 82 at the left, a row
    // of 64 across the top.
    function createBar(position, properties) {
        compare(barComponent.status, Component.Ready, barComponent.errorString())
        var scale = properties && properties.scale || 1
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", scale)
        var props = { sideBarPosition: position, sideBarCollapsedSize: (position === 1 ? 82 : 64) * scale }
        props[position === 1 ? "height" : "width"] = position === 1 ? 1300 : 700
        for (var key in properties || {}) {
            if (key !== "scale")
                props[key] = properties[key]
        }
        var bar = createItem(barComponent, props)
        bar.initFilterBar(false, "")
        if (position === 1)
            bar.width = Qt.binding(function() { return bar.implicitWidth })
        else
            bar.height = Qt.binding(function() { return bar.implicitHeight })
        verify(waitForRendering(bar))
        return bar
    }

    function entryAt(bar, index) {
        var list = part(bar, "filterBarButtonList_")
        list.positionViewAtIndex(index, ListView.Contain)
        var entry = list.itemAtIndex(index)
        verify(entry !== null, "no entry " + index)
        return entry
    }

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.name + "(" + call.args.map(argText).join(",") + ")"
        })
    }

    // A string list from C++ is a sequence, not an Array.
    function isList(arg) {
        return arg !== null && typeof arg === "object" && typeof arg.length === "number"
    }

    function argText(arg) {
        if (arg instanceof Date)
            return isNaN(arg.getTime()) ? "invalid" : Qt.formatDateTime(arg, "yyyy-MM-dd hh:mm")
        if (isList(arg))
            return "[" + Array.prototype.join.call(arg, ",") + "]"
        return "" + arg
    }

    // ------------------------------------------------------------ header

    function test_headerImagesAndSizes_data() {
        return [
            { tag: "S 1, light", scale: 1, dark: false, header: 32, font: 13, tag2: "", white: "" },
            { tag: "S 1.5, light", scale: 1.5, dark: false, header: 48, font: 19, tag2: "@2x", white: "" },
            { tag: "S 1.5, dark", scale: 1.5, dark: true, header: 48, font: 19, tag2: "@2x", white: "White" }
        ]
    }

    function test_headerImagesAndSizes(data) {
        var bar = createBar(1, { scale: data.scale, filterBarDarkUIStyle: data.dark })
        var image = function(name) { return "qrc:Elements/png/" + name + data.white + data.tag2 + ".png" }
        bar.initFilterBar(true, "")
        compare(part(bar, "navigationBar").height, data.header)
        compare(part(bar, "fbrNavigationBarLeftSideLabel").font.pixelSize, data.font)
        compareColor(part(bar, "fbrNavigationBarLeftSideLabel").color, data.dark ? "white" : "black")
        var sources = function(names, from) {
            return names.map(function(name) {
                var cell = part(from || bar, name)
                return String(cell.source) + " " + cell.imageSize
            })
        }
        compare(sources(["fbrNavigationBarLeftSideExpandCollapseArea_", "fbrNavigationBarLeftSidePrevMonth_",
                         "fbrNavigationBarLeftSideNextMonth_"]),
                [image("carretLeft") + " " + 16 * data.scale, image("carretDown") + " " + 16 * data.scale,
                 image("carretUp") + " " + 18 * data.scale])
        bar.initFilterBar(false, "")
        compare(sources(["fbrNavigationBarLeftSideExpandCollapseArea_"]),
                [image("carretRight") + " " + 16 * data.scale])

        var top = createBar(0, { scale: data.scale, filterBarDarkUIStyle: data.dark })
        compare(String(part(top, "fbrNavigationBarUpDownButton").source), image("carretDown"))
        top.initFilterBar(true, "")
        compare(part(top, "navigationBar").width, data.header)
        compare(sources(["fbrNavigationBarTopSideExpandCollapseArea_", "fbrNavigationBarTopSidePrevMonth_",
                         "fbrNavigationBarTopSideNextMonth_"], top),
                [image("carretUp") + " " + 16 * data.scale, image("carretLeft") + " " + 18 * data.scale,
                 image("carretRight") + " " + 18 * data.scale])
        compare(part(top, "fbrNavigationBarTopSideLabel").rotation, -90)
    }

    // The expand button toggles; the month buttons step the calendar and
    // its label and report nothing.
    function test_headerButtons_data() {
        return [
            { tag: "left", position: 1, prev: "fbrNavigationBarLeftSidePrevMonth_",
              next: "fbrNavigationBarLeftSideNextMonth_", toggle: "fbrNavigationBarLeftSideExpandCollapseArea_",
              label: "fbrNavigationBarLeftSideLabel" },
            { tag: "top", position: 0, prev: "fbrNavigationBarTopSidePrevMonth_",
              next: "fbrNavigationBarTopSideNextMonth_", toggle: "fbrNavigationBarTopSideExpandCollapseArea_",
              label: "fbrNavigationBarTopSideLabel" }
        ]
    }

    function test_headerButtons(data) {
        var bar = createBar(data.position)
        var calendar = part(bar, "filterBarCalendarPicker")
        var toggle = part(bar, data.toggle)
        if (data.position === 1)
            compare(toggle.width, 82, "collapsed, the button is centred in the whole bar")
        compare(part(bar, data.label).visible, false)
        mouseClick(toggle)
        compare(bar.isExpanded, true)
        verify(waitForRendering(bar))
        if (data.position === 1)
            compare(toggle.width, 32)
        var now = new Date()
        compare([calendar.displayMonth, calendar.displayYear], [now.getMonth() + 1, now.getFullYear()])
        var label = part(bar, data.label)
        compare(label.visible, true)
        compare(label.text, calendar.currentMonth + " " + now.getFullYear())
        mouseClick(part(bar, data.next))
        mouseClick(part(bar, data.next))
        mouseClick(part(bar, data.prev))
        var shown = new Date(now.getFullYear(), now.getMonth() + 1, 1)
        compare([calendar.displayMonth, calendar.displayYear], [shown.getMonth() + 1, shown.getFullYear()])
        compare(label.text, calendar.currentMonth + " " + calendar.currentYear)
        compare(recorded(), [])
        mouseClick(toggle)
        compare(bar.isExpanded, false)
        compare(part(bar, "filterBarCollapsedFrame").visible, true)
    }

    // The start-up makes the bar in a hidden window: its calendar waits
    // until the bar is first expanded or it is asked for, is made once, and
    // then lies in the expanded frame, anchored as one made up front, on
    // the current month.
    Window {
        id: hiddenWindow
        width: 700
        height: 1400
        visible: false
    }

    function test_calendarOfAHiddenWindowWaitsUntilExpanded_data() {
        return [
            { tag: "left, expanded", position: 1, make: function(bar) { bar.initFilterBar(true, "") } },
            { tag: "top, expanded", position: 0, make: function(bar) { bar.initFilterBar(true, "") } },
            { tag: "left, asked for", position: 1, make: function(bar) { bar.makeCalendar() } },
            { tag: "left, month stepped", position: 1, make: function(bar) {
                part(bar, "fbrNavigationBarLeftSideNextMonth_").clicked()
                part(bar, "fbrNavigationBarLeftSidePrevMonth_").clicked()
            } }
        ]
    }

    function test_calendarOfAHiddenWindowWaitsUntilExpanded(data) {
        compare(barComponent.status, Component.Ready, barComponent.errorString())
        var bar = createTemporaryObject(barComponent, hiddenWindow.contentItem,
                                        { sideBarPosition: data.position, width: 300, height: 1300 })
        verify(bar !== null)
        compare(findChild(bar, "filterBarCalendarPicker"), null)
        compare(bar.filterBarCalendarPicker, null)
        bar.initFilterBar(false, "")
        compare(bar.filterBarCalendarPicker, null)
        data.make(bar)
        var calendar = part(bar, "filterBarCalendarPicker")
        compare(bar.filterBarCalendarPicker, calendar)
        compare(calendar.parent, part(bar, "filterBarExpandedFrame"))
        bar.makeCalendar()
        compare(bar.filterBarCalendarPicker, calendar)
        bar.initFilterBar(true, "")
        var now = new Date()
        compare([calendar.displayMonth, calendar.displayYear], [now.getMonth() + 1, now.getFullYear()])
        var frame = part(bar, "filterBarExpandedFrame")
        if (data.position === 1)
            compare([calendar.x, calendar.width], [0, frame.width])
        else
            compare(calendar.x, Math.round((frame.width - calendar.width) / 2))
        var label = part(bar, data.position === 1 ? "fbrNavigationBarLeftSideLabel" : "fbrNavigationBarTopSideLabel")
        compare(label.text, calendar.currentMonth + " " + now.getFullYear())
        compare(recorded(), [])
    }

    function test_scrollBarOnlyWithoutTouch() {
        var bar = createBar(1)
        var scrollBar = part(bar, "filterBarListViewVerticalScrollbar_")
        compare([scrollBar.enabled, scrollBar.visible, scrollBar.interactive], [true, true, true])
        compare(scrollBar.x + scrollBar.width, part(bar, "filterBarButtonList_").width)
        bar._touchOptimized = true
        compare([scrollBar.enabled, scrollBar.visible, scrollBar.interactive], [false, false, false])
    }

    // ----------------------------------------------------------- entries

    // Large entries along the list, 68 at S 1, small ones 24; the sizes
    // drop their fractions.
    function test_entrySizes_data() {
        var rows = []
        ;[1, 1.5].forEach(function(scale) {
            rows.push({ tag: "left, S " + scale, position: 1, scale: scale })
            rows.push({ tag: "top, S " + scale, position: 0, scale: scale })
        })
        return rows
    }

    function test_entrySizes(data) {
        var bar = createBar(data.position, { scale: data.scale })
        var list = part(bar, "filterBarButtonList_")
        var large = entryAt(bar, 0)
        var small = entryAt(bar, 2)
        var along = data.position === 1 ? "height" : "width"
        var across = data.position === 1 ? "width" : "height"
        compare([large[along], small[along]], [Math.floor(68 * data.scale), Math.floor(24 * data.scale)])
        compare([large[across], small[across]], [list[across], list[across]])
        compare(part(large, "menu_item_number_large_").font.pixelSize, Math.floor(23 * data.scale))
        compare(part(large, "menu_item_title_large_").font.pixelSize, Math.floor(12 * data.scale))
        compare(part(large, "menu_item_counter").width, 6 * data.scale)
        compare([large.baseSizeBig, large.baseSizeSmall],
                [Math.floor((data.position === 1 ? 68 : 48) * data.scale), Math.floor(32 * data.scale)])
        var separator = part(large, "menu_item_separator_")
        compare(separator.visible, data.position === 1)
        compare(separator.height, 1 * data.scale)
        compare(part(small, "menu_item_title_").rotation, data.position === 0 ? -90 : 0)
        compare(part(small, "menu_item_title_").visible, true)
        compare(part(small, "menu_item_number_large_").visible, false)
    }

    // Today's entry with counters 2 (centre) and 0 (left) in each style,
    // chosen or not.
    function test_entryColours_data() {
        return [
            { tag: "light", dark: false, selected: false, background: "transparent", text: "black",
              marker: "black", separator: "white" },
            { tag: "dark", dark: true, selected: false, background: "transparent", text: "white", marker: "white",
              separator: "black" },
            { tag: "light, chosen", dark: false, selected: true, background: "#0068d9", text: "white",
              marker: "black", separator: "white" },
            { tag: "dark, chosen", dark: true, selected: true, background: "#0068d9", text: "white",
              marker: "white", separator: "black" }
        ]
    }

    function test_entryColours(data) {
        var bar = createBar(1, { filterBarDarkUIStyle: data.dark })
        dates.list[5].counter = 2
        var entry = entryAt(bar, 5)
        verify(dates.list[5].marker, "the fifth entry is today")
        bar.menuListView.currentIndex = data.selected ? 5 : 1
        compareColor(part(entry, "menu_item_title_frame_").color, data.background)
        compareColor(part(entry, "menu_item_number_large_").color, data.text)
        compareColor(part(entry, "menu_item_title_large_").color, data.text)
        compareColor(part(entry, "menu_item_counter").color, withAlpha(data.text, 128))
        compareColor(part(entry, "menu_item_left_counter_").border.color, withAlpha(data.text, 42))
        var marker = part(entry, "menu_item_marker_")
        compare(marker.visible, true)
        compareColor(marker.color, data.marker)
        compareColor(part(entry, "menu_item_separator_").color, data.separator)
    }

    function withAlpha(colour, alpha) {
        var c = Qt.tint(colour, "transparent")
        return Qt.rgba(c.r, c.g, c.b, alpha / 255)
    }

    // A counter of 0 draws a ring, a positive one a filled dot, a negative
    // one both; the side dots only on large date entries.
    function test_counterDots_data() {
        return [
            { tag: "zero", counter: 0, fill: false, ring: 1 },
            { tag: "positive", counter: 4, fill: true, ring: 0 },
            { tag: "negative", counter: -1, fill: true, ring: 1 }
        ]
    }

    function test_counterDots(data) {
        var bar = createBar(1)
        dates.list[1].counter = data.counter
        dates.list[1].leftCounter = data.counter
        dates.list[1].rightCounter = data.counter
        var entry = entryAt(bar, 1)
        ;["menu_item_counter", "menu_item_left_counter_", "menu_item_right_counter_"].forEach(function(name) {
            var dot = part(entry, name)
            compare(dot.visible, true, name)
            compare(dot.color.a > 0, data.fill, name)
            compare(dot.border.width, data.ring, name)
        })
        var centre = part(entry, "menu_item_counter")
        compare(part(entry, "menu_item_left_counter_").x - centre.x, -10)
        compare(part(entry, "menu_item_right_counter_").x - centre.x, 10)
        compare(part(entryAt(bar, 2), "menu_item_counter").visible, false, "a small entry shows no dots")

        bar.sideBarButtonType = 1
        var duration = entryAt(bar, 1)
        compare(part(duration, "menu_item_counter").visible, true)
        compare(part(duration, "menu_item_left_counter_").visible, false)
        compare(part(duration, "menu_item_right_counter_").visible, false)
    }

    // The index reaches the list and the controller, also a second time.
    function test_clickReportsTheEntry_data() {
        return [
            { tag: "week", type: 0, index: 1, call: "pickerbarSelectionChanged(WEEK,1)" },
            { tag: "a day", type: 0, index: 6, call: "pickerbarSelectionChanged(DAY,6)" },
            { tag: "one hour", type: 1, index: 3, call: "pickerbarSelectionChanged(MIN,3)" },
            { tag: "longer", type: 1, index: 8, call: "pickerbarSelectionChanged(LONGER,8)" }
        ]
    }

    function test_clickReportsTheEntry(data) {
        var bar = createBar(1, { sideBarButtonType: data.type })
        var entry = entryAt(bar, data.index)
        mouseClick(entry)
        compare(bar.menuListView.currentIndex, data.index)
        mouseClick(entry)
        compare(recorded(), [data.call, data.call])
    }

    // ------------------------------------------------------------- drops

    function spanOf(entry) {
        return [argText(entry.start), argText(entry.end), entry.duration, entry.durationEnd].join(",")
    }

    function entrySet(type) {
        return type === 1 ? durations.list : dates.list
    }

    function test_dropOnAnEntry_data() {
        return [
            { tag: "task with a uri-list", formats: { "vantorelle/aiitems_id": "T-1",
                  "vantorelle/drag/source/aiprojects_uid": "P-1", "text/uri-list": "file:///tmp/a" },
              call: "dropItemOnSidebar(SPAN,T-1,P-1,true)" },
            { tag: "task on a duration entry", type: 1, index: 3, formats: { "vantorelle/aiitems_id": "T-1" },
              call: "dropItemOnSidebar(invalid,invalid,31,60,T-1,,true)" },
            { tag: "calendar entry", formats: { "vantorelle/aicalendar_entry_notes": "entry data",
                  "application/x-kandrovell-url-name-list": "Dentist" },
              call: "dropKDCALOnSidebar(SPAN,entry data,Dentist)" },
            { tag: "count 3 with uids 0 and 2", formats: { "kd-uidcount": "3", "kd-uid-0": "A", "kd-uid-2": "C",
                  "kd-uid-3": "past the count", "kd-uid-01": "not an index" },
              call: "dropItemListOnSidebar(SPAN,[A,C],true)" },
            { tag: "non-numeric count", formats: { "kd-uidcount": "many", "kd-uid-0": "A" },
              call: "dropItemListOnSidebar(SPAN,[],true)" },
            { tag: "huge count", formats: { "kd-uidcount": "2000000000", "kd-uid-1": "B", "kd-uid-0": "A" },
              call: "dropItemListOnSidebar(SPAN,[A,B],true)" },
            { tag: "named links", formats: { "application/x-kandrovell-url-name-list": "Site",
                  "text/uri-list": "https://example.org\r\n", "application/x-kandrovell-public-url-name": "unused" },
              call: "dropURLOnSidebar(SPAN,https://example.org\r\n,Site)" },
            { tag: "plain links", formats: { "text/uri-list": "file:///tmp/a.txt\r\n",
                  "application/x-kandrovell-public-url-name": "A file" },
              call: "dropURLOnSidebar(SPAN,file:///tmp/a.txt\r\n,,A file)" },
            { tag: "promised files", formats: { "application/x-kandrovell-promised-file-urls": "enc",
                  "application/x-kandrovell-promised-file-url-count": "2",
                  "application/x-kandrovell-promised-file-content-type": "image/png" },
              call: "dropPromisedFileOnSidebar(SPAN,2,image/png,enc)" },
            { tag: "unknown drag", formats: { "text/plain": "some words" }, call: "" }
        ]
    }

    function test_dropOnAnEntry(data) {
        var bar = createBar(1, { sideBarButtonType: data.type || 0 })
        var index = data.index === undefined ? 1 : data.index
        var entry = entryAt(bar, index)
        var area = part(entry, "mapExtButtonBackgroundDropArea")
        verify(qmlPointerEvents.dragEnter(area, 20, 20, data.formats), "every drag is taken")
        verify(qmlPointerEvents.dragMove(area, 22, 20))
        compare(qmlPointerEvents.lastAction(), Qt.LinkAction)
        compare(entry.showDragOverMarker, true)
        compare(qmlPointerEvents.drop(area, 20, 20), data.call !== "")
        compare(entry.showDragOverMarker, false)
        compare(recorded(), data.call ? [data.call.replace("SPAN", spanOf(entrySet(data.type)[index]))] : [])
        if (data.call.indexOf("dropItemListOnSidebar") === 0)
            verify(isList(QtHandler.calls()[0].args[4]), "the uids go as a list, even an empty one")
    }

    Component {
        id: draggedTask
        Item {
            property string myName: "Dragged"
            property string myUID: "U-1"
            property string myProjectUID: "P-1"
            width: 10
            height: 10
        }
    }

    // A task of this window's own drag carries its key but no formats.
    function test_internalTaskDrag() {
        var bar = createBar(1)
        var entry = entryAt(bar, 1)
        var at = entry.mapToItem(testCase, 20, 20)
        var source = createTemporaryObject(draggedTask, testCase, { x: at.x, y: at.y })
        source.Drag.keys = ["vantorelle/aiitems_id"]
        source.Drag.active = true
        compare(entry.showDragOverMarker, true)
        verify(source.Drag.drop() !== Qt.IgnoreAction, "the drop is taken")
        compare(recorded(), ["dropItemOnSidebar(" + spanOf(dates.list[1]) + ",U-1,P-1,true)"])
        compare(entry.showDragOverMarker, false)
    }

    function test_markerFollowsThePointer() {
        var bar = createBar(1)
        var first = entryAt(bar, 0)
        var second = entryAt(bar, 1)
        var list = part(bar, "filterBarButtonList_")
        var markers = function() { return [first.showDragOverMarker, second.showDragOverMarker] }
        verify(qmlPointerEvents.dragEnter(list, 40, first.y + 10, { "text/plain": "x" }))
        compare(markers(), [true, false])
        compare(part(first, "dragOverMarkerFrame").border.width, 2)
        compareColor(part(first, "dragOverMarkerFrame").color, "#400354bd")
        verify(qmlPointerEvents.dragMove(list, 40, second.y + 10))
        compare(markers(), [false, true])
        compare(part(first, "dragOverMarkerFrame").border.width, 0)
        qmlPointerEvents.dragLeave(list)
        compare(markers(), [false, false])
        compare(recorded(), [])
    }
}
