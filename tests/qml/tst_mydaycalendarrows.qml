import QtQuick 2.10
import QtTest 1.2

// The two row documents of the My Day calendar list in the grid's row
// loader: the entry's title and time line with its dot, selected look and
// rule at scale 1 and 2, its texts shown as they are, its drag of two
// formats past the threshold and its double click; the day header's texts
// and lines, and its click that takes nothing.
DocumentTestCase {
    id: testCase
    name: "MyDayCalendarRows"
    width: 600
    height: 200

    readonly property string entryDocument: "qrc:/myday/QMLUI/MyDay/KDMyDayCalendarGridItemView.qml"
    readonly property string headerDocument: "qrc:/myday/QMLUI/MyDay/KDMyDayCalendarGridSectionHeaderView.qml"

    Component {
        id: hostComponent
        MyDayCalendarRowHost { x: 20; y: 20 }
    }

    function cleanup() {
        qmlGestureSeams.releaseClock()
        qmlGestureSeams.stopRecordingDrags()
        qmlTestHarness.setContextProperty("QtMyDayHandler", null)
    }

    function init() {
        resetHarness()
        // The entry's calls are recorded by the scene controller's double.
        qmlTestHarness.setContextProperty("QtMyDayHandler", QtHandler)
    }

    function row(document, properties) {
        var host = createItem(hostComponent, properties)
        host.source = document
        verify(host.item !== null)
        verify(waitForRendering(host.item))
        return host.item
    }

    function box(root, name) {
        var item = part(root, name)
        var at = origin(root, item)
        return [at.x, at.y, item.width, item.height]
    }

    // A row of 300 x 36 s with fonts of 13 s and 9 s: the block of 24 s
    // centred at 6 s, the content 36 s in.
    function test_entryLayout_data() {
        var rows = []
        ;[1, 2].forEach(function(s) {
            ;[false, true].forEach(function(dot) {
                rows.push({ tag: "scale " + s + (dot ? " with a dot" : ""), scale: s, dot: dot, desktop: true })
            })
        })
        rows.push({ tag: "touch row", scale: 1, dot: false, desktop: false })
        return rows
    }

    function test_entryLayout(data) {
        var s = data.scale
        var item = row(entryDocument, { pixelScaleFactor: s, desktopStyle: data.desktop,
                                        realColorMarker: data.dot ? "#56b1ff" : "" })
        var width = 300 * s
        var titleWidth = width - 36 * s - 12 * s
        compare(box(item, "menu_item_title_frame_"), [36 * s, 6 * s, titleWidth, 13 * s])
        compare(box(item, "menu_item_title_"), [36 * s, 6 * s, titleWidth, 13 * s])
        var textX = data.dot ? 36 * s + 7 * s + 4 * s : 36 * s
        compare(box(item, "menu_item_subtitle_"), [textX, 21 * s, width - 12 * s - textX, 9 * s])
        fuzzyCompare(part(item, "menu_item_subtitle_").opacity, 0.72, 0.001)
        var dot = part(item, "menu_item_colormarker_")
        compare(dot.visible, data.dot)
        if (data.dot) {
            compare(box(item, "menu_item_colormarker_"), [36 * s, 22 * s, 7 * s, 7 * s])
            compare(dot.radius, 7 * s)
            compareColor(dot.color, "#56b1ff")
            fuzzyCompare(dot.opacity, 0.72, 0.001)
        }
        var rule = part(item, "menu_item_bottom_line_")
        compare(rule.visible, !data.desktop)
        compare(box(item, "menu_item_bottom_line_"), [44 * s, 36 * s - 1, width - 44 * s, 1])
        compareColor(item.color, "transparent")
        compare(part(item, "menu_item_title_frame_").border.width, 0)
    }

    // Selected, the row takes the selection colour, its title a light box
    // with a blue border and both lines the selection's plain text; an
    // editable row leaves room at the right.
    function test_selectedLook_data() {
        return [{ tag: "editable", editable: true, margin: 40 }, { tag: "not editable", editable: false, margin: 12 }]
    }

    function test_selectedLook(data) {
        var item = row(entryDocument, { itemIsSelected: true, itemIsEditable: data.editable, fontStyle: Text.Outline,
                                        fontColor: "#202020" })
        compareColor(item.color, "#0068d8")
        var frame = part(item, "menu_item_title_frame_")
        compareColor(frame.color, "#60ffffff")
        compare(frame.border.width, 1)
        compareColor(frame.border.color, "#4d9adf")
        compare(frame.width, 300 - 36 - data.margin)
        ;["menu_item_title_", "menu_item_subtitle_"].forEach(function(name) {
            compareColor(part(item, name).color, "white", name)
            compare(part(item, name).style, Text.Normal, name)
        })
    }

    function test_aSingleLineIsCentredAlone() {
        var item = row(entryDocument, { multiLine: false })
        verify(!part(item, "menu_item_subtitle_").visible)
        compare(origin(item, part(item, "menu_item_title_frame_")).y, Math.floor((36 - 13) / 2))
    }

    // Titles and times come from the calendar and from sync: shown as they
    // are, never as markup, and a long one ends in an ellipsis.
    function test_textsAreShownAsTheyAre() {
        var title = "<b>Board</b> <img src='http://127.0.0.1:9/x.png'> meeting of the garden club in the town hall"
        var item = row(entryDocument, { name: title, subtitle: "<i>09:00</i>" })
        var shown = part(item, "menu_item_title_")
        compare(shown.textFormat, Text.PlainText)
        compare(shown.text, title)
        verify(shown.truncated)
        compare(part(item, "menu_item_subtitle_").textFormat, Text.PlainText)
    }

    // The drag starts past 9 pixels and carries exactly the entry's two
    // formats: its title and its identifier.
    function test_aDragStartsPastNinePixels_data() {
        return [{ tag: "across", dx: 1, dy: 0 }, { tag: "down", dx: 0, dy: 1 }]
    }

    function test_aDragStartsPastNinePixels(data) {
        qmlGestureSeams.recordDrags(Qt.MoveAction, 0)
        var item = row(entryDocument, { name: "Dentist" })
        mousePress(item, 100, 10)
        mouseMove(item, 100 + 9 * data.dx, 10 + 9 * data.dy, -1, Qt.LeftButton)
        compare(qmlGestureSeams.recordedDrags().length, 0)
        mouseMove(item, 100 + 10 * data.dx, 10 + 10 * data.dy, -1, Qt.LeftButton)
        var drags = qmlGestureSeams.recordedDrags()
        compare(drags.length, 1)
        compare(drags[0].formats.slice().sort(), ["application/x-kandrovell-url-name-list",
                                                  "vantorelle/aicalendar_entry_notes"])
        compare(drags[0].data["vantorelle/aicalendar_entry_notes"], "EVENT-1")
        compare(drags[0].data["application/x-kandrovell-url-name-list"], "Dentist")
        compare(part(item, "kdQuickItemViewDrag").keys, ["vantorelle/aicalendar_entry_notes",
                                                         "application/x-kandrovell-url-name-list"])
        mouseRelease(item, 100 + 10 * data.dx, 10 + 10 * data.dy)
    }

    function test_aDoubleClickShowsTheEntry() {
        qmlGestureSeams.freezeClock()
        var item = row(entryDocument)
        qmlGestureSeams.advanceClock(1000)
        mouseClick(item, 100, 18)
        compare(QtHandler.calls(), [])
        qmlGestureSeams.advanceClock(399)
        mouseClick(item, 100, 18)
        compare(QtHandler.calls(), [{ name: "showEventInCalendar", args: ["EVENT-1"] }])
    }

    function test_withoutDragsADoubleClickStillShows_data() {
        return [{ tag: "ios", os: "ios" }, { tag: "android", os: "android" }]
    }

    function test_withoutDragsADoubleClickStillShows(data) {
        qmlTestHarness.usePlatform(data.os)
        qmlGestureSeams.recordDrags(Qt.MoveAction, 0)
        var item = row(entryDocument)
        var drag = part(item, "kdQuickItemViewDrag")
        verify(!drag.dragEnabled && !drag.visible)
        mousePress(item, 100, 18)
        mouseMove(item, 130, 18, -1, Qt.LeftButton)
        mouseRelease(item, 130, 18)
        compare(qmlGestureSeams.recordedDrags().length, 0)
        mouseDoubleClickSequence(item, 100, 18)
        compare(QtHandler.calls(), [{ name: "showEventInCalendar", args: ["EVENT-1"] }])
    }

    // A header of 300 x 54 s: the content 12 s down; the day number 32 s
    // wide and centred in it, the month and the weekday ending 2 s above
    // its bottom, whatever their sizes.
    function test_headerLayout_data() {
        return [
            { tag: "scale 1", scale: 1, month: 12 },
            { tag: "scale 2", scale: 2, month: 12 },
            { tag: "a larger month", scale: 1, month: 18 },
            { tag: "an inset", scale: 1, month: 12, inset: 10 }
        ]
    }

    function test_headerLayout(data) {
        var s = data.scale
        var inset = data.inset || 0
        var item = row(headerDocument, { pixelScaleFactor: s, height: 54 * s, sectionHeaderBigFontSize: data.month * s,
                                         sectionHeaderLeftInset: inset })
        var day = part(item, "header_day_")
        var month = part(item, "header_month_")
        var weekday = part(item, "header_weekday_")
        compare(origin(item, day).x, inset)
        compare(day.width, 32 * s)
        fuzzyCompare(origin(item, day).y + day.height / 2, 12 * s + 42 * s / 2, 0.5)
        compare(day.horizontalAlignment, Text.AlignRight)
        compare(origin(item, month).x, inset + 36 * s)
        var dayBottom = origin(item, day).y + day.height
        fuzzyCompare(origin(item, month).y + month.height, dayBottom - 2 * s, 0.01)
        fuzzyCompare(origin(item, weekday).y + weekday.height, dayBottom - 2 * s, 0.01)
        compare(origin(item, weekday).x, origin(item, month).x + month.width + 8 * s)
        fuzzyCompare(weekday.opacity, 0.6, 0.001)
        compare([day.font.pixelSize, month.font.pixelSize, weekday.font.pixelSize], [20 * s, data.month * s, 10 * s])
        ;[day, month, weekday].forEach(function(text) {
            compare(text.wrapMode, Text.NoWrap)
            compare(text.elide, Text.ElideNone)
            compare(text.textFormat, Text.PlainText)
            verify(text.clip)
            compareColor(text.color, "white")
        })
        compare([day.text, month.text, weekday.text], ["10", "MARCH", "TUESDAY"])
    }

    function test_headerLines_data() {
        return [
            { tag: "none", top: false, bottom: false },
            { tag: "top", top: true, bottom: false },
            { tag: "both", top: true, bottom: true }
        ]
    }

    function test_headerLines(data) {
        var item = row(headerDocument, { height: 54, showHeaderTopDivisionLine: data.top,
                                         showHeaderBottomDivisionLine: data.bottom })
        compare(part(item, "headerTopLine_").visible, data.top)
        compare(part(item, "headerBottomLine_").visible, data.bottom)
        compare(box(item, "headerTopLine_"), [0, 12, 300, 1])
        compare(box(item, "headerBottomLine_"), [0, 53, 300, 1])
        compareColor(part(item, "headerTopLine_").color, "#50909090")
    }

    function test_aHeaderTakesNoActionAndHasNoSwipeButtons() {
        var item = row(headerDocument, { height: 54 })
        qmlTestHarness.traceDocuments(true)
        mouseClick(item, 100, 30)
        mouseDoubleClickSequence(item, 100, 30)
        compare(item.verifyAccessoryButtonsAfterSwipe(), undefined)
        compare(QtHandler.calls(), [])
        compare(qmlTestHarness.traceLines(), [])
    }
}
