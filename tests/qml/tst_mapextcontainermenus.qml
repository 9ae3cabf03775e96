import QtQuick 2.10
import QtTest 1.2

// The container's list pickers: where each one opens and how wide, what its
// opener asks of the controller and marks, what a choice reports and in
// which order, the options menu of the list shown and the top bar's menus.
DocumentTestCase {
    id: testCase
    name: "MapExtContainerMenus"
    width: 1200
    height: 900

    property var containerComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")

    readonly property var sortRows: ["Important", "Priority", "Most recent", "Due Next", "Alphabet", "Manual"]
    readonly property var viewStyles: [{ label: "List", action: "VIEW_LIST", option: "" },
        { label: "Diagram", action: "VIEW_DIAGRAM", option: "" }, { label: "WBS", action: "VIEW_WBS", option: "" },
        { label: "Kanban", action: "VIEW_KANBAN", option: "" }]
    readonly property var projectActions: [{ label: "Edit", action: "EDIT_PROJECT", option: "" },
        { label: "", action: "-", option: "" }, { label: "Share Project", action: "SHARE_PROJECT", option: "" },
        { label: "", action: "-", option: "" }, { label: "Delete Project", action: "REMOVE_PROJECT", option: "" }]

    function init() {
        resetHarness()
        QtHandler.resetPickerLists()
        // The lists the controller gives when the container is made.
        QtHandler.setPickerList("sortTasksPickerList", sortRows)
        QtHandler.setPickerList("taskFilterPickerList", ["No Filter", "Intelligent Action", "Action", "Information",
                                                         "Decision"])
        QtHandler.setPickerList("automatePickerList", ["Convert to Project...", "Empty Trash..."])
        QtHandler.setPickerList("importPickerList", [{ label: "Import Outlook Tasks...", action: "IMPORT_OUTLOOK" },
                                                     { label: "-", action: "-" },
                                                     { label: "Import from CSV File (.csv)...", action: "IMPORT_CSV" }])
        QtHandler.setPickerList("manageCloudPickerList", ["Manage Account (Web)", "Reset Sync (Full Resync)"])
        QtHandler.setPickerList("sortProjectsPickerList", ["Name", "Priority", "Status", "Start Date", "Due Date",
                                                           "Manual"])
        QtHandler.setPickerList("sortContextsPickerList", ["Name", "Contact", "Location", "Manual"])
        QtHandler.setPickerList("projectAutomateActionList", [{ label: "Save as Template",
                                                                action: "PROJECT_SAVE_AS_TEMPLATE" },
                                                              { label: "Delete", action: "PROJECT_DELETE" }])
        QtHandler.setPickerList("contextAutomateActionList", [{ label: "Delete", action: "CONTEXT_DELETE" }])
    }

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
        qmlTestHarness.publishQtHandler(true)
        QtHandler.resetPickerLists()
        QtHandler.setRootObjectWidth(0)
    }

    function createContainer(platform, scale, width, height) {
        compare(containerComponent.status, Component.Ready, containerComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", scale || 1)
        var root = createItem(containerComponent, { width: width || 1000, height: height || 800 })
        verify(waitForRendering(root))
        QtHandler.setRootObjectWidth(root.width)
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

    function marks(picker) {
        var marked = []
        for (var i = 0; i < 12; ++i) {
            if (picker.isSelected(i))
                marked.push(i)
        }
        return marked
    }

    // Known places for the buttons the pickers point at.
    function placeButtons(root) {
        var ribbon = part(root, "mapExtRibbonBar")
        var names = ["FullMenu", "Sort", "TaskFilter", "Automate", "Import", "ManageCloud"]
        names.forEach(function(name, i) {
            ribbon["ribbon" + name + "Inset"] = 100 + 60 * i
            ribbon["ribbon" + name + "Width"] = 40
        })
        var library = part(root, "menu_content_")
        library.footerInset = 10
        library.footerWidth = 100
        library.wheelButtonInset = 20
        library.wheelButtonWidth = 30
        return { ribbon: ribbon, library: library }
    }

    // ------------------------------------------------------------ geometry

    // Each picker: its width at S = 1, title, pointer side, and the edge it
    // hangs from or stands on: the ribbon, the scope bar, the library's
    // bottom bar or the side bar's footer, or, without a pointer, the
    // middle of the container; x of the point it aims at.
    readonly property var geometry: [
        { picker: "ribbonFullMenuPicker", w: 280, title: "Menu", direction: 0, edge: "ribbon", pointX: 120 },
        { picker: "ribbonTaskStylePicker", w: 280, title: "Task Style", direction: 0, edge: "ribbon" },
        { picker: "ribbonSortPicker", w: 280, title: "Auto Sort", direction: 0, edge: "ribbon", pointX: 180 },
        { picker: "ribbonTaskFilterPicker", w: 280, title: "Filter", direction: 0, edge: "ribbon", pointX: 240 },
        { picker: "ribbonAutomatePicker", w: 280, title: "Automate", direction: 0, edge: "ribbon", pointX: 300 },
        { picker: "ribbonImportPicker", w: 280, title: "Import", direction: 0, edge: "ribbon", pointX: 360 },
        { picker: "scopeBarPicker", w: 280, title: "", direction: 0, edge: "scope bar" },
        { picker: "detailsTaskAutomatePicker", w: 280, title: "Automate", direction: 1, edge: "side bar footer" },
        { picker: "detailsProjectAutomatePicker", w: 280, title: "Project", direction: 1, edge: "settings footer",
          host: "mapExtPSInspector" },
        { picker: "detailsContextAutomatePicker", w: 280, title: "Context", direction: 1, edge: "settings footer",
          host: "mapExtCSInspector" },
        { picker: "manageCloudPicker", w: 280, title: "Manage Cloud", direction: 0, edge: "ribbon", yOnly: true },
        { picker: "sortProjectsPicker", w: 280, title: "Sort Projects", direction: 1, edge: "library", pointX: 60 },
        { picker: "sortContextsPicker", w: 280, title: "Sort Contexts", direction: 1, edge: "library", pointX: 60 },
        { picker: "focusActionPicker", w: 280, title: "Focus Actions", direction: 1, edge: "library", pointX: 45 },
        { picker: "projectsActionPicker", w: 280, title: "Project Actions", direction: 1, edge: "library",
          pointX: 45 },
        { picker: "contextsActionPicker", w: 280, title: "Context Actions", direction: 1, edge: "library",
          pointX: 45 },
        { picker: "actionBarActionPicker", w: 300, title: "Actions", direction: 0 },
        { picker: "actionBarViewStylePicker", w: 300, title: "View Style", direction: 0 },
        { picker: "actionBarGroupStylePicker", w: 300, title: "Group Style", direction: 0 },
        { picker: "actionBarColumnStylePicker", w: 300, title: "Column Style", direction: 0 },
        { picker: "actionBarViewFilterPicker", w: 300, title: "Sort by", direction: 0 },
        { picker: "dashboardPanelActionPicker", w: 300, title: "Dashboard Actions", direction: 0 },
        { picker: "swimlaneActionPicker", w: 300, title: "Swimlane Actions", direction: 0 },
        { picker: "actionBarViewScalePicker", w: 140, title: "Zoom Scale", direction: 0 },
        { picker: "uiStylePicker", w: 330, title: "", direction: 3, edge: "centred" },
        { picker: "authorizePicker", w: 330, title: "", direction: 0, edge: "centred" },
        { picker: "cloudLoginPicker", w: 330, title: "", direction: 3, edge: "centred" },
        { picker: "cloudSharePicker", w: 330, title: "", direction: 1 }
    ]

    function test_geometry_data() {
        return [{ tag: "S 1", scale: 1, inset: 0 }, { tag: "S 1.5", scale: 1.5, inset: 0 },
                { tag: "S 1, bottom inset 10", scale: 1, inset: 10 }]
    }

    function test_geometry(data) {
        var s = data.scale
        var root = createContainer("windows", s)
        var buttons = placeButtons(root)
        root.navigationBarBottomInset = data.inset
        var ribbon = buttons.ribbon
        var ribbonBottom = ribbon.y + ribbon.height
        verify(ribbonBottom > 0)
        var scopeBar = part(root, "mapExtScopeBar")
        var background = part(root, "mapBackground")
        var dock = part(root, "projectDock_")
        var footerTop = dock.y + dock.height - buttons.library.footerHeight
        var sideBar = part(root, "mapSideBarRight")
        var automate = part(root, "navBarAutomateButton_")
        var automateRow = part(root, "navFooterBarRightIconRow_")
        part(root, "detailsTaskAutomatePicker").model = [{ label: "Add Subtask", action: "ADD_SUBTASK" }]
        geometry.forEach(function(g) {
            var picker = part(root, g.picker)
            var tag = g.picker
            compare([picker.width, picker.title, picker.displayTitle, picker.direction, picker.visible,
                     picker.positioningTarget === root, picker.pixelScaleFactor],
                    [g.w * s, g.title, false, g.direction, false, true, s], tag)
            if (g.pointX !== undefined)
                compare(picker.pointToX, g.pointX, tag)
            if (g.edge === "ribbon") {
                compare(picker.y, ribbonBottom, tag)
                if (!g.yOnly)
                    compare(picker.pointToY, ribbonBottom, tag)
            } else if (g.edge === "scope bar") {
                compare([picker.y, picker.pointToY, picker.height],
                        [background.y + scopeBar.height, background.y + scopeBar.height, 186 * s], tag)
                compare(picker.pointToX,
                        Math.floor(background.x + scopeBar.scopeButtonInset + scopeBar.scopeButtonWidth / 2))
            } else if (g.edge === "library") {
                // The bottom inset lifts the picker, not its pointer.
                verify(picker.height > 0, tag)
                compare([picker.y + picker.height, picker.pointToY + picker.height],
                        [footerTop - data.inset, footerTop], tag)
            } else if (g.edge === "settings footer") {
                var host = part(root, g.host)
                var button = part(root, g.host + "FooterBarAutomateButton_")
                var row = part(root, g.host + "FooterBarRightIconRow_")
                verify(picker.height > 0 && button.width > 0, tag)
                compare(picker.y + picker.height, host.y + host.height - button.height - data.inset, tag)
                compare([picker.pointToY, picker.pointToX],
                        [picker.y, host.x + row.x + button.x + Math.floor(button.width / 2)], tag)
            } else if (g.edge === "centred") {
                compare([picker.showHandle, picker.x, picker.y],
                        [false, Math.round((root.width - picker.width) / 2),
                         Math.round((root.height - picker.height) / 2)], tag)
            } else if (g.edge === "side bar footer") {
                verify(picker.height > 0, tag)
                compare(picker.y + picker.height, sideBar.y + sideBar.height - automate.height - data.inset, tag)
                compare([picker.pointToY, picker.pointToX],
                        [picker.y, sideBar.x + automateRow.x + automate.x + Math.floor(automate.width / 2)], tag)
            }
        })
    }

    // While the library slides in over the content every ribbon picker
    // points further right by its width.
    function test_ribbonPickersFollowTheSlidingLibrary() {
        var root = createContainer("windows", 1)
        placeButtons(root)
        part(root, "menu_content_").slideInAdjustX = 240
        compare(["ribbonFullMenuPicker", "ribbonSortPicker", "ribbonTaskFilterPicker", "ribbonAutomatePicker",
                 "ribbonImportPicker"].map(function(name) { return part(root, name).pointToX }),
                [360, 420, 480, 540, 600])
    }

    // A picker whose button is near the window's right edge stays 4 S
    // inside it; one near the left edge keeps 4 S too.
    function test_pickerStaysInsideTheWindow_data() {
        return [{ tag: "S 1", scale: 1 }, { tag: "S 1.5", scale: 1.5 }]
    }

    function test_pickerStaysInsideTheWindow(data) {
        var s = data.scale
        var root = createContainer("windows", s)
        var ribbon = part(root, "mapExtRibbonBar")
        var picker = part(root, "ribbonSortPicker")
        ribbon.ribbonSortInset = root.width - 20
        ribbon.ribbonSortWidth = 10
        ribbon.showSortPicker()
        compare(picker.x, root.width - picker.width - 4 * s)
        picker.visible = false
        ribbon.ribbonSortInset = 2
        ribbon.showSortPicker()
        compare(picker.x, 4 * s)
        picker.visible = false
        ribbon.ribbonSortInset = 500
        ribbon.showSortPicker()
        compare(picker.x, Math.round(505 - picker.width / 2))
    }

    // Without a pointer the picker stands in the middle of the container.
    function test_centredWithoutPointer() {
        var root = createContainer("linux", 1)
        var picker = part(root, "ribbonSortPicker")
        part(root, "mapExtRibbonBar").showSortPicker()
        compare([picker.x, picker.y], [Math.round((root.width - picker.width) / 2),
                                       Math.round((root.height - picker.height) / 2)])
    }

    // ------------------------------------------------------------- openers

    // Each request: what the controller is asked, the rows the picker then
    // shows and the rows it marks. Rows 5 (or the last) are marked
    // beforehand, so a reset shows.
    function test_openers_data() {
        return [
            { tag: "full menu", picker: "ribbonFullMenuPicker", list: ["TASKS", "LIBRARY", "SHARE", "VIEW", "HELP"],
              listName: "tabBarMenuPickerList", open: function(root) {
                  part(root, "mapExtRibbonBar").selectedTab = 3
                  part(root, "mapExtRibbonBar").showFullMenuPicker()
              // Selecting another tab closes the pickers first.
              }, calls: ["closeAllPickers", "tabBarMenuPickerList"], marks: [2] },
            { tag: "task style", picker: "ribbonTaskStylePicker", list: ["Single Line", "Compact", "Expanded"],
              listName: "taskStylePickerList", selection: ["taskStylePickerSelection", 1],
              open: function(root) { part(root, "mapExtRibbonBar").showTaskStylePicker(77) },
              calls: ["taskStylePickerList", "taskStylePickerSelection"], marks: [1] },
            { tag: "sort", picker: "ribbonSortPicker", selection: ["sortTasksPickerSelection", 4],
              open: function(root) { part(root, "mapExtRibbonBar").showSortPicker() },
              calls: ["sortTasksPickerSelection"], marks: [4], rows: sortRows },
            { tag: "task filter keeps its marks", picker: "ribbonTaskFilterPicker",
              selection: ["taskFilterPickerSelection", 2],
              open: function(root) { part(root, "mapExtRibbonBar").showTaskFilterPicker() },
              calls: ["taskFilterPickerSelection"], marks: [2, 4] },
            { tag: "automate", picker: "ribbonAutomatePicker",
              open: function(root) { part(root, "mapExtRibbonBar").showAutomatePicker() }, calls: [] },
            { tag: "import", picker: "ribbonImportPicker",
              open: function(root) { part(root, "mapExtRibbonBar").showImportPicker() }, calls: [] },
            { tag: "manage cloud", picker: "manageCloudPicker",
              open: function(root) { part(root, "mapExtRibbonBar").showManageCloudPicker() }, calls: [] },
            { tag: "scope", picker: "scopeBarPicker", list: ["Inbox", "Garden", "Office"], listName: "scopePickerList",
              open: function(root) { part(root, "mapExtScopeBar").showScopePicker() }, calls: ["scopePickerList"],
              marks: [] },
            { tag: "sort projects keeps its marks", picker: "sortProjectsPicker",
              selection: ["sortProjectsPickerSelection", 3],
              open: function(root) { part(root, "menu_content_").showSortProjectsPicker() },
              calls: ["sortProjectsPickerSelection"], marks: [3, 5] },
            { tag: "sort contexts", picker: "sortContextsPicker", selection: ["sortContextsPickerSelection", 0],
              open: function(root) { part(root, "menu_content_").showSortContextsPicker() },
              calls: ["sortContextsPickerSelection"], marks: [0, 3] },
            { tag: "focus actions", picker: "focusActionPicker", list: ["Add Project", "Add Context"],
              listName: "focusActionPickerList",
              open: function(root) { part(root, "menu_content_").showFocusActionPicker() },
              calls: ["focusActionPickerList"], lineCount: 2, marks: [] },
            { tag: "project actions", picker: "projectsActionPicker",
              list: ["Add Project", "Add Subproject", "Add Project from Template...", "Add Context",
                     "Save as Template...", "Delete Project"], listName: "projectsActionPickerList",
              open: function(root) { part(root, "menu_content_").showProjectsActionPicker() },
              calls: ["projectsActionPickerList"], lineCount: 6, marks: [] },
            { tag: "context actions", picker: "contextsActionPicker", list: ["Add Project", "Add Subcontext", "x"],
              listName: "contextsActionPickerList",
              open: function(root) { part(root, "menu_content_").showContextsActionPicker() },
              calls: ["contextsActionPickerList"], lineCount: 3, marks: [] },
            { tag: "view style", picker: "actionBarViewStylePicker", list: viewStyles,
              listName: "actionBarViewStylesForSelection", open: function(root) {
                  part(root, "mapExtTopBar").viewStyleSelectionRequested()
              }, calls: ["actionBarViewStylesForSelection"], marks: [] },
            { tag: "group style", picker: "actionBarGroupStylePicker",
              list: [{ label: "Ungrouped", action: "GROUPING_UNGROUPED" },
                     { label: "By Project", action: "GROUPING_BY_PROJECT" }],
              listName: "actionBarGroupingStylesForSelection", open: function(root) {
                  part(root, "mapExtTopBar").groupStyleSelectionRequested()
              }, calls: ["actionBarGroupingStylesForSelection"], marks: [] },
            { tag: "column style", picker: "actionBarColumnStylePicker",
              list: [{ label: "1 Column, 100%", action: "COL1_100" }, { label: "2 Columns, 80%", action: "COL2_80" }],
              listName: "actionBarColumnStylesForSelection", open: function(root) {
                  part(root, "mapExtTopBar").columnStyleSelectionRequested()
              }, calls: ["actionBarColumnStylesForSelection"], marks: [] },
            { tag: "view filter marks the sort", picker: "actionBarViewFilterPicker",
              list: sortRows.map(function(label) { return { label: label, action: "SORT_" + label } }),
              listName: "actionBarViewFilterForSelection", selection: ["sortTasksPickerSelection", 4],
              open: function(root) { part(root, "mapExtTopBar").viewFilterSelectionRequested() },
              calls: ["actionBarViewFilterForSelection", "sortTasksPickerSelection"], marks: [4] }
        ]
    }

    function test_openers(data) {
        var root = createContainer("windows", 1)
        placeButtons(root)
        var picker = part(root, data.picker)
        if (data.rows !== undefined)
            compare(picker.model, data.rows)
        if (data.listName)
            QtHandler.setPickerList(data.listName, data.list)
        if (data.selection)
            QtHandler.setPickerSelection(data.selection[0], data.selection[1])
        // Marks of an earlier opening.
        if (picker.model === undefined || picker.model.length === undefined)
            picker.model = ["a", "b", "c", "d", "e", "f"]
        picker.setSelectedForIndex(Math.min(5, picker.model.length - 1))
        var before = marks(picker)
        verify(before.length === 1)
        data.open(root)
        compare(recorded(), data.calls)
        verify(picker.visible)
        verify(part(root, "pickerBackgroundOverlay").visible)
        if (data.list)
            compare(picker.model, data.list)
        if (data.lineCount)
            compare(picker.lineCount, data.lineCount)
        // Openers that mark nothing keep the earlier marks; a new list has
        // none.
        compare(marks(picker), data.marks !== undefined ? data.marks : before)
    }

    // The task style picker points where the ribbon says, shifted by the
    // sliding library; the cloud picker is placed under its button at each
    // opening, wherever the ribbon is then.
    function test_openersPlacePickers() {
        var root = createContainer("windows", 1.5)
        var buttons = placeButtons(root)
        var library = part(root, "menu_content_")
        library.slideInAdjustX = 30
        buttons.ribbon.showTaskStylePicker(77)
        compare(part(root, "ribbonTaskStylePicker").pointToX, 107)
        var cloud = part(root, "manageCloudPicker")
        cloud.direction = 1
        buttons.ribbon.showManageCloudPicker()
        var bottom = buttons.ribbon.y + buttons.ribbon.height
        compare([cloud.pointToX, cloud.pointToY, cloud.direction, cloud.y], [30 + 400 + 20, bottom, 0, bottom])
        root.hideAllPicker()
        buttons.ribbon.ribbonManageCloudInset = 200
        buttons.ribbon.showManageCloudPicker()
        compare(cloud.pointToX, 30 + 200 + 20)
    }

    // The authorise panel points at its ribbon button, without the last
    // message, at the library's level as the controller tells it.
    function test_authorizeOpener() {
        var root = createContainer("windows", 1)
        var ribbon = part(root, "mapExtRibbonBar")
        var panel = part(root, "authorizePicker")
        ribbon.ribbonAuthorizeInset = 300
        ribbon.ribbonAuthorizeWidth = 40
        panel.message = "Password does not match"
        panel.authenticationLevel = 3
        panel.direction = 1
        ribbon.showAuthorizePicker()
        var bottom = ribbon.y + ribbon.height
        // On "windows" the panel then centres itself in the container.
        compare([panel.pointToX, panel.pointToY, panel.direction, panel.message, panel.authenticationLevel,
                 panel.visible], [320, bottom, 0, "", 0, true])
        compare(recorded(), ["libraryAuthenticationLevel"])
    }

    // ------------------------------------------------------------- choices

    // Each picker and a row: the report the controller gets. The picker is
    // hidden before the report and its marks are gone after it.
    function test_choices_data() {
        return [
            { tag: "task style", picker: "ribbonTaskStylePicker", rows: ["Single Line", "Compact", "Expanded"],
              row: 2, report: "taskStylePickerSelectionChanged(2)" },
            { tag: "sort", picker: "ribbonSortPicker", row: 4, report: "sortTasksPickerSelectionChanged(4)" },
            { tag: "task filter", picker: "ribbonTaskFilterPicker", row: 0,
              report: "taskFilterPickerSelectionChanged(0)" },
            { tag: "automate", picker: "ribbonAutomatePicker", row: 1, report: "automatePickerSelectionChanged(1)" },
            { tag: "import", picker: "ribbonImportPicker", row: 2,
              report: "importPickerSelectionChanged(IMPORT_CSV)" },
            { tag: "scope", picker: "scopeBarPicker", rows: ["Inbox", "Garden"], row: 1,
              report: "scopePickerSelectionChanged(1)" },
            { tag: "task automate", picker: "detailsTaskAutomatePicker",
              rows: [{ label: "Add Subtask", action: "ADD_SUBTASK" }, { label: "Delete", action: "TASK_DELETE" }],
              row: 1, report: "taskAutomateActionListSelectionChanged(TASK_DELETE)" },
            { tag: "project automate", picker: "detailsProjectAutomatePicker", row: 0,
              report: "projectAutomateActionListSelectionChanged(PROJECT_SAVE_AS_TEMPLATE)" },
            { tag: "context automate", picker: "detailsContextAutomatePicker", row: 0,
              report: "contextAutomateActionListSelectionChanged(CONTEXT_DELETE)" },
            { tag: "manage cloud", picker: "manageCloudPicker", row: 1,
              report: "manageCloudPickerSelectionChanged(1)" },
            { tag: "sort projects: manual", picker: "sortProjectsPicker", row: 5,
              report: "sortProjectsPickerSelectionChanged(5)" },
            { tag: "sort contexts", picker: "sortContextsPicker", row: 2,
              report: "sortContextsPickerSelectionChanged(2)" },
            { tag: "focus actions", picker: "focusActionPicker", rows: ["Add Project", "Add Context"], row: 1,
              report: "focusActionPickerSelectionChanged(1)" },
            { tag: "project actions", picker: "projectsActionPicker", rows: ["Add Project", "Add Subproject"],
              row: 0, report: "projectsActionPickerSelectionChanged(0)" },
            { tag: "context actions", picker: "contextsActionPicker", rows: ["Add Project", "Add Subcontext"],
              row: 1, report: "contextsActionPickerSelectionChanged(1)" },
            { tag: "project menu with its uid", picker: "actionBarActionPicker", rows: projectActions, row: 4,
              set: { type: "P", uid: "PROJECT-7" },
              report: "actionBarShowOptionsForSelectionChanged(REMOVE_PROJECT,PROJECT-7)" },
            // A blank separator takes no click: the menu stays open.
            { tag: "project menu separator", picker: "actionBarActionPicker", rows: projectActions, row: 1,
              set: { type: "P", uid: "PROJECT-7" }, report: "" },
            { tag: "view style with no uid", picker: "actionBarViewStylePicker", rows: viewStyles, row: 3,
              report: "actionBarViewStylesForSelectionChanged(VIEW_KANBAN,)" },
            { tag: "group style", picker: "actionBarGroupStylePicker",
              rows: [{ label: "Ungrouped", action: "GROUPING_UNGROUPED" }], row: 0,
              report: "actionBarGroupingStylesForSelectionChanged(GROUPING_UNGROUPED,)" },
            { tag: "column style", picker: "actionBarColumnStylePicker",
              rows: [{ label: "1 Column, 100%", action: "COL1_100" }, { label: "2 Columns, 80%", action: "COL2_80" }],
              row: 1, report: "actionBarColumnStylesForSelectionChanged(COL2_80,)" },
            { tag: "view filter", picker: "actionBarViewFilterPicker",
              rows: [{ label: "Alphabet", action: "SORT_ALPHABETICALLY" }], row: 0,
              report: "actionBarViewFilterForSelectionChanged(SORT_ALPHABETICALLY,)" }
        ]
    }

    function rowPoint(picker, row) {
        var rows = findChild(picker, "pickerForStringListRows_") || findChild(picker, "pickerForActionListRows_")
        var entries = rows.entries(rows.model)
        var top = 0
        for (var r = 0; r < row; ++r)
            top += rows.rowHeight(entries[r])
        return rows.mapToItem(picker, rows.width / 2, top + rows.rowHeight(entries[row]) / 2)
    }

    // Opens the picker as its opener would and clicks the row.
    function choose(root, picker, data) {
        if (data.rows)
            picker.model = data.rows
        for (var name in data.set)
            picker[name] = data.set[name]
        picker.setSelectedForIndex(data.row)
        picker.y = 100
        picker.visible = true
        verify(waitForRendering(picker))
        var hiddenAfterCalls = -1
        var controller = typeof QtHandler !== "undefined" ? QtHandler : null
        var watch = function() {
            if (!picker.visible && controller)
                hiddenAfterCalls = controller.calls().length
        }
        picker.visibleChanged.connect(watch)
        if (controller)
            controller.clear()
        var point = rowPoint(picker, data.row)
        mouseClick(picker, point.x, point.y)
        picker.visibleChanged.disconnect(watch)
        return hiddenAfterCalls
    }

    function test_choices(data) {
        var root = createContainer("windows", 1)
        var picker = part(root, data.picker)
        var hiddenAfterCalls = choose(root, picker, data)
        if (data.report === "") {
            compare([recorded(), picker.visible, marks(picker)], [[], true, [data.row]])
            return
        }
        compare(recorded(), [data.report])
        compare(hiddenAfterCalls, 0, "hidden before the report")
        compare([picker.visible, marks(picker)], [false, []])
    }

    // Without the controller a choice only hides the picker: no report, the
    // marks stay.
    function test_choiceWithoutController() {
        var root = createContainer("windows", 1)
        var picker = part(root, "ribbonSortPicker")
        compare(picker.model, sortRows)
        qmlTestHarness.publishQtHandler(false)
        // Lists bound to the controller empty with it.
        compare(picker.model, 0)
        compare(picker.lineCount, 6)
        picker.model = sortRows
        choose(root, picker, { row: 2 })
        compare([picker.visible, marks(picker)], [false, [2]])
    }

    // Row i of the tab menu selects ribbon tab i + 1; another tab than the
    // selected one closes the pickers.
    function test_fullMenuSelectsTheTab_data() {
        return [{ tag: "first row", row: 0, tab: 1 }, { tag: "last row", row: 4, tab: 5 }]
    }

    function test_fullMenuSelectsTheTab(data) {
        var root = createContainer("windows", 1)
        var picker = part(root, "ribbonFullMenuPicker")
        compare(picker.lineCount, 0)
        var hiddenAfterCalls = choose(root, picker, { rows: ["TASKS", "LIBRARY", "SHARE", "VIEW", "HELP"],
                                                      row: data.row })
        compare(picker.lineCount, 5)
        compare([part(root, "mapExtRibbonBar").selectedTab, picker.visible, marks(picker), recorded()],
                [data.tab, false, [], data.tab === 1 ? [] : ["closeAllPickers"]])
        compare(hiddenAfterCalls, 0)
    }

    // An opener that marks nothing opens without the marks of the last
    // choice.
    function test_reopenedAfterAChoiceHasNoMarks() {
        var root = createContainer("windows", 1)
        var picker = part(root, "ribbonImportPicker")
        choose(root, picker, { row: 0 })
        part(root, "mapExtRibbonBar").showImportPicker()
        compare([picker.visible, marks(picker)], [true, []])
    }

    // The pickers their openers fill hold no row until they are opened; the
    // others hold the rows in view of the lists the controller gave.
    function test_rowsOnlyOnceFilled() {
        var root = createContainer("windows", 1)
        var rowsOf = function(name) {
            var picker = part(root, name)
            var rows = findChild(picker, "pickerForStringListRows_") || findChild(picker, "pickerForActionListRows_")
            rows.forceLayout()
            return [rows.count, rows.itemAtIndex(0) !== null]
        }
        ;["ribbonFullMenuPicker", "ribbonTaskStylePicker", "scopeBarPicker", "detailsTaskAutomatePicker",
          "actionBarActionPicker", "actionBarViewStylePicker", "actionBarGroupStylePicker",
          "actionBarColumnStylePicker", "actionBarViewFilterPicker", "actionBarViewScalePicker",
          "focusActionPicker", "projectsActionPicker", "contextsActionPicker", "dashboardPanelActionPicker",
          "swimlaneActionPicker"].forEach(function(name) {
            compare(rowsOf(name), [0, false], name)
        })
        compare(rowsOf("ribbonSortPicker"), [6, true])
        compare(rowsOf("ribbonImportPicker"), [3, true])
        QtHandler.setPickerList("scopePickerList", ["Inbox", "Garden"])
        part(root, "mapExtScopeBar").showScopePicker()
        compare(rowsOf("scopeBarPicker"), [2, true])
    }

    // ------------------------------------------------------- options menu

    // The ribbon's options menu: the first type that holds, always for the
    // top bar's uid, centred over the area right of the library under the
    // ribbon's tab row.
    function test_optionsMenuFromTheRibbon_data() {
        return [
            { tag: "project", flags: [true, true, true, true], type: "P" },
            { tag: "context", flags: [false, true, true, true], type: "C" },
            { tag: "dashboard", flags: [false, false, true, true], type: "D" },
            { tag: "title menu", flags: [false, false, false, true], type: "P" },
            { tag: "none", flags: [false, false, false, false], type: "" }
        ]
    }

    function test_optionsMenuFromTheRibbon(data) {
        var root = createContainer("windows", 1, 1000, 800)
        root.projectDockVisible = false
        root.statusBarTopInset = 6
        var topBar = part(root, "mapExtTopBar")
        var ribbon = part(root, "mapExtRibbonBar")
        var picker = part(root, "actionBarActionPicker")
        topBar.projectUID = "CONTEXT-3"
        topBar.projectActionEnabled = data.flags[0]
        topBar.contextActionEnabled = data.flags[1]
        topBar.dashboardActionEnabled = data.flags[2]
        ribbon.titleOptionsMenuEnabled = data.flags[3]
        QtHandler.setPickerList("actionBarShowOptionsForSelection", projectActions)
        ribbon.showOptionsMenu()
        if (data.type === "") {
            compare([recorded(), picker.visible], [[], false])
            return
        }
        compare(recorded(), ["actionBarShowOptionsForSelection(" + data.type + ",CONTEXT-3)"])
        compare([picker.type, picker.uid, picker.visible, picker.model], [data.type, "CONTEXT-3", true, projectActions])
        compare([picker.pointToX, picker.pointToY, picker.x, picker.y],
                [500, 6 + ribbon.implicitHeightTabBar, 500 - 150, 6 + ribbon.implicitHeightTabBar])
    }

    // With the library docked the point moves right by half its width.
    function test_compactMenuBesideTheLibrary() {
        var root = createContainer("windows", 1, 1000, 800)
        var dock = part(root, "projectDock_")
        root.projectDockVisible = true
        dock.width = 301
        root.showActionBarPickerForUID("P", "PROJECT-1", true)
        var picker = part(root, "actionBarActionPicker")
        compare([picker.pointToX, picker.x], [650, 500])
    }

    // The top bar's buttons open the menu under its title with their own
    // type, never in the compact place.
    function test_topBarMenus_data() {
        return [{ tag: "project settings", signal: "projectSettingsClicked", type: "P" },
                { tag: "context settings", signal: "contextSettingsClicked", type: "C" },
                { tag: "dashboard settings", signal: "dashboardSettingsClicked", type: "D" },
                { tag: "options", signal: "optionsMenuClicked", type: "P" }]
    }

    function test_topBarMenus(data) {
        var root = createContainer("windows", 1.5, 1200, 800)
        var topBar = part(root, "mapExtTopBar")
        var picker = part(root, "actionBarActionPicker")
        topBar.projectUID = "PROJECT-9"
        topBar.dropMenuInsetX = 601
        topBar.dropMenuInsetY = 30
        topBar[data.signal]()
        var point = topBar.mapToItem(root, 601, 30)
        compare(recorded(), ["actionBarShowOptionsForSelection(" + data.type + ",PROJECT-9)"])
        compare([picker.pointToX, picker.pointToY, picker.y, picker.type, picker.uid],
                [point.x, point.y, point.y, data.type, "PROJECT-9"])
        compare(picker.x, point.x - Math.floor(picker.width / 2))
    }

    // The titles of the list menu by type, compared strictly.
    function test_actionMenuTitles() {
        var root = createContainer("windows", 1)
        var picker = part(root, "actionBarActionPicker")
        var titles = [["P", "Project Actions"], ["C", "Context Actions"], ["D", "Dashboard Actions"],
                      ["p", "Actions"], ["", "Actions"]]
        compare(titles.map(function(t) { picker.type = t[0]; return picker.title }),
                titles.map(function(t) { return t[1] }))
    }

    // Each of the top bar's menus hangs centred under its button; a picker
    // 301 wide pointing at 300 starts at 150 (the half width rounded down).
    function test_topBarViewMenusPlacement_data() {
        return [{ tag: "view style", signal: "viewStyleSelectionRequested", inset: "viewStyleMenuInset",
                  picker: "actionBarViewStylePicker" },
                { tag: "group style", signal: "groupStyleSelectionRequested", inset: "groupStyleMenuInset",
                  picker: "actionBarGroupStylePicker" },
                { tag: "column style", signal: "columnStyleSelectionRequested", inset: "columnStyleMenuInset",
                  picker: "actionBarColumnStylePicker" },
                { tag: "view filter", signal: "viewFilterSelectionRequested", inset: "viewFilterMenuInset",
                  picker: "actionBarViewFilterPicker" }]
    }

    function test_topBarViewMenusPlacement(data) {
        var root = createContainer("windows", 1, 1200, 800)
        var topBar = part(root, "mapExtTopBar")
        var picker = part(root, data.picker)
        picker.width = 301
        topBar[data.inset + "X"] = 300 - topBar.mapToItem(root, 0, 0).x
        topBar[data.inset + "Y"] = 20
        topBar[data.signal]()
        var bottom = topBar.mapToItem(root, 0, 20).y
        compare([picker.pointToX, picker.pointToY, picker.y, picker.x, picker.direction], [300, bottom, bottom, 150, 0])
    }
}
