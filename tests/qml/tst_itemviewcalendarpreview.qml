import QtQuick 2.10
import QtTest 1.2

// One calendar entry in its row's loader: the title and time line centred
// together with the colour dot and the bottom rule at scale 1 and 2, a long
// title elided, the drag of its two formats through the recording drag
// starter, and the double click that asks the controller to show the event,
// also on a platform without drags.
DocumentTestCase {
    id: testCase
    name: "ItemViewCalendarPreview"
    width: 600
    height: 200

    Component {
        id: hostComponent
        CalendarEntryHost { x: 20; y: 20 }
    }

    function cleanup() {
        qmlGestureSeams.releaseClock()
        qmlGestureSeams.stopRecordingDrags()
    }

    function entry(properties) {
        var host = createItem(hostComponent, properties)
        host.source = "qrc:/QMLUI/Map/ItemViewCalendarPreview.qml"
        verify(host.item !== null)
        verify(waitForRendering(host.item))
        return host.item
    }

    function box(root, name) {
        var item = part(root, name)
        var at = origin(root, item)
        return [at.x, at.y, item.width, item.height]
    }

    // The worked example of the desktop row at scale 1 (32 high, fonts 13
    // and 10) and the same at scale 2; the dot moves the time text right.
    function test_layout_data() {
        var rows = []
        ;[1, 2].forEach(function(s) {
            ;[false, true].forEach(function(dot) {
                rows.push({ tag: "scale " + s + (dot ? " with a dot" : ""), scale: s, dot: dot })
            })
        })
        return rows
    }

    function test_layout(data) {
        var s = data.scale
        var item = entry({ pixelScaleFactor: s, realColorMarker: data.dot ? "#56b1ff" : "" })
        var width = 268 * s
        // The text block of 13 s + 10 s + 2 s centred in 32 s, one s lower.
        var top = Math.floor((32 * s - 25 * s) / 2) + s
        compare(box(item, "menu_item_title_frame_"), [4 * s, top, width - 16 * s, 13 * s])
        compare(box(item, "menu_item_title_"), [4 * s, top, width - 16 * s, 13 * s])
        var timeX = data.dot ? 16 * s : 4 * s
        compare(box(item, "menu_item_subtitle_"), [timeX, top + 15 * s, width - 12 * s - timeX, 10 * s])
        fuzzyCompare(part(item, "menu_item_subtitle_").opacity, 0.6, 0.001)
        var dot = part(item, "menu_item_colormarker_")
        compare(dot.visible, data.dot)
        if (data.dot) {
            compare(box(item, "menu_item_colormarker_"), [4 * s, top + 16 * s, 8 * s, 8 * s])
            compareColor(dot.color, "#56b1ff")
            fuzzyCompare(dot.opacity, 0.72, 0.001)
        }
        var rule = part(item, "menu_item_bottom_line_")
        verify(rule.visible)
        compare(box(item, "menu_item_bottom_line_"), [8 * s, 32 * s - 1, width - 8 * s, 1])
        compareColor(rule.color, "#12000000")
    }

    function test_aDesktopRowHasNoRuleAndASingleLineNoTime() {
        var item = entry({ desktopStyle: true, multiLine: false })
        verify(!part(item, "menu_item_bottom_line_").visible)
        verify(!part(item, "menu_item_subtitle_").visible)
        // The title alone is centred: floor((32 - 13) / 2) + 1.
        compare(origin(item, part(item, "menu_item_title_frame_")).y, 10)
    }

    function test_aLongTitleEndsInAnEllipsisBeforeTheRowsEnd() {
        var item = entry({ name: "The quarterly planning meeting of the whole garden club in the old town hall" })
        var title = part(item, "menu_item_title_")
        verify(title.truncated)
        compare(title.elide, Text.ElideRight)
        compare(origin(item, title).x + title.width, item.width - 12)
        compare(title.textFormat, Text.PlainText)
    }

    function test_theDragCarriesTheEventsTwoFormats() {
        qmlGestureSeams.recordDrags(Qt.MoveAction, 0)
        var item = entry({ name: "Team <b>meeting</b>" })
        mousePress(item, 100, 16)
        mouseMove(item, 115, 16, -1, Qt.LeftButton)
        var drags = qmlGestureSeams.recordedDrags()
        compare(drags.length, 1)
        compare(drags[0].formats.slice().sort(), ["application/x-kandrovell-url-name-list",
                                                  "vantorelle/aicalendar_entry_notes"])
        compare(drags[0].data["vantorelle/aicalendar_entry_notes"], "EVENT-1")
        compare(drags[0].data["application/x-kandrovell-url-name-list"], "Team <b>meeting</b>")
        compare(part(item, "kdQuickItemViewDrag").keys, ["vantorelle/aicalendar_entry_notes",
                                                         "application/x-kandrovell-url-name-list"])
        verify(!item.inDragOperation)
        mouseRelease(item, 115, 16)
    }

    // A release within 400 ms of the one before is the double click.
    function test_aDoubleClickAsksToShowTheEvent() {
        qmlGestureSeams.freezeClock()
        var item = entry()
        qmlGestureSeams.advanceClock(1000)
        mouseClick(item, 100, 16)
        compare(QtHandler.calls(), [])
        qmlGestureSeams.advanceClock(399)
        mouseClick(item, 100, 16)
        compare(QtHandler.calls(), [{ name: "showEventInCalendar", args: ["EVENT-1"] }])
    }

    function test_withoutDragsADoubleClickStillAsks_data() {
        return [{ tag: "ios", os: "ios" }, { tag: "android", os: "android" }]
    }

    function test_withoutDragsADoubleClickStillAsks(data) {
        qmlTestHarness.usePlatform(data.os)
        qmlGestureSeams.recordDrags(Qt.MoveAction, 0)
        var item = entry()
        var drag = part(item, "kdQuickItemViewDrag")
        verify(!drag.dragEnabled && !drag.visible)
        mousePress(item, 100, 16)
        mouseMove(item, 130, 16, -1, Qt.LeftButton)
        mouseRelease(item, 130, 16)
        compare(qmlGestureSeams.recordedDrags().length, 0)
        mouseDoubleClickSequence(item, 100, 16)
        compare(QtHandler.calls(), [{ name: "showEventInCalendar", args: ["EVENT-1"] }])
    }
}
