import QtQuick 2.10
import QtTest 1.2

// The project inspector's parent project, view style, dashboard and task
// defaults rows and its creation footer: what a fill shows, what a click
// asks of the controller, and how the rows answer the controller's reload.
DocumentTestCase {
    id: testCase
    name: "ProjectInspectorRows"
    width: 400
    height: 1000

    property var inspectorComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtProjectSettingsInspector.qml")
    // The values the stand-in controller keeps and fills back after each
    // of the setters that reload the inspector; null: it only records.
    property var stored: null
    property Item shown: null

    readonly property string selectorName: "extInspectorProjectSettingsInPlacePickerSelector"
    readonly property string listReset: "resetProjectModelForSelector(" + selectorName + ",,false,true)"
    readonly property var ends: ["endEdit(true)", "closeAllPickers"]

    ListModel {
        id: projects
        ListElement { uid: ""; subject: "Top Level"; level: 0 }
        ListElement { uid: "P0"; subject: "Alpha"; level: 0 }
        ListElement { uid: "P2"; subject: "Beta"; level: 1 }
        ListElement { uid: "P1"; subject: "Garden"; level: 0 }
    }

    // As the controller answers: the view-style and defaults setters store
    // and reload at once.
    Connections {
        target: QtHandler
        function onRecorded(name, args) {
            var fields = { setDefaultViewStyleEnabledForProject: "projectDefaultViewStyleBehaviour",
                           setDefaultViewStyleForProject: "projectDefaultViewStyle",
                           setDefaultsBehaviourForProject: "projectDefaultsBehaviour",
                           setDefaultsTaskPriorityForProject: "defaults_taskPriority",
                           setDefaultsTaskAIDTypeForProject: "defaults_taskAIDType" }
            if (testCase.stored === null || !(name in fields))
                return
            testCase.stored[fields[name]] = args[1]
            testCase.fill(testCase.shown, testCase.stored)
        }
    }

    function cleanup() {
        stored = null
        shown = null
    }

    // Tall enough to show every row without scrolling.
    function createInspector(properties) {
        compare(inspectorComponent.status, Component.Ready, inspectorComponent.errorString())
        var values = { width: 380, height: 1400 }
        for (var name in properties)
            values[name] = properties[name]
        return createRendered(inspectorComponent, values)
    }

    // The controller's fill, in its order.
    function fill(inspector, values) {
        inspector.itemIsLoading = true
        for (var name in values)
            inspector[name] = values[name]
        inspector.initUIFromValues()
        inspector.itemIsLoading = false
    }

    // Project P1 filled with values, the column laid out anew and the call
    // records cleared; with a controller that stores them when asked to.
    function inspect(values, properties, storing) {
        var inspector = createInspector(properties)
        var all = { projectUID: "P1", projectTitle: "Garden" }
        for (var name in values)
            all[name] = values[name]
        fill(inspector, all)
        if (storing) {
            stored = all
            shown = inspector
        }
        verify(waitForRendering(inspector))
        QtHandler.clear()
        return inspector
    }

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    function clickSegment(inspector, picker, segment) {
        mouseClick(part(part(inspector, picker), "segment" + segment))
    }

    function visibleNames(inspector, names) {
        return names.filter(function(name) { return part(inspector, name).visible })
    }

    // ------------------------------------------------ parent project

    function test_theParentLabelNamesTheParent_data() {
        return [
            { tag: "top level", values: { projectParentUID: "", projectParentTitle: "Alpha" }, text: "Top Level Project" },
            { tag: "part of another", values: { projectParentUID: "P0", projectParentTitle: "Alpha <b>" },
              text: "Part of Alpha <b>" }
        ]
    }

    function test_theParentLabelNamesTheParent(data) {
        var inspector = inspect(data.values)
        var label = part(inspector, "extInspectorProjectParentLabel")
        compare([label.text, label.textFormat], [data.text, Text.PlainText])
        compareColor(label.color, inspector.activatedTextColor)
        compare(part(inspector, "extInspectorProject").height, inspector.labelLineHeight)
        compare(recorded(), [])
    }

    // The white icons go with the dark style; the view-style and value rows
    // have none.
    function test_theRowIconsFollowTheStyle_data() {
        var rows = []
        ;[[1, false], [1, true], [2, false]].forEach(function(c) {
            rows.push({ tag: (c[1] ? "dark" : "light") + " at " + c[0], scale: c[0], dark: c[1] })
        })
        return rows
    }

    function test_theRowIconsFollowTheStyle(data) {
        var inspector = inspect({ projectDefaultViewStyleBehaviour: 1, projectDefaultsBehaviour: 2 },
                                { pixelScaleFactor: data.scale, inspectorDarkUIStyle: data.dark })
        var icons = { extInspectorProjectParentIcon: "project", extInspectorDefaultViewStyleIcon: "projectViewStyle",
                      extInspectorDashboardIcon: "projectDashboard", extInspectorDefaultsIcon: "projectTemplate" }
        for (var name in icons) {
            var icon = part(inspector, name)
            compare(String(icon.source), "qrc:/Elements/png/" + icons[name] + (data.dark ? "White" : "")
                                         + (data.scale > 1 ? "@2x" : "") + ".png", name)
            compare([icon.width, icon.height, icon.status], [24 * data.scale, 24 * data.scale, Image.Ready], name)
        }
        ;["extInspectorViewStyleIcon", "extInspectorDefaultsPriorityIcon", "extInspectorDefaultsAIDIcon"].forEach(
            function(name) { compare(part(inspector, name).visible, false, name) })
    }

    // Each step is a click on the button or the label line, a reload
    // (another project) or a change to a folder, which keeps the list.
    function test_theParentListOpensAndCloses_data() {
        var open = ["endEdit(true)", listReset]
        return [
            { tag: "button", steps: ["button"], open: true, calls: open },
            { tag: "button twice", steps: ["button", "button"], open: false, calls: open.concat(["endEdit(true)"]) },
            { tag: "label line", steps: ["label"], open: true, calls: open },
            { tag: "label line closes", steps: ["button", "label"], open: false, calls: open.concat(["endEdit(true)"]) },
            { tag: "reload while open", steps: ["button", "reload"], open: true, calls: open },
            { tag: "folder while open", steps: ["button", "folder"], open: true, calls: open },
            { tag: "pop-up mode", steps: ["popup", "button"], open: false, calls: ["endEdit(true)"] }
        ]
    }

    function test_theParentListOpensAndCloses(data) {
        var inspector = inspect({})
        qmlTestHarness.traceDocuments(true)
        data.steps.forEach(function(step) {
            if (step === "button")
                mouseClick(part(inspector, "extInspectorProjectPicker"))
            else if (step === "label")
                mouseClick(part(inspector, "extInspectorProjectParentLabelFrame"), 60, 10)
            else if (step === "reload")
                fill(inspector, { projectUID: "P3", projectTitle: "Shed", projectParentUID: "P0" })
            else if (step === "folder")
                fill(inspector, { projectUID: "P1", projectCategory: 1 })
            else if (step === "popup")
                inspector.useInPlacePickers = false
        })
        var row = part(inspector, "extInspectorProject")
        compare(row.inPlacePickerVisible, data.open)
        compare(row.height, inspector.labelLineHeight + (data.open ? 220 : 0))
        compare(part(inspector, "extInspectorProjectInPlacePicker").visible, data.open)
        compare(part(inspector, "extInspectorProjectMarker").visible, data.open)
        compare(recorded(), data.calls)
        var toggles = qmlTestHarness.traceLines().filter(function(line) { return line === "TOGGLE Project TUMBLER" })
        compare(toggles.length, data.calls.filter(function(call) { return call === "endEdit(true)" }).length
                                - (data.steps[0] === "popup" ? 1 : 0))
    }

    function test_theParentListIsBoundToTheProject() {
        var inspector = inspect({ projectParentUID: "P0" })
        var selector = part(inspector, selectorName)
        compare([selector.projectUID, selector.itemUID], ["P0", "P1"])
        compare([selector.processTaskAssignmentOnTrigger, selector.processProjectAssignmentOnTrigger], [false, true])
        compare(selector.labelFontSize, inspector.labelFontSize)
    }

    // A choice moves the project, reloads the inspector and rebuilds the
    // whole list, which stays open; the current parent and the project
    // itself change nothing.
    function test_aChoiceInTheParentList_data() {
        var after = ends.concat(["reloadValuesForProjectSettingsInspector"])
        return [
            { tag: "another project", parent: "P0", filter: "", uid: "P2",
              calls: ["moveAIProjectToAIProject(P2,P1)"].concat(after, [listReset]) },
            { tag: "Top Level", parent: "P0", filter: "", uid: "",
              calls: ["moveAIProjectToAIProject(,P1)"].concat(after, [listReset]) },
            { tag: "while filtered", parent: "P0", filter: "Be", uid: "P2",
              calls: ["moveAIProjectToAIProject(P2,P1)"].concat(after, [listReset, listReset]) },
            { tag: "the current parent", parent: "P0", filter: "", uid: "P0", calls: [] },
            { tag: "the project itself", parent: "P0", filter: "", uid: "P1", calls: [] },
            { tag: "Top Level for a top-level project", parent: "", filter: "", uid: "", calls: [] }
        ]
    }

    function test_aChoiceInTheParentList(data) {
        var inspector = inspect({ projectParentUID: data.parent, projectParentTitle: "Alpha" })
        mouseClick(part(inspector, "extInspectorProjectPicker"))
        var selector = part(inspector, selectorName)
        selector.projectModel = projects
        selector.text = data.filter
        verify(waitForRendering(selector))
        QtHandler.clear()
        var list = part(selector, "pickerProjectInlineList")
        var index = [0, 1, 2, 3].filter(function(i) { return projects.get(i).uid === data.uid })[0]
        var entry = list.itemAtIndex(index)
        mouseClick(entry, entry.width / 2, entry.height / 2)
        compare(recorded(), data.calls)
        compare(selector.text, data.calls.length ? "" : data.filter)
        compare(part(inspector, "extInspectorProject").inPlacePickerVisible, true)
    }

    // ------------------------------------- view style and dashboard

    function test_aViewStyleOrDashboardChoiceIsStored_data() {
        return [
            { tag: "Project", picker: "extInspectorDefaultViewStylePicker", segment: 1, loading: false,
              calls: ends.concat(["setDefaultViewStyleEnabledForProject(P1,1)"]), shown: 1 },
            { tag: "System again", picker: "extInspectorDefaultViewStylePicker", segment: 0, loading: false,
              calls: ends.concat(["setDefaultViewStyleEnabledForProject(P1,0)"]), shown: 0 },
            { tag: "Kanban", picker: "extInspectorViewStylePicker", segment: 4, loading: false,
              calls: ends.concat(["setDefaultViewStyleForProject(P1,4)"]), shown: 4 },
            { tag: "Show", picker: "extInspectorDashboardPicker", segment: 1, loading: false,
              calls: ends.concat(["setProjectDashboard(P1,true)"]), shown: 1 },
            { tag: "Hide", picker: "extInspectorDashboardPicker", segment: 0, loading: false,
              calls: ends.concat(["setProjectDashboard(P1,false)"]), shown: 0 },
            { tag: "Show while loading", picker: "extInspectorDashboardPicker", segment: 1, loading: true,
              calls: ends, shown: 0 },
            { tag: "Eisenhower while loading", picker: "extInspectorViewStylePicker", segment: 5, loading: true,
              calls: ends, shown: 2 }
        ]
    }

    function test_aViewStyleOrDashboardChoiceIsStored(data) {
        var inspector = inspect({ projectDefaultViewStyleBehaviour: 1, projectDefaultViewStyle: 2 })
        inspector.itemIsLoading = data.loading
        clickSegment(inspector, data.picker, data.segment)
        compare(recorded(), data.calls)
        compare(part(inspector, data.picker).segmentSelected, data.shown)
    }

    function test_theFillShowsTheViewStyleAndDashboard_data() {
        return [
            { tag: "System, not on the dashboard", values: { projectDefaultViewStyleBehaviour: 0,
              projectDefaultViewStyle: 3, displayProjectOnDashboard: false }, behaviour: 0, style: 3, dashboard: 0 },
            { tag: "Project, WBS, on the dashboard", values: { projectDefaultViewStyleBehaviour: 1,
              projectDefaultViewStyle: 3, displayProjectOnDashboard: true }, behaviour: 1, style: 3, dashboard: 1 }
        ]
    }

    function test_theFillShowsTheViewStyleAndDashboard(data) {
        var inspector = inspect(data.values)
        var labels = ["extInspectorDefaultViewStyleLabel", "extInspectorViewStyleLabel", "extInspectorDashboardLabel"]
        compare(labels.map(function(name) { return part(inspector, name).text }),
                ["Default View", "View Style", "Dashboard"])
        labels.forEach(function(name) { compareColor(part(inspector, name).color, inspector.activatedTextColor, name) })
        var defaultView = part(inspector, "extInspectorDefaultViewStylePicker")
        var style = part(inspector, "extInspectorViewStylePicker")
        var dashboard = part(inspector, "extInspectorDashboardPicker")
        compare([defaultView.segmentSelected, style.segmentSelected, dashboard.segmentSelected],
                [data.behaviour, data.style, data.dashboard])
        compare([defaultView.segment0Title, defaultView.segment1Title], ["System", "Project"])
        compare([0, 1, 2, 3, 4, 5].map(function(i) { return style["segment" + i + "Title"] }),
                ["Remember", "Task List", "Mind Map", "WBS", "Kanban", "Eisenhower"])
        compare([dashboard.segment0Title, dashboard.segment1Title], ["Hide", "Show"])
        var own = data.behaviour === 1
        compare(visibleNames(inspector, ["extInspectorViewStyle", "extInspectorViewStyleTopLine",
                                         "extInspectorViewStyleBottomLine"]).length, own ? 3 : 0)
        var row = part(inspector, "extInspectorDefaultViewStyle")
        var styleRow = part(inspector, "extInspectorViewStyle")
        compare(styleRow.height, 2 * inspector.labelLineHeight)
        compare(style.height, 2 * inspector.labelLineHeight)
        compare(style.width, 200)
        // Without a style of its own the Default View row sits on the
        // Dashboard row.
        compare(part(inspector, "extInspectorDashboard").y - (row.y + row.height),
                own ? styleRow.height + 2 : 0)
    }

    // "Project" brings up the style row on the stored style, "System"
    // takes it away and keeps the style.
    function test_theStyleRowFollowsTheStoredBehaviour() {
        var inspector = inspect({ projectDefaultViewStyleBehaviour: 0, projectDefaultViewStyle: 0 }, {}, true)
        var row = part(inspector, "extInspectorViewStyle")
        var style = part(inspector, "extInspectorViewStylePicker")
        compare(row.visible, false)
        clickSegment(inspector, "extInspectorDefaultViewStylePicker", 1)
        compare([row.visible, style.segmentSelected], [true, 0])
        verify(waitForRendering(inspector))
        clickSegment(inspector, "extInspectorViewStylePicker", 4)
        clickSegment(inspector, "extInspectorDefaultViewStylePicker", 0)
        compare([row.visible, stored.projectDefaultViewStyle], [false, 4])
        clickSegment(inspector, "extInspectorDefaultViewStylePicker", 1)
        compare([row.visible, style.segmentSelected], [true, 4])
    }

    // Clicks beside the pickers reach no controller and raise no warning.
    function test_rowBackgroundsTakeClicksWithoutEffect_data() {
        return ["extInspectorDefaultViewStyle", "extInspectorViewStyle", "extInspectorDashboard", "extInspectorDefaults",
                "extInspectorDefaultsPriority", "extInspectorDefaultsAID"].map(function(name) {
            return { tag: name, row: name }
        })
    }

    function test_rowBackgroundsTakeClicksWithoutEffect(data) {
        var inspector = inspect({ projectDefaultViewStyleBehaviour: 1, projectDefaultsBehaviour: 2 })
        var row = part(inspector, data.row)
        mouseClick(row, 20, row.height - 5)
        compare(recorded().filter(function(call) { return call.indexOf("set") === 0 }), [])
        compare(part(inspector, "extInspectorProject").inPlacePickerVisible, false)
    }

    // ------------------------------------------------- task defaults

    function test_theDefaultsRowsFollowTheBehaviour_data() {
        var rows = []
        ;[1, 2].forEach(function(scale) {
            ;[[0, false], [1, false], [2, true]].forEach(function(c) {
                rows.push({ tag: ["None", "Inherit", "Values"][c[0]] + " at " + scale, scale: scale,
                            behaviour: c[0], values: c[1] })
            })
        })
        return rows
    }

    function test_theDefaultsRowsFollowTheBehaviour(data) {
        var inspector = inspect({ projectDefaultsBehaviour: data.behaviour, defaults_taskPriority: 3,
                                  defaults_taskAIDType: 1 }, { pixelScaleFactor: data.scale })
        var valueRows = ["extInspectorDefaultsPriorityLine", "extInspectorDefaultsPriority", "extInspectorDefaultsAIDLine",
                         "extInspectorDefaultsAID", "extInspectorDefaultsContextLine"]
        compare(visibleNames(inspector, valueRows), data.values ? valueRows : [])
        var behaviour = part(inspector, "extInspectorDefaultsPicker")
        var priority = part(inspector, "extInspectorDefaultsPriorityPicker")
        var type = part(inspector, "extInspectorDefaultsAIDPicker")
        compare([behaviour.segmentSelected, priority.segmentSelected, type.segmentSelected], [data.behaviour, 3, 1])
        compare([behaviour.segment0Title, behaviour.segment1Title, behaviour.segment2Title], ["None", "Inherit", "Values"])
        compare([priority.segment0Title, priority.segment1Title, priority.segment2Title, priority.segment3Title],
                ["Low", "Normal", "Medium", "High"])
        compare([type.segment0Title, type.segment1Title, type.segment2Title], ["Action", "Information", "Decision"])
        compare(["extInspectorDefaultsLabel", "extInspectorDefaultsPriorityLabel", "extInspectorDefaultsAIDLabel"].map(
                    function(name) { return part(inspector, name).text }), ["Defaults", "Priority", "AID"])
        // The value pickers keep their small print; the behaviour's scales.
        compare([priority.layoutFontBaseSize, type.layoutFontBaseSize, behaviour.layoutFontBaseSize],
                [9, 9, 9 * data.scale])
        ;[behaviour, priority, type].forEach(function(picker) {
            compare([picker.width, picker.height], [200 * data.scale, inspector.labelLineHeight])
        })
    }

    function test_aDefaultsChoiceIsStored_data() {
        return [
            { tag: "Values", picker: "extInspectorDefaultsPicker", segment: 2, loading: false,
              calls: ends.concat(["setDefaultsBehaviourForProject(P1,2)"]), shown: 2 },
            { tag: "High", picker: "extInspectorDefaultsPriorityPicker", segment: 3, loading: false,
              calls: ends.concat(["setDefaultsTaskPriorityForProject(P1,3)"]), shown: 3 },
            { tag: "Decision", picker: "extInspectorDefaultsAIDPicker", segment: 2, loading: false,
              calls: ends.concat(["setDefaultsTaskAIDTypeForProject(P1,2)"]), shown: 2 },
            { tag: "the selected type again", picker: "extInspectorDefaultsAIDPicker", segment: 1, loading: false,
              calls: ends.concat(["setDefaultsTaskAIDTypeForProject(P1,1)"]), shown: 1 },
            { tag: "None while loading", picker: "extInspectorDefaultsPicker", segment: 0, loading: true,
              calls: ends, shown: 2 },
            { tag: "Low while loading", picker: "extInspectorDefaultsPriorityPicker", segment: 0, loading: true,
              calls: ends, shown: 1 }
        ]
    }

    function test_aDefaultsChoiceIsStored(data) {
        var inspector = inspect({ projectDefaultsBehaviour: 2, defaults_taskPriority: 1, defaults_taskAIDType: 1 })
        inspector.itemIsLoading = data.loading
        clickSegment(inspector, data.picker, data.segment)
        compare(recorded(), data.calls)
        compare(part(inspector, data.picker).segmentSelected, data.shown)
        compare(part(inspector, "extInspectorDefaultsPriority").visible, true)
    }

    // The value rows come and go with the setter's reload, before the
    // click's handler is done; the stored values come back with Values.
    function test_leavingValuesAndComingBackShowsTheStoredValues() {
        var inspector = inspect({ projectDefaultsBehaviour: 0 }, {}, true)
        var priorityRow = part(inspector, "extInspectorDefaultsPriority")
        var shownInHandler = []
        var behaviour = part(inspector, "extInspectorDefaultsPicker")
        behaviour.triggered.connect(function() { shownInHandler.push(priorityRow.visible) })
        compare(priorityRow.visible, false)
        clickSegment(inspector, "extInspectorDefaultsPicker", 2)
        compare(priorityRow.visible, true)
        verify(waitForRendering(inspector))
        clickSegment(inspector, "extInspectorDefaultsPriorityPicker", 3)
        clickSegment(inspector, "extInspectorDefaultsAIDPicker", 2)
        clickSegment(inspector, "extInspectorDefaultsPicker", 1)
        compare(visibleNames(inspector, ["extInspectorDefaultsPriority", "extInspectorDefaultsAID"]), [])
        clickSegment(inspector, "extInspectorDefaultsPicker", 2)
        compare([part(inspector, "extInspectorDefaultsPriorityPicker").segmentSelected,
                 part(inspector, "extInspectorDefaultsAIDPicker").segmentSelected], [3, 2])
        compare(shownInHandler, [true, false, true])
        compare(recorded().filter(function(call) { return call.indexOf("set") === 0 }),
                ["setDefaultsBehaviourForProject(P1,2)", "setDefaultsTaskPriorityForProject(P1,3)",
                 "setDefaultsTaskAIDTypeForProject(P1,2)", "setDefaultsBehaviourForProject(P1,1)",
                 "setDefaultsBehaviourForProject(P1,2)"])
    }

    // The view-style group closes with a line, a spacer and a line above
    // the defaults; the parent row opens with a spacer while the timeline
    // and participants show.
    function test_theSectionLinesAroundTheRows_data() {
        return [
            { tag: "project with spacers", category: 0, spacers: true,
              shown: ["extInspectorProjectSectionSpacer", "extInspectorProjectSectionLine",
                      "extInspectorViewStyleSectionLine", "extInspectorDashboardSectionTopLine",
                      "extInspectorDashboardSectionSpacer", "extInspectorDashboardSectionLine"] },
            { tag: "folder", category: 1, spacers: true,
              shown: ["extInspectorProjectSectionLine", "extInspectorViewStyleSectionLine",
                      "extInspectorDashboardSectionTopLine", "extInspectorDashboardSectionSpacer",
                      "extInspectorDashboardSectionLine"] },
            { tag: "without spacers", category: 0, spacers: false, shown: [] }
        ]
    }

    function test_theSectionLinesAroundTheRows(data) {
        var inspector = inspect({ projectCategory: data.category }, { enableSectionSpacer: data.spacers })
        compare(visibleNames(inspector, ["extInspectorProjectSectionSpacer", "extInspectorProjectSectionLine",
                                         "extInspectorViewStyleSectionLine", "extInspectorDashboardSectionTopLine",
                                         "extInspectorDashboardSectionSpacer", "extInspectorDashboardSectionLine"]),
                data.shown)
        var dashboard = part(inspector, "extInspectorDashboard")
        compare(part(inspector, "extInspectorDefaults").y - (dashboard.y + dashboard.height),
                data.spacers ? 2 + inspector.sectionSpacerHeight : 0)
    }

    // -------------------------------------------------------- footer

    function test_theFooterShowsOnlyTheCreationDate_data() {
        return [
            { tag: "a date", created: "3/10/25 4:30 PM", dark: false, text: "Created: 3/10/25 4:30 PM", shown: true },
            { tag: "dark", created: "3/10/25 4:30 PM", dark: true, text: "Created: 3/10/25 4:30 PM", shown: true },
            { tag: "none", created: "", dark: false, text: "Created: ", shown: false }
        ]
    }

    function test_theFooterShowsOnlyTheCreationDate(data) {
        var inspector = createInspector({ inspectorDarkUIStyle: data.dark })
        // Bound: no fill needed.
        inspector.projectModifiedDTS = "4/1/25 8:00 AM"
        inspector.projectCreatedDTS = data.created
        var footer = part(inspector, "extInspectorCreated")
        var label = part(inspector, "extInspectorCreatedLabel")
        compare([label.text, label.visible, label.textFormat], [data.text, data.shown, Text.PlainText])
        compareColor(label.color, "#c8c7cc")
        compare(label.font.pixelSize, inspector.labelInfoFontSize)
        compare([label.horizontalAlignment, label.verticalAlignment], [Text.AlignHCenter, Text.AlignVCenter])
        compare(footer.height, inspector.labelLineHeight)
        compare(footer.visible, true)
    }
}
