import QtQuick 2.10
import QtTest 1.2

// The menus of a dashboard panel, of a kanban lane and of the zoom scale:
// where their functions place them, what a choice hands to the scene
// controller, and in which order.
DocumentTestCase {
    id: testCase
    name: "MapExtContainerPanelMenus"

    property var containerComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")
    readonly property var panelEntries: [{ label: "Go To", action: "GOTO_LIST", option: "" },
                                         { label: "", action: "-", option: "" },
                                         { label: "Hide Panel", action: "REMOVE_PANEL", option: "" }]
    readonly property var laneEntries: [{ label: "Rename List", action: "RENAME_LIST", option: "" },
                                        { label: "", action: "-", option: "" },
                                        { label: "Background Color", action: "COLOR_PICKER", option: "3" },
                                        { label: "", action: "-", option: "" },
                                        { label: "Delete List", action: "REMOVE_LIST", option: "" }]
    readonly property var scaleEntries: [{ label: "50%", action: "SCALE_0.50", option: "" },
                                         { label: "100%", action: "SCALE_1.00", option: "" },
                                         { label: "125%", action: "SCALE_1.25", option: "" }]

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
        QtHandler.setRootObjectWidth(0)
        QtHandler.resetPickerLists()
    }

    function createContainer(scale) {
        compare(containerComponent.status, Component.Ready, containerComponent.errorString())
        qmlTestHarness.usePlatform("windows")
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", scale || 1)
        var root = createItem(containerComponent, { width: 1000 * (scale || 1), height: 800 * (scale || 1) })
        verify(waitForRendering(root))
        QtHandler.setRootObjectWidth(root.width)
        QtHandler.setPickerList("actionBarViewScalesForSelection", scaleEntries)
        QtHandler.setPickerList("dashboardShowOptionsForPanelPickerList", panelEntries)
        QtHandler.setPickerList("kanbanShowOptionsForSwimLanePickerList", laneEntries)
        QtHandler.clear()
        return root
    }

    function recorded() {
        return QtHandler.calls().filter(function(call) {
            return call.name !== "mapSizeChanged"
        }).map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    // The row delegate of a picker's list at that index.
    function rowOf(picker, index) {
        var list = part(picker, "pickerForActionListRows_")
        list.forceLayout()
        var row = list.itemAtIndex(index)
        verify(row !== null, "no row " + index)
        return row
    }

    // ------------------------------------------------------------- placing

    // The fit test uses the height of the entries being shown, strictly:
    // a menu that just fits opens below, one pixel more opens above. A
    // shorter menu shown before must not let the taller one open below.
    function test_dashboardMenuFitsTheWindow_data() {
        return [
            { tag: "just fits", before: 3, over: 0, direction: 0 },
            { tag: "one pixel over", before: 3, over: 1, direction: 1 },
            { tag: "after a shorter menu", before: 1, over: 1, direction: 1 },
            { tag: "fits after a shorter menu", before: 1, over: 0, direction: 0 }
        ]
    }

    function test_dashboardMenuFitsTheWindow(data) {
        var root = createContainer(1.5)
        var picker = part(root, "dashboardPanelActionPicker")
        root.showDashboardPickerForPanelUIDAt("PANEL", 300, 100)
        var tall = picker.height
        QtHandler.setPickerList("dashboardShowOptionsForPanelPickerList", panelEntries.slice(0, data.before))
        root.showDashboardPickerForPanelUIDAt("PANEL", 300, 100)
        root.hideAllPicker()
        QtHandler.setPickerList("dashboardShowOptionsForPanelPickerList", panelEntries)
        QtHandler.clear()
        var y = root.height - tall + data.over
        root.showDashboardPickerForPanelUIDAt("PANEL", 300, y)
        compare([picker.height, picker.direction, picker.panelUID, picker.visible], [tall, data.direction, "PANEL", true])
        compare(picker.y, data.direction === 1 ? y - 48 * 1.5 - tall : y + 4 * 1.5)
        compare([picker.pointToX, picker.pointToY, picker.x], [300, y + 6, Math.round(300 - picker.width / 2)])
        compare(recorded(), ["dashboardShowOptionsForPanelPickerList(PANEL)"])
    }

    // A lane's menu always hangs below its point.
    function test_swimlaneMenuBelowThePoint() {
        var root = createContainer(2)
        var picker = part(root, "swimlaneActionPicker")
        picker.setSelectedForIndex(0)
        root.showSwimlanePickerForSwimlaneUIDAt("LANE", 100, 200)
        compare([picker.pointToX, picker.pointToY, picker.y, picker.direction, picker.swimLaneUID],
                [100, 208, 208, 0, "LANE"])
        compare([picker.model.length, picker.isSelected(0), picker.visible], [5, false, true])
        // The colour row reports the lane's colour as it is made, which the
        // controller writes back unchanged.
        compare(recorded(), ["kanbanShowOptionsForSwimLanePickerList(LANE)",
                             "kanbanShowOptionsForSwimLanePickerColorSelectionChanged(3,LANE)"])
        root.showSwimlanePickerForSwimlaneUIDAt("LANE", 950 * 2, root.height - 10)
        compare(picker.x, root.width - picker.width - 4 * 2, "kept 4 × S inside the window")
    }

    // Opened from the pill the zoom menu stands on it; from the ribbon it
    // hangs below the ribbon's zoom button, and back again.
    function test_zoomMenuFlipsBetweenPillAndRibbon() {
        var root = createContainer(1)
        var picker = part(root, "actionBarViewScalePicker")
        var pill = part(root, "floatingZoomButton")
        var ribbon = part(root, "mapExtRibbonBar")
        var centre = pill.x + Math.floor(pill.width / 2)
        picker.setSelectedForIndex(1)
        mouseClick(part(root, "floatingZoomButtonMouseArea_"))
        compare([picker.visible, picker.direction, picker.pointToX, picker.pointToY],
                [true, 1, centre, pill.y])
        var left = Math.round(centre - picker.width / 2)
        compare([picker.x, picker.y, picker.isSelected(1)], [left < 0 ? 4 : left, pill.y - picker.height, false])
        root.hideAllPicker()
        root.showTopBarZoomScalePicker(301)
        var bottom = ribbon.y + ribbon.height
        compare([picker.visible, picker.direction, picker.pointToX, picker.pointToY, picker.y],
                [true, 0, part(root, "menu_content_").slideInAdjustX + 301, bottom, bottom])
        compare(picker.x, picker.pointToX - 70)
        root.showActionBarZoomScalePicker()
        compare([picker.direction, picker.y], [1, pill.y - picker.height])
        compare(QtHandler.callNames().filter(function(name) { return name.indexOf("actionBar") === 0 }),
                ["actionBarViewScalesForSelection", "actionBarViewScalesForSelection",
                 "actionBarViewScalesForSelection"])
    }

    // ------------------------------------------------------------- choices

    // A choice hides the menu, then reports the action with the uid the
    // last opening set, then clears the marks.
    function test_choicesReachTheController_data() {
        return [
            { tag: "hide panel", picker: "dashboardPanelActionPicker", open: "showDashboardPickerForPanelUIDAt",
              uid: "PANEL", row: 2, call: "dashboardShowOptionsForPanelPickerSelectionChanged(REMOVE_PANEL,PANEL)" },
            // A blank separator takes no click: the menu stays open.
            { tag: "separator", picker: "dashboardPanelActionPicker", open: "showDashboardPickerForPanelUIDAt",
              uid: "PANEL", row: 1, call: "" },
            { tag: "delete lane", picker: "swimlaneActionPicker", open: "showSwimlanePickerForSwimlaneUIDAt",
              uid: "LANE", row: 4, call: "kanbanShowOptionsForSwimLanePickerSelectionChanged(REMOVE_LIST,LANE)" },
            { tag: "lane colour", picker: "swimlaneActionPicker", open: "showSwimlanePickerForSwimlaneUIDAt",
              uid: "LANE", row: 2, swatch: 7,
              call: "kanbanShowOptionsForSwimLanePickerColorSelectionChanged(7,LANE)" },
            { tag: "zoom 125%", picker: "actionBarViewScalePicker", open: "showActionBarZoomScalePicker",
              row: 2, call: "actionBarViewScalesForSelectionChanged(SCALE_1.25)" }
        ]
    }

    function test_choicesReachTheController(data) {
        var root = createContainer(1)
        var picker = part(root, data.picker)
        if (data.uid)
            root[data.open](data.uid, 300, 200)
        else
            root[data.open]()
        picker.setSelectedForIndex(0)
        QtHandler.clear()
        var hiddenFirst = null
        picker.visibleChanged.connect(function() {
            if (!picker.visible)
                hiddenFirst = recorded().length === 0
        })
        var row = rowOf(picker, data.row)
        if (data.swatch !== undefined)
            mouseClick(part(row, "colorBlock" + data.swatch))
        else
            mouseClick(row)
        if (data.call === "") {
            compare([picker.visible, recorded(), picker.isSelected(0)], [true, [], true])
            return
        }
        compare([picker.visible, hiddenFirst], [false, true])
        compare(recorded(), [data.call])
        compare(picker.isSelected(0), false)
    }

    // Without the scene controller a choice only closes the menu.
    function test_choiceWithoutController() {
        var root = createContainer(1)
        var picker = part(root, "dashboardPanelActionPicker")
        root.showDashboardPickerForPanelUIDAt("PANEL", 300, 200)
        var row = rowOf(picker, 2)
        qmlTestHarness.publishQtHandler(false)
        mouseClick(row)
        qmlTestHarness.publishQtHandler(true)
        compare(picker.visible, false)
        compare(recorded(), ["dashboardShowOptionsForPanelPickerList(PANEL)"])
    }
}
