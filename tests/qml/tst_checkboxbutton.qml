import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/imports/KDComponents.2"

DocumentTestCase {
    name: "KDCheckboxButton"

    readonly property color restRing: "#7d89919B"

    Component { id: checkbox; KDCheckboxButton {} }

    SignalSpy { id: clickSpy; signalName: "clicked" }

    function test_typeLetter_data() {
        return [
            { tag: "action", aidType: 0, letter: "" },
            { tag: "information", aidType: 1, letter: "i" },
            { tag: "decision", aidType: 2, letter: "d" },
            { tag: "unknown", aidType: 7, letter: "" }
        ]
    }

    function test_typeLetter(data) {
        var control = createItem(checkbox, { aidType: data.aidType })
        compare(part(control, "aidTagTitle").text, data.letter)
        compareColor(part(control, "aidTagTitle").color, "#6d7783")
    }

    function test_tickImage_data() {
        return [
            { tag: "1", scale: 1, name: "ActionCheckboxTaskOn25.png" },
            { tag: "1.09", scale: 1.09, name: "ActionCheckboxTaskOn25.png" },
            { tag: "1.1", scale: 1.1, name: "ActionCheckboxTaskOn25@2x.png" },
            { tag: "2", scale: 2, name: "ActionCheckboxTaskOn25@2x.png" }
        ]
    }

    function test_tickImage(data) {
        var control = createItem(checkbox, { pixelScaleFactor: data.scale, isChecked: true, aidType: 2 })
        var tick = part(control, "itemCompletedImage")
        verify(tick.visible)
        compare(String(tick.source), "qrc:Elements/png/" + data.name)
        tryCompare(tick, "status", Image.Ready)
        compare(part(control, "aidTagTitle").text, "d")
    }

    function test_uncheckedUnloadsTheTick() {
        var control = createItem(checkbox, { isChecked: true })
        var tick = part(control, "itemCompletedImage")
        control.isChecked = false
        verify(!tick.visible)
        compare(String(tick.source), "")
        compare(tick.status, Image.Null)
    }

    function test_geometry_data() {
        return [
            { tag: "default", small: false, scale: 1, width: 25, height: 22, ring: 22, tickWidth: 25, tickHeight: 22 },
            { tag: "default 2", small: false, scale: 2, width: 50, height: 44, ring: 44, tickWidth: 50, tickHeight: 44 },
            { tag: "small", small: true, scale: 1, width: 14, height: 14, ring: 14, tickWidth: 14, tickHeight: 14 },
            { tag: "small 1.5", small: true, scale: 1.5, width: 21, height: 21, ring: 21, tickWidth: 21, tickHeight: 21 }
        ]
    }

    function test_geometry(data) {
        var control = createItem(checkbox, { isSmallControl: data.small, pixelScaleFactor: data.scale, isChecked: true })
        compare(control.width, data.width)
        compare(control.height, data.height)
        var ring = part(control, "cellFrame")
        compare(ring.width, data.ring)
        compare(ring.height, data.ring)
        compare(ring.radius, data.ring)
        compare(ring.border.width, 1)
        compare(origin(control, ring).x, 0)
        var tick = part(control, "itemCompletedImage")
        compare(tick.width, data.tickWidth)
        compare(tick.height, data.tickHeight)
        compare(origin(control, tick).x, 0)
    }

    function test_tickKeepsItsScaledSizeInALargerButton() {
        var control = createItem(checkbox, { width: 31, height: 28, isChecked: true })
        compare(part(control, "cellFrame").width, 28)
        compare(part(control, "itemCompletedImage").width, 25)
        compare(part(control, "itemCompletedImage").height, 22)
    }

    function test_letterFont_data() {
        return [
            { tag: "windows", os: "windows", small: false, scale: 1, size: 17 },
            { tag: "windows small", os: "windows", small: true, scale: 1, size: 13 },
            { tag: "windows 1.5", os: "windows", small: false, scale: 1.5, size: 25 },
            { tag: "ios", os: "ios", small: false, scale: 1, size: 15 },
            { tag: "linux small", os: "linux", small: true, scale: 1, size: 10 }
        ]
    }

    function test_letterFont(data) {
        qmlTestHarness.usePlatform(data.os)
        var control = createItem(checkbox, { isSmallControl: data.small, pixelScaleFactor: data.scale, aidType: 1 })
        compare(part(control, "aidTagTitle").font.pixelSize, data.size)
    }

    function test_hoverAndClick() {
        var control = createItem(checkbox, {})
        clickSpy.target = control
        clickSpy.clear()
        var ring = part(control, "cellFrame")
        compareColor(ring.border.color, restRing)
        mouseMove(control, 10, 10)
        compareColor(ring.border.color, "#4d9adf")
        control.cellBorderNormal = "#112233"
        compareColor(ring.border.color, "#4d9adf")
        mouseClick(control, 10, 10)
        compare(clickSpy.count, 1)
        verify(!control.isChecked)
        compareColor(ring.border.color, "#112233")
        control.cellBorderNormal = "#445566"
        compareColor(ring.border.color, "#112233")
        mouseMove(control, 10, 10)
        mouseMove(control, control.width + 30, 10)
        compareColor(ring.border.color, "#445566")
    }
}
