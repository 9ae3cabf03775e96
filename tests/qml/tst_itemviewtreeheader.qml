import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The header face of a list row: its variants, the badges on its icon, the
// section chip that folds its rows, and the right clicks it lets through.
DocumentTestCase {
    id: testCase
    name: "ItemViewTreeHeader"
    width: 600

    // A row in a host of its own; its own area takes the right clicks.
    Component {
        id: rowOverAreaComponent
        Item {
            property alias row: header
            width: 520
            height: 60
            ItemViewTree { id: header; width: 500; itemModelIndex: "index of H" }
        }
    }

    readonly property string icon: "qrc:/IconSetScreenDark/Regular/png/isbContextDesktop.png"

    // The pointer waits where no row comes, so no chip starts hovered.
    function laidOut(properties) {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        var host = createItem(rowOverAreaComponent)
        var row = host.row
        for (var name in properties)
            row[name] = properties[name]
        row.setTitle("Recently completed tasks")
        row.updateNodeLayout()
        verify(waitForRendering(row))
        QtHandler.clear()
        return row
    }

    function face(row) {
        return part(row, "displayAsProjectBackground").item
    }

    function test_variants_data() {
        var rows = []
        var variants = [
            { tag: "grouping", uid: "INTERNAL GROUPING HEADER", type: "S2", chip: true, icon: true,
              font: "sectionHeaderGroupingFont" },
            { tag: "recently completed", uid: "INTERNAL RECENTLY COMPLETED", type: "I", chip: true, icon: false,
              font: "sectionHeaderCompletedFont" },
            { tag: "project", uid: "P1", type: "P", chip: false, icon: true, font: "sectionHeaderFont" },
            { tag: "context", uid: "C1", type: "C", chip: false, icon: true, font: "sectionHeaderFont" }
        ]
        variants.forEach(function(variant) {
            [1, 2].forEach(function(scale) {
                var copy = JSON.parse(JSON.stringify(variant))
                copy.tag = variant.tag + " x" + scale
                copy.scale = scale
                rows.push(copy)
            })
        })
        return rows
    }

    function test_variants(data) {
        var row = laidOut({ itemUID: data.uid, itemType: data.type, itemProjectUID: "P1", pixelScaleFactor: data.scale,
                            itemIconPathSelected: icon })
        var s = data.scale
        verify(!part(row, "displayAsTaskBackground").visible, "a header shows no task face")
        var header = face(row)
        var chip = part(header, "recentlyCompletedSectionFrame")
        var picture = part(header, "itemProjectIcon")
        var label = part(header, "itemProjectLabel")
        compare(chip.visible, data.chip)
        compare(picture.visible, data.icon)
        compare(label.font.pixelSize, row[data.font].pixelSize)
        compare(label.font.weight, row[data.font].weight)
        compare(label.font.family, row[data.font].family)
        compare(label.text, "Recently completed tasks")
        compare(label.textFormat, Text.PlainText)
        compare(label.x, data.icon ? (12 + 24 + 4) * s : 12 * s)
        if (data.icon) {
            compare(picture.x, 12 * s)
            compare(picture.width, 24 * s)
            compare(String(picture.source), icon)
        }
        if (data.chip) {
            compare(chip.width, label.implicitWidth + 24 * s + (data.icon ? 24 * s + 12 * s : 0))
            compare(chip.height, label.implicitHeight + 12 * s)
            compare(chip.x, 0)
            fuzzyCompare(chip.y + chip.height / 2, header.height / 2, 0.5)
        }
    }

    function test_aTaskRowShowsNoHeader() {
        var row = laidOut({ itemUID: "T1", itemType: "" })
        compare(face(row), null)
        verify(part(row, "displayAsTaskBackground").visible)
    }

    function test_withoutIconNoBadges() {
        var row = laidOut({ itemUID: "P1", itemType: "P", itemRunstatus: 2, itemInformOnProgress: "2",
                            nodeStyle: 1 })
        verify(!row.displayProjectLabelIcon)
        var header = face(row)
        verify(!part(header, "itemProjectIcon").visible)
        verify(!part(header, "itemRunstatusImage").visible)
        verify(!part(header, "sharedBadge").visible)
        compare(part(header, "itemProjectLabel").x, 12)
        var line = part(header, "headerBottomLine")
        verify(line.visible)
        compare(line.height, 1)
        compareColor(line.color, row.bottomLineColor)
    }

    function test_runStatus_data() {
        return [
            { tag: "below 0", status: -1, shown: false },
            { tag: "active", status: 0, shown: false },
            { tag: "on hold", status: 1, shown: true, picture: "RunStatusPause10px" },
            { tag: "cancelled", status: 2, shown: true, picture: "RunStatusStop10px" },
            { tag: "completed", status: 3, shown: true, picture: "RunStatusCompleted10px" },
            { tag: "4 draws nothing", status: 4, shown: true, picture: "" },
            { tag: "7 draws nothing", status: 7, shown: true, picture: "" }
        ]
    }

    function test_runStatus(data) {
        var row = laidOut({ itemUID: "P1", itemType: "P", pixelScaleFactor: 2 })
        row.setRunstatus(data.status)
        var status = part(face(row), "itemRunstatusImage")
        compare(status.visible, data.shown)
        if (!data.shown)
            return
        compare(String(status.source), data.picture === "" ? "" : "qrc:/Elements/png/" + data.picture + "@2x.png")
        compare(status.width, 20)
        verify(!status.smooth)
        var picture = part(face(row), "itemProjectIcon")
        compare(status.x + status.width, picture.width)
        compare(status.y, 0)
    }

    function test_sharedBadge_data() {
        return [
            { tag: "own shared project", access: "2", shown: true },
            { tag: "joined project", access: "r", shown: true },
            { tag: "not shared", access: "", shown: false }
        ]
    }

    function test_sharedBadge(data) {
        var row = laidOut({ itemUID: "P1", itemType: "P", itemInformOnProgress: data.access })
        var badge = part(face(row), "sharedBadge")
        compare(badge.visible, data.shown)
        compareColor(badge.color, "#77ca4d")
        compare(badge.radius, badge.height)
        compare(String(part(badge, "menu_item_shared_by_me").source),
                "qrc:/Elements/png/RunStatusSharedWhite10px.png")
    }

    // A click on the section chip folds or unfolds the section; a project
    // or context header has no chip to click.
    function test_sectionChipClick_data() {
        return [
            { tag: "folded opens", uid: "INTERNAL RECENTLY COMPLETED", type: "I", collapsed: true,
              calls: [{ name: "expandItem", args: ["INTERNAL RECENTLY COMPLETED", "P1"] }] },
            { tag: "open folds", uid: "INTERNAL RECENTLY COMPLETED", type: "I", collapsed: false,
              calls: [{ name: "collapseItem", args: ["INTERNAL RECENTLY COMPLETED", "P1"] }] },
            { tag: "grouping folds", uid: "INTERNAL GROUPING HEADER", type: "S2", collapsed: false,
              calls: [{ name: "collapseItem", args: ["INTERNAL GROUPING HEADER", "P1"] }] },
            { tag: "project header", uid: "P1", type: "P", collapsed: false, calls: [] }
        ]
    }

    function test_sectionChipClick(data) {
        var row = laidOut({ itemUID: data.uid, itemType: data.type, itemProjectUID: "P1",
                            itemIsCollapsed: data.collapsed })
        var label = part(face(row), "itemProjectLabel")
        mouseClick(label, 4 + label.contentWidth / 2, label.height / 2)
        compare(QtHandler.calls().filter(function(call) { return call.name !== "changeSelectionByIndex" }),
                data.calls)
    }

    function test_hoverOnTheSectionChip_data() {
        return [
            { tag: "recently completed", uid: "INTERNAL RECENTLY COMPLETED", type: "I",
              rest: "#30000000", over: "#80000000" },
            { tag: "grouping keeps its colour", uid: "INTERNAL GROUPING HEADER", type: "S2",
              rest: "#30000000", over: "#30000000" }
        ]
    }

    function test_hoverOnTheSectionChip(data) {
        var row = laidOut({ itemUID: data.uid, itemType: data.type, nodeStyle: 0 })
        var chip = part(face(row), "recentlyCompletedSectionFrame")
        var background = part(chip, "recentlyCompletedSectionBackground")
        compareColor(background.color, data.rest)
        mouseMove(chip, chip.width / 2, chip.height / 2)
        compareColor(background.color, data.over)
        mouseMove(row, row.width - 2, 2)
        compareColor(background.color, data.rest)
    }

    function test_aRightClickPassesTheSectionChip() {
        var row = laidOut({ itemUID: "INTERNAL RECENTLY COMPLETED", itemType: "I", itemProjectUID: "P1" })
        var chip = part(face(row), "recentlyCompletedSectionFrame")
        mouseClick(chip, chip.width / 2, chip.height / 2, Qt.RightButton)
        // The row's own right click takes it: the task menu, no fold.
        verify(QtHandler.calls().some(function(call) { return call.name === "showContextMenu" }))
        compare(QtHandler.calls().filter(function(call) { return /Item$/.test(call.name) }), [])
    }
}
