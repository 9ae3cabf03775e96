import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The list row as the scene controller drives it: the members it sets and
// calls, the row's height, the look of its style and the title edit.
DocumentTestCase {
    id: testCase
    name: "ItemViewTree"
    width: 600

    Component {
        id: rowComponent
        ItemViewTree { width: 500; itemUID: "T1"; itemModelIndex: "index of T1" }
    }

    Component {
        id: elsewhereComponent
        Item { width: 10; height: 10 }
    }

    // The title comes after the row is made, as the controller loads it.
    function createRow(properties) {
        var row = createItem(rowComponent, properties)
        row.itemTitle = "Water the plants"
        return row
    }

    function laidOut(properties) {
        var row = createRow(properties)
        row.updateNodeLayout()
        return row
    }

    function callsNamed(name) {
        return QtHandler.calls().filter(function(call) { return call.name === name })
    }

    // Every name the scene controller sets on a list row or calls on it.
    function test_offersTheControllersContract_data() {
        var properties = [
            "itemUID", "itemModelIndex", "isFlatModel", "pixelScaleFactor", "numberOfPreviewLines",
            "currentProjectType", "mapStyle", "nodeStyle", "colorMarkerStyle", "textColorStyle", "itemIsReadOnly",
            "_itemIsSectionHeader", "_itemLevel", "_itemContainerWidth", "itemHasChildren", "itemIsCollapsed",
            "isPartOfDashboard", "panelUID", "loadflag", "isSelected", "isEditing", "inDragOperation",
            "showDragOverMarker", "showDragOverMarkerInSegment", "accessoryButtonVisible", "itemProjectUID",
            "itemType", "itemIconPathSelected", "itemCurrentListUID", "itemTitle", "itemCompleted", "itemDeleted",
            "itemSuperUID", "itemProjectName", "itemKanbanUID", "itemKanbanName", "itemFlag", "itemPriority",
            "itemAIDType", "itemAttachmentCount", "itemHasNote", "itemNotePreview", "itemNote",
            "itemBackgroundColor", "itemProgress", "itemDuration", "itemDurationInMinutes", "itemInformOnProgress",
            "itemProjectType", "itemReviewDTS", "itemReviewSQLDTS", "itemReviewDayIndex", "itemReviewHourIndex",
            "itemReviewMinuteIndex", "itemReviewDTSIsOverdue", "itemReviewYear", "itemReviewMonth",
            "itemReviewDay", "itemReviewHour", "itemReviewMinutes", "itemStartDTS", "itemStartSQLDTS",
            "itemStartYear", "itemStartMonth", "itemStartDay", "itemStartDTSIsOverdue", "itemEndDTS",
            "itemEndSQLDTS", "itemEndYear", "itemEndMonth", "itemEndDay", "itemEndDTSIsOverdue",
            "itemRepeatPattern", "itemRepeatReviewDTS", "itemRepeatReviewIcon", "itemCompletedDTS",
            "itemCompletedSQLDTS", "itemCreatedDTS", "contextPillCount", "thumbnailImageSource"
        ]
        var functions = [
            "updateNodeLayout", "setCollapsedIndicatorStyle", "setTitle", "setStatus", "setRunstatus",
            "disableEditMode", "disableDragMode", "disableDropMode", "select", "deselect", "startEdit", "endEdit",
            "remove", "hasSelectedText", "selectedText", "deleteSelectedText", "pasteText", "selectAll", "undo",
            "redo", "isUndoAvailable", "isRedoAvailable", "endSwipeAction", "hideAccessoryButtons"
        ]
        return properties.map(function(name) { return { tag: name, name: name, isFunction: false } })
            .concat(functions.map(function(name) { return { tag: name + "()", name: name, isFunction: true } }))
    }

    function test_offersTheControllersContract(data) {
        var row = createRow()
        verify(!("noSuchMember" in row), "the check finds anything")
        verify(data.name in row, "no member " + data.name)
        compare(typeof row[data.name] === "function", data.isFunction)
    }

    function test_theChipsHolderIsFoundByName() {
        part(createRow(), "contextPillRect")
    }

    // Heights at scale 1 by platform: single-line rows, compact rows, rows
    // of two preview lines with a preview; scale 2 doubles each.
    function test_heightByPlatformAndPreview_data() {
        var heights = {
            windows: { single: 43, compact: 49, preview: 81, title: [38, 44] },
            winrt: { single: 42, compact: 48, preview: 77.6, title: [38, 44] },
            osx: { single: 38, compact: 44, preview: 78.4, title: [38, 44] },
            android: { single: 42, compact: 48, preview: 84.8, title: [42, 48] },
            ios: { single: 42, compact: 48, preview: 84.8, title: [42, 48] },
            linux: { single: 38, compact: 44, preview: 78.4, title: [38, 44] }
        }
        var rows = []
        for (var os in heights) {
            [1, 2].forEach(function(scale) {
                [-1, 0, 2].forEach(function(lines) {
                    ["", "Bring the long hose"].forEach(function(preview) {
                        var h = heights[os]
                        var expected = lines < 0 ? h.single : (lines > 0 && preview !== "" ? h.preview : h.compact)
                        rows.push({ tag: os + " x" + scale + " lines " + lines + (preview ? " with preview" : ""),
                                    os: os, scale: scale, lines: lines, preview: preview,
                                    height: expected * scale, title: h.title[lines < 0 ? 0 : 1] * scale })
                    })
                })
            })
        }
        return rows
    }

    function test_heightByPlatformAndPreview(data) {
        qmlTestHarness.usePlatform(data.os)
        var row = laidOut({ pixelScaleFactor: data.scale, numberOfPreviewLines: data.lines,
                            itemNotePreview: data.preview })
        fuzzyCompare(row.height, data.height, 0.001)
        compare(row.titleHeight, data.title)
        row.updateNodeLayout()
        fuzzyCompare(row.height, data.height, 0.001)
    }

    // What each style gives each kind of row with colour label 3; the
    // label and indicator colours of task rows follow the text style.
    readonly property var looks: ({
        task: [{ radius: 3, frame: ["#af7129", "white"] },
               { radius: 0, frame: ["#af7129", "transparent"] },
               { radius: 0, frame: ["#af7129", "white"] }],
        header: [{ radius: 3, frame: ["#80000000", "#80000000"], label: "white", indicator: "White" },
                 { radius: 0, frame: ["#af7129", "transparent"], label: "#427afb" },
                 { radius: 0, frame: ["#80000000", "#80000000"], label: "white", indicator: "White" }],
        grouping: [{ radius: 3, frame: ["transparent", "transparent"], label: "white", indicator: "White" },
                   { radius: 3, unscaled: true, frame: ["transparent", "transparent"], label: "black", indicator: "" },
                   { radius: 3, frame: ["transparent", "transparent"], label: "white", indicator: "White" }],
        recentlyCompleted: [{ radius: 3, frame: ["transparent", "transparent"], label: "white" },
                            { radius: 0, frame: ["transparent", "transparent"] },
                            { radius: 0, frame: ["transparent", "transparent"], label: "white" }],
        deleted: [{ radius: 3, frame: ["#80ff0000", "#80ff0000"], indicator: "" },
                  { radius: 0, frame: ["#80ff0000", "#80ff0000"], indicator: "" },
                  { radius: 0, frame: ["#80ff0000", "#80ff0000"], indicator: "" }]
    })
    readonly property var kinds: ({
        task: { itemType: "" },
        header: { itemType: "P", itemUID: "P1" },
        grouping: { itemType: "S2", itemUID: "INTERNAL GROUPING HEADER" },
        recentlyCompleted: { itemType: "I", itemUID: "INTERNAL RECENTLY COMPLETED" },
        deleted: { itemType: "", itemDeleted: true }
    })

    function test_layoutByStyle_data() {
        var rows = []
        for (var kind in looks) {
            for (var nodeStyle = 0; nodeStyle < 3; ++nodeStyle) {
                for (var markerStyle = 0; markerStyle < 2; ++markerStyle) {
                    for (var textStyle = 0; textStyle < 2; ++textStyle) {
                        rows.push({ tag: kind + " node " + nodeStyle + " marker " + markerStyle + " text " + textStyle,
                                    kind: kind, nodeStyle: nodeStyle, markerStyle: markerStyle,
                                    textStyle: textStyle, look: looks[kind][nodeStyle] })
                    }
                }
            }
        }
        return rows
    }

    function test_layoutByStyle(data) {
        var properties = { nodeStyle: data.nodeStyle, colorMarkerStyle: data.markerStyle,
                           textColorStyle: data.textStyle, itemBackgroundColor: 3, pixelScaleFactor: 2 }
        var kind = kinds[data.kind]
        for (var name in kind)
            properties[name] = kind[name]
        var row = laidOut(properties)
        var look = data.look
        var frame = part(row, "widgetFrame")
        var marker = part(row, "itemColorMarker")
        compareColor(frame.color, look.frame[data.markerStyle], "frame")
        compareColor(row.labelColor, look.label || (data.textStyle === 0 ? "white" : "black"), "label")
        compare(frame.indicatorColor, look.indicator !== undefined ? look.indicator
                                                                   : (data.textStyle === 0 ? "White" : ""))
        compare(row.backgroundRadius, look.unscaled ? look.radius : look.radius * 2)
        compare(row.layoutBorderWidth, 0)
        compare(marker.visible, data.markerStyle === 1)
        if (data.markerStyle === 1)
            compareColor(marker.color, "#af7129", "marker")

        // What the layout wrote stays when its inputs change.
        row.textColorStyle = 1 - data.textStyle
        row.pixelScaleFactor = 1
        row.itemType = data.kind === "task" ? "P" : ""
        compareColor(row.labelColor, look.label || (data.textStyle === 0 ? "white" : "black"), "label later")
        compare(row.backgroundRadius, look.unscaled ? look.radius : look.radius * 2, "radius later")
        compare(marker.visible, data.markerStyle === 1, "marker later")
    }

    // The bar shows a colour label only in the bar style, over the frame
    // and 3 inside the row's edges at any height and scale.
    function test_colourBarByStyleAndCode_data() {
        var colours = { 1: "#ffff9c", 2: "#ff2b36", 3: "#af7129", 4: "#b2ff33", 5: "#56b1ff", 6: "#ffa2f8",
                        7: "#d37fff", 8: "#999999", 9: "#444444", 10: "#f0eff5", 12: "#f0eff5" }
        var rows = []
        ;[0, 1].forEach(function(style) {
            [-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12].forEach(function(code) {
                rows.push({ tag: "style " + style + " code " + code, style: style, code: code,
                            shown: style !== 0 && code > 0, colour: colours[code] })
            })
        })
        return rows
    }

    function test_colourBarByStyleAndCode(data) {
        var row = laidOut({ colorMarkerStyle: data.style, itemBackgroundColor: data.code, pixelScaleFactor: 2,
                            numberOfPreviewLines: 2, itemNotePreview: "A preview that makes the row taller" })
        var marker = part(row, "itemColorMarker")
        compare(marker.visible, data.shown)
        if (data.shown)
            compareColor(marker.color, data.colour)
        else if (data.style === 0)
            compareColor(marker.color, "transparent")
        var frame = part(row, "widgetFrame")
        compare(marker.x, frame.x + 6)
        compare(marker.y, 6)
        compare(marker.width, 6)
        compare(marker.height, row.height - 12)
        var order = Array.prototype.indexOf
        verify(marker.z >= frame.z && order.call(row.children, marker) > order.call(row.children, frame),
               "over the frame")
    }

    function test_aColourLabelChangeLaysTheRowOutAgain() {
        var row = laidOut({ colorMarkerStyle: 1, itemBackgroundColor: 0 })
        var marker = part(row, "itemColorMarker")
        verify(!marker.visible)
        row.itemBackgroundColor = 2
        verify(marker.visible)
        compareColor(marker.color, "#ff2b36")
        row.itemBackgroundColor = 0
        verify(!marker.visible)
    }

    // Editing from the controller's startEdit: what is sent, and what the
    // field shows after the edit ends. The recording controller stores
    // nothing, as a read-only project refuses the change.
    function test_editingTheTitle_data() {
        return [
            { tag: "Return commits", type: "!", end: "return", sent: ["Water the plants!"] },
            { tag: "unchanged text", type: "", end: "return", sent: [] },
            { tag: "Escape restores", type: "!", end: "escape", sent: [] },
            { tag: "a focus loss commits", type: "!", end: "focus", sent: ["Water the plants!"] },
            { tag: "ending from the controller", type: "!", end: "controller", sent: ["Water the plants!"] },
            { tag: "deselected by the controller", type: "!", end: "deselect", sent: ["Water the plants!"] }
        ]
    }

    function test_editingTheTitle(data) {
        var row = laidOut({})
        var elsewhere = createItem(elsewhereComponent)
        var title = part(row, "itemTitleInput")
        row.startEdit()
        verify(row.isEditing && row.isSelected && title.isActive)
        compare(title.textField.maximumLength, 255, "a name editor")
        keyClick(Qt.Key_End)
        if (data.type)
            keyClick(data.type)
        if (data.end === "return")
            keyClick(Qt.Key_Return)
        else if (data.end === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.end === "focus")
            elsewhere.forceActiveFocus()
        else if (data.end === "deselect")
            row.deselect()
        else
            row.endEdit(true)
        compare(callsNamed("dataChangedByIndex").map(function(call) { return call.args[3] }), data.sent)
        callsNamed("dataChangedByIndex").forEach(function(call) {
            compare(call.args.slice(0, 3), ["index of T1", "", "name"])
        })
        verify(!row.isEditing && !title.isActive)
        verify(data.end === "focus" ? elsewhere.activeFocus : row.activeFocus, "the keys went astray")
        compare(title.text, "Water the plants", "the field shows the stored title")
        compare(title.defaultText, "Water the plants")
    }

    function test_startEditTwiceIsOneEdit() {
        var row = laidOut({})
        row.startEdit()
        row.startEdit()
        keyClick(Qt.Key_End)
        keyClick("!")
        keyClick(Qt.Key_Return)
        compare(callsNamed("dataChangedByIndex").length, 1)
        row.endEdit(true)
        compare(callsNamed("dataChangedByIndex").length, 1, "an edit that ended sends nothing")
    }

    function test_aNewTitleReachesTheField() {
        var row = laidOut({})
        var title = part(row, "itemTitleInput")
        row.setTitle("Water the roses")
        compare(title.text, "Water the roses")
        compare(title.defaultText, "Water the roses")
        compare(part(title, "textPreview").text, "Water the roses")
    }

    function test_selectionFromTheController() {
        var row = laidOut({})
        row.select(true)
        verify(row.isSelected && row.isPartOfMultiselection)
        row.deselect()
        verify(!row.isSelected && !row.isPartOfMultiselection)
        row.select(false)
        verify(row.isSelected && !row.isPartOfMultiselection)
    }

    // Only rows that are neither selected nor part of a selection ask; all
    // take the keys.
    function test_changeSelectionToMe_data() {
        return [
            { tag: "unselected", selected: false, multi: false, asks: true },
            { tag: "selected", selected: true, multi: false, asks: false },
            { tag: "in a selection", selected: false, multi: true, asks: false }
        ]
    }

    function test_changeSelectionToMe(data) {
        var row = laidOut({ isSelected: data.selected, isPartOfMultiselection: data.multi, itemType: "" })
        createItem(elsewhereComponent).forceActiveFocus()
        row.changeSelectionToMe(Qt.ShiftModifier)
        var asked = callsNamed("changeSelectionByIndex")
        compare(asked.length, data.asks ? 1 : 0)
        if (data.asks)
            compare(asked[0].args, ["", "index of T1", Qt.ShiftModifier, "", null])
        verify(row.activeFocus)
    }

    function test_dragPermission_data() {
        return [
            { tag: "task", uid: "T1", type: "", readOnly: false, dragable: true },
            { tag: "read-only task", uid: "T1", type: "", readOnly: true, dragable: false },
            { tag: "header", uid: "P1", type: "P", readOnly: false, dragable: false },
            { tag: "recently completed", uid: "INTERNAL RECENTLY COMPLETED", type: "", readOnly: false, dragable: false },
            { tag: "the list's own row", uid: "INTERNAL SECTION HEADER", type: "", readOnly: false, dragable: false }
        ]
    }

    function test_dragPermission(data) {
        var row = createRow({ itemUID: data.uid, itemType: data.type, itemIsReadOnly: data.readOnly })
        compare(row.itemIsDragable, data.dragable)
        compare(part(row, "kdQuickItemViewDrag").visible, data.dragable)
    }

    function test_fontSizesByPlatform_data() {
        return [
            { tag: "windows", os: "windows", layout: 13, preview: 10 },
            { tag: "osx", os: "osx", layout: 14, preview: 11 },
            { tag: "android", os: "android", layout: 15, preview: 12 },
            { tag: "any other", os: "linux", layout: 13, preview: 11 }
        ]
    }

    function test_fontSizesByPlatform(data) {
        qmlTestHarness.usePlatform(data.os)
        var row = createRow({ pixelScaleFactor: 1.5 })
        compare(row.layoutFontSize, Math.floor(data.layout * 1.5))
        compare(row.layoutPreviewFontSize, Math.floor(data.preview * 1.5))
        compare(row.hidpi, "@2x")
        compare(row.sectionHeaderFont.pixelSize, Math.floor(data.layout * 1.5) + 4)
    }
}
