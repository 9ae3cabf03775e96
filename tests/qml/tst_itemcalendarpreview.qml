import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The calendar preview over a calendar model in its context, as the scene
// controller makes it in the task area: its size by rows, scale and screen,
// the list that never scrolls, the background past the list, the values
// the row loader hands to each entry, and day-group rows left empty.
DocumentTestCase {
    id: testCase
    name: "ItemCalendarPreview"
    width: 700
    height: 700

    // The task area, whose scale the preview takes.
    Component {
        id: containerComponent
        Item {
            property real documentPixelScaleFactor: 1
            width: 700
            height: 700
        }
    }

    Component {
        id: previewComponent
        ItemCalendarPreview {}
    }

    Component {
        id: modelComponent
        ListModel {}
    }

    function cleanup() {
        qmlTestHarness.setContextProperty("calendarSelectionModel", undefined)
    }

    function events(count) {
        var model = createTemporaryObject(modelComponent, testCase)
        for (var i = 0; i < count; ++i)
            model.append({ name: "Event " + i, subtitle: "0" + i + ":00", level: 0, realColorMarker: "",
                           uid: "EVENT-" + i })
        return model
    }

    // The preview in a container of that scale, over that model (undefined:
    // none in the context).
    function preview(model, scale, properties) {
        qmlTestHarness.setContextProperty("calendarSelectionModel", model)
        var container = createTemporaryObject(containerComponent, testCase, { documentPixelScaleFactor: scale })
        var item = createTemporaryObject(previewComponent, container, properties || {})
        verify(item !== null)
        verify(waitForRendering(item))
        return item
    }

    function test_sizeByRowsScaleAndScreen_data() {
        return [
            { tag: "no model", rows: -1, scale: 1, width: 300, height: 0 },
            { tag: "a null model", rows: -2, scale: 1, width: 300, height: 0 },
            { tag: "no rows", rows: 0, scale: 1, width: 300, height: 12 },
            { tag: "one event", rows: 1, scale: 1, width: 300, height: 44, rowWidth: 268 },
            { tag: "three events", rows: 3, scale: 1, width: 300, height: 108, rowWidth: 268 },
            { tag: "ten events", rows: 10, scale: 1, width: 300, height: 332, rowWidth: 268 },
            { tag: "three events at scale 2", rows: 3, scale: 2, width: 600, height: 216, rowWidth: 536 },
            { tag: "no rows at scale 2", rows: 0, scale: 2, width: 600, height: 24 },
            { tag: "tiny screen", rows: 1, scale: 1, tiny: true, width: 300, height: 44, rowWidth: 284 },
            { tag: "a container without a scale", rows: 1, scale: 0, width: 300, height: 44, rowWidth: 268 }
        ]
    }

    function test_sizeByRowsScaleAndScreen(data) {
        var model = data.rows === -1 ? undefined : (data.rows === -2 ? null : events(data.rows))
        var item = preview(model, data.scale, { runsOnTinyScreen: data.tiny === true })
        compare(item.width, data.width)
        compare(item.height, data.height)
        var list = part(item, "calendarPreviewList")
        compare(list.count, Math.max(0, data.rows))
        compare(list.interactive, false)
        var background = part(item, "calendarPreviewBackground")
        compare(background.visible, data.rows > 0)
        if (data.rows <= 0)
            return
        var s = data.scale || 1
        compare(list.y, 4 * s)
        compare(list.height, data.rows * 32 * s)
        compare(list.width, data.rowWidth)
        compare(background.x, list.x - 4 * s)
        compare(background.width, data.rowWidth + 8 * s)
        compare(background.height, list.height)
        compareColor(background.color, "#e2e2e2e2")
        var entry = list.itemAtIndex(0)
        compare(entry.y, 0)
        compare(entry.height, 32 * s)
        compare(entry.width, data.rowWidth)
    }

    // The entry gets its row's values and the preview's fonts from the loader.
    function test_theLoaderHandsItsValuesToTheEntry_data() {
        return [{ tag: "scale 1", scale: 1 }, { tag: "scale 2", scale: 2 }]
    }

    function test_theLoaderHandsItsValuesToTheEntry(data) {
        var model = events(2)
        model.setProperty(1, "realColorMarker", "#ff2b36")
        var item = preview(model, data.scale)
        var cell = findChild(part(item, "calendarPreviewList").itemAtIndex(1), "calendarPreviewCell")
        verify(cell.item !== null)
        compare(cell.item.width, cell.width)
        compare(cell.item.height, 32 * data.scale)
        compare([cell.name, cell.subtitle, cell.level, cell.realColorMarker], ["Event 1", "01:00", 0, "#ff2b36"])
        compare([cell.desktopStyle, cell.multiLine], [false, true])
        compare([cell.fontPixelSize, cell.subtitleFontPixelSize], [13 * data.scale, 10 * data.scale])
        compareColor(cell.backgroundColor, "#12000000")
        compareColor(cell.fontColor, "#202020")
        compare(part(cell.item, "menu_item_title_").text, "Event 1")
        compare(cell.item.composeDragMimeData()["vantorelle/aicalendar_entry_notes"], "EVENT-1")
    }

    // The model's day groups load nothing and keep their height.
    function test_dayGroupRowsStayEmpty() {
        var model = createTemporaryObject(modelComponent, testCase)
        model.append({ name: "19 Saturday", subtitle: "", level: -2, realColorMarker: "", uid: "" })
        model.append({ name: "Lunch", subtitle: "12:00", level: 0, realColorMarker: "", uid: "EVENT-L" })
        var item = preview(model, 1)
        compare(item.height, 76)
        var list = part(item, "calendarPreviewList")
        var group = findChild(list.itemAtIndex(0), "calendarPreviewCell")
        compare(group.item, null)
        compare(list.itemAtIndex(0).height, 32)
        verify(findChild(list.itemAtIndex(1), "calendarPreviewCell").item !== null)
        compare(list.itemAtIndex(1).y, 32)
    }
}
