import QtQuick 2.10
import QtTest 1.2

// The project inspector's participants, default contexts and default
// people as the controller fills them: their lines, margins and heights
// from the chip counts, which rows show, and what their buttons and label
// lines do to their in-place lists and ask of the controller.
DocumentTestCase {
    id: testCase
    name: "ProjectInspectorPeople"
    width: 400
    height: 1000

    property var inspectorComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtProjectSettingsInspector.qml")

    readonly property var participants: ({
        row: "extInspectorRACI", roles: ["O", "B", "P", "T"], title: "Participants",
        counts: ["raci_O_PillCount", "raci_B_PillCount", "raci_P_PillCount", "raci_T_PillCount"],
        texts: ["Owner:", "Board:", "Manager:", "Team:"],
        pills: "extProjectInspectorRACI", selector: "extProjectInspectorRACIInPlacePickerSelector",
        shown: { projectCategory: 0 }, hidden: { projectCategory: 1 }
    })
    readonly property var people: ({
        row: "extInspectorDefaultsRACI", roles: ["R", "A", "C", "I"], title: "People",
        counts: ["defaults_raci_R_PillCount", "defaults_raci_A_PillCount", "defaults_raci_C_PillCount",
                 "defaults_raci_I_PillCount"],
        texts: ["Responsible:", "Accountable:", "Consulted:", "Informed:"],
        pills: "extProjectInspectorDefaultsRACI", selector: "extProjectInspectorDefaultsRACIInPlacePickerSelector",
        shown: { projectDefaultsBehaviour: 2 }, hidden: { projectDefaultsBehaviour: 0 }
    })
    readonly property string contextsSelector: "extProjectInspectorDefaultsContextInPlacePickerSelector"

    function createInspector(scale) {
        compare(inspectorComponent.status, Component.Ready, inspectorComponent.errorString())
        return createRendered(inspectorComponent, { width: 380, height: 980, pixelScaleFactor: scale || 1 })
    }

    // The controller's fill, in its order.
    function fill(inspector, values) {
        inspector.itemIsLoading = true
        for (var name in values)
            inspector[name] = values[name]
        inspector.initUIFromValues()
        inspector.itemIsLoading = false
    }

    // Project P1 with the rows of the section shown, its records cleared.
    function createWithSection(section, scale) {
        var inspector = createInspector(scale)
        var values = { projectUID: "P1", projectTitle: "Garden" }
        for (var name in section.shown)
            values[name] = section.shown[name]
        fill(inspector, values)
        QtHandler.clear()
        return inspector
    }

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.name + "(" + call.args.join(",") + ")"
        })
    }

    function reset(selector, letter) {
        return "resetContextModelForSelector(" + selector + "," + letter + ",,false,false)"
    }

    function centreX(inspector, item) {
        return origin(inspector, item).x + item.width / 2
    }

    // A click on the label line away from its buttons.
    function clickLabelLine(inspector, frameName) {
        var frame = part(inspector, frameName)
        mouseClick(frame, 60, frame.height / 2)
    }

    // ---------------------------------------------------- role sections

    function test_roleCountsLayTheLinesOut_data() {
        var cases = [
            { tag: "participants, none", section: participants, counts: [0, 0, 0, 0] },
            { tag: "participants, three owners", section: participants, counts: [3, 0, 0, 0] },
            { tag: "participants, board and team", section: participants, counts: [0, 2, 0, 1] },
            { tag: "participants, all four", section: participants, counts: [1, 1, 2, 1] },
            { tag: "people, accountable and informed", section: people, counts: [0, 2, 0, 1] },
            { tag: "people, consulted", section: people, counts: [0, 0, 1, 0] },
            { tag: "people, all four", section: people, counts: [1, 2, 3, 4] }
        ]
        var rows = []
        ;[1, 2].forEach(function(scale) {
            cases.forEach(function(c) {
                rows.push({ tag: c.tag + " at " + scale, section: c.section, counts: c.counts, scale: scale })
            })
        })
        return rows
    }

    function test_roleCountsLayTheLinesOut(data) {
        var s = data.section
        var inspector = createWithSection(s, data.scale)
        var values = {}
        for (var i = 0; i < 4; ++i)
            values[s.counts[i]] = data.counts[i]
        fill(inspector, values)
        waitForRendering(inspector)

        var row = part(inspector, s.row)
        var lines = data.counts.filter(function(count) { return count > 0 }).length
        compare(row.raciLines, lines)
        compare(row.height, inspector.labelLineHeight + (lines > 0 ? (4 + 16 * lines) * data.scale : 0))
        var label = part(inspector, s.row + "Label")
        compare(label.text, s.title)
        compareColor(label.color, lines > 0 ? inspector.activatedTextColor : inspector.deactivatedTextColor)
        compare(shows(inspector, s.row + "PreviewFrame"), lines > 0)
        var top = 0
        for (i = 0; i < 4; ++i) {
            var letter = s.roles[i]
            var line = part(inspector, s.row + "_" + letter + "_PreviewLine")
            compare(line.visible, data.counts[i] > 0, letter)
            if (data.counts[i] === 0)
                continue
            compare(line.anchors.topMargin, top, letter)
            compare(part(line, s.row + "_" + letter + "_PreviewLabel").text, s.texts[i])
            var pills = part(line, s.pills + "_" + letter + "_PillRect")
            compare(origin(line, pills).x, 72 * data.scale)
            compare(pills.height, 15 * data.scale)
            top += 16 * data.scale
        }
        // The lines stack 16 apart from the frame's top, 4 above the label
        // line's bottom.
        var frame = part(inspector, s.row + "PreviewFrame")
        compare(origin(row, frame).y, inspector.labelLineHeight - 4 * data.scale)
    }

    // Each step from the state the one before it left: the list open or
    // closed, its role, the pointer under that role's button, and what
    // the controller was asked. Closing never rebuilds the list.
    function test_roleButtonsAndLabelLineTurnTheList_data() {
        var rows = []
        ;[participants, people].forEach(function(s) {
            var L = s.roles
            var list = function(letter) { return reset(s.selector, letter) }
            rows.push({ tag: s.title, section: s, steps: [
                { event: "button", role: 1, open: true, active: 1, calls: ["endEdit(true)", list(L[1])] },
                { event: "button", role: 1, open: false, active: 1, calls: ["endEdit(true)"] },
                { event: "button", role: 2, open: true, active: 2, calls: ["endEdit(true)", list(L[2])] },
                { event: "button", role: 3, open: true, active: 3, calls: ["endEdit(true)", list(L[3])] },
                { event: "label", open: false, active: 3, calls: [] },
                { event: "label", open: true, active: 0, calls: [list(L[0])] },
                { event: "reload", open: true, active: 0, calls: [list(L[0])], uid: "P2" },
                { event: "hide", open: true, active: 0, calls: [list(L[0])], shown: false },
                { event: "show", open: true, active: 0, calls: [list(L[0])] },
                { event: "button", role: 0, open: false, active: 0, calls: ["endEdit(true)"] }
            ] })
        })
        return rows
    }

    function test_roleButtonsAndLabelLineTurnTheList(data) {
        var s = data.section
        var inspector = createWithSection(s)
        var row = part(inspector, s.row)
        var marker = part(inspector, s.row + "Marker")
        var selector = part(inspector, s.selector)
        data.steps.forEach(function(step, n) {
            var tag = "step " + n + " (" + step.event + ")"
            QtHandler.clear()
            if (step.event === "button")
                mouseClick(part(inspector, s.row + "_" + s.roles[step.role] + "_Picker"))
            else if (step.event === "label")
                clickLabelLine(inspector, s.row + "LabelFrame")
            else if (step.event === "reload")
                fill(inspector, { projectUID: step.uid })
            else
                fill(inspector, step.event === "hide" ? s.hidden : s.shown)
            compare(row.inPlacePickerVisible, step.open, tag)
            compare(row.inPlacePickerActive, step.active, tag)
            compare(recorded(), step.calls, tag)
            compare(row.visible, step.shown !== false, tag)
            if (!row.visible)
                return
            compare(shows(inspector, s.row + "InPlacePicker"), step.open, tag)
            compare(marker.visible, step.open, tag)
            compare(selector.contextType, s.roles[step.active], tag)
            var button = part(inspector, s.row + "_" + s.roles[step.active] + "_Picker")
            compare(centreX(inspector, marker), centreX(inspector, button), tag)
            compare(row.height, inspector.labelLineHeight + (step.open ? 220 : 0), tag)
        })
        compare(selector.projectUID, "P2")
    }

    // ------------------------------------------------- default contexts

    function test_defaultContextsRowHeights_data() {
        return [
            { tag: "no chips", count: 0, open: false, extra: 0 },
            { tag: "two chips", count: 2, open: false, extra: 18 },
            { tag: "two chips, list open", count: 2, open: true, extra: 220 },
            { tag: "no chips at 2", count: 0, open: false, extra: 0, scale: 2 },
            { tag: "two chips at 2", count: 2, open: false, extra: 18, scale: 2 },
            { tag: "list open at 2", count: 0, open: true, extra: 220, scale: 2 }
        ]
    }

    function test_defaultContextsRowHeights(data) {
        var scale = data.scale || 1
        var inspector = createWithSection(people, scale)
        var row = part(inspector, "extInspectorDefaultsContext")
        row.inPlacePickerVisible = data.open
        fill(inspector, { defaultsContextPillCount: data.count })
        compare(row.height, inspector.labelLineHeight + data.extra * scale)
        var label = part(inspector, "extInspectorDefaultsContextLabel")
        compare(label.text, "Context")
        compareColor(label.color, data.count > 0 ? inspector.activatedTextColor : inspector.deactivatedTextColor)
        compare(shows(inspector, "extInspectorDefaultsContextPillRect"), data.count > 0 && !data.open)
        compare(shows(inspector, "extInspectorDefaultsContextInPlacePicker"), data.open)
        var pills = part(inspector, "extInspectorDefaultsContextPillRect")
        if (data.count > 0 && !data.open) {
            compare(origin(row, pills).x, 44 * scale)
            compare(pills.height, 14 * scale)
        }
    }

    // The label line is the button: both open and close the list, each
    // ending the edit; a reload, another project or a pick's reload keeps it
    // open and lists the links anew; the defaults left and taken again
    // hide and bring back the open list.
    function test_defaultContextsListOpensClosesAndFollowsTheProject() {
        var inspector = createWithSection(people)
        var row = part(inspector, "extInspectorDefaultsContext")
        var button = part(inspector, "extInspectorDefaultsContextDefaultPicker")
        var marker = part(inspector, "extInspectorDefaultsContextMarker")
        qmlTestHarness.traceDocuments(true)

        clickLabelLine(inspector, "extInspectorDefaultsContextLabelFrame")
        verify(row.inPlacePickerVisible)
        compare(recorded(), ["endEdit(true)", reset(contextsSelector, "")])
        compare(qmlTestHarness.traceLines().filter(function(line) { return line === "TOGGLE CONTEXT PICKER" }).length, 1)
        verify(marker.visible)
        compare(centreX(inspector, marker), centreX(inspector, button))
        QtHandler.clear()
        mouseClick(button)
        verify(!row.inPlacePickerVisible)
        compare(recorded(), ["endEdit(true)"])
        verify(!marker.visible)
        mouseClick(button)
        verify(row.inPlacePickerVisible)

        QtHandler.clear()
        fill(inspector, { projectUID: "P2", defaultsContextPillCount: 1 })
        verify(row.inPlacePickerVisible)
        compare(recorded(), [reset(contextsSelector, "")])
        compare(part(inspector, contextsSelector).projectUID, "P2")
        compareColor(part(inspector, "extInspectorDefaultsContextLabel").color, inspector.activatedTextColor)

        ;[0, 1].forEach(function(behaviour) {
            fill(inspector, { projectDefaultsBehaviour: behaviour })
            verify(!row.visible, "behaviour " + behaviour)
            verify(row.inPlacePickerVisible)
        })
        fill(inspector, { projectDefaultsBehaviour: 2 })
        verify(row.visible)
        verify(shows(inspector, "extInspectorDefaultsContextInPlacePicker"))
    }

    // ------------------------------------------------ rows and dividers

    function test_whichRowsShow_data() {
        return [
            { tag: "project, no defaults", values: { projectCategory: 0, projectDefaultsBehaviour: 0 },
              participants: true, defaults: false },
            { tag: "folder, inherited defaults", values: { projectCategory: 1, projectDefaultsBehaviour: 1 },
              participants: false, defaults: false },
            { tag: "meeting, default values", values: { projectCategory: 2, projectDefaultsBehaviour: 2 },
              participants: true, defaults: true },
            { tag: "folder, default values", values: { projectCategory: 1, projectDefaultsBehaviour: 2 },
              participants: false, defaults: true }
        ]
    }

    function test_whichRowsShow(data) {
        var inspector = createInspector()
        fill(inspector, data.values)
        var expected = {
            extInspectorRACISeparator: data.participants, extInspectorRACI: data.participants,
            // Projects and meetings also show the timeline above.
            extInspectorRACIDivider: data.participants,
            extInspectorDefaultsContext: data.defaults, extInspectorDefaultsContextDivider: data.defaults,
            extInspectorDefaultsRACI: data.defaults, extInspectorDefaultsRACIDivider: true
        }
        for (var name in expected)
            compare(part(inspector, name).visible, expected[name], name)
        inspector.enableSectionSpacer = false
        verify(!part(inspector, "extInspectorDefaultsRACIDivider").visible)
    }

    // No list opens without in-place lists: a button and the label line
    // only end the edit.
    function test_withoutInPlaceListsAButtonOnlyEndsTheEdit_data() {
        return [
            { tag: "participants button", row: "extInspectorRACI", click: "extInspectorRACI_B_Picker",
              calls: ["endEdit(true)"] },
            { tag: "participants label", row: "extInspectorRACI", label: "extInspectorRACILabelFrame",
              calls: ["endEdit(true)"] },
            { tag: "people label", row: "extInspectorDefaultsRACI", label: "extInspectorDefaultsRACILabelFrame",
              calls: ["endEdit(true)"] },
            { tag: "contexts label", row: "extInspectorDefaultsContext", label: "extInspectorDefaultsContextLabelFrame",
              calls: ["endEdit(true)"] }
        ]
    }

    function test_withoutInPlaceListsAButtonOnlyEndsTheEdit(data) {
        var inspector = createWithSection(people)
        inspector.useInPlacePickers = false
        if (data.click)
            mouseClick(part(inspector, data.click))
        else
            clickLabelLine(inspector, data.label)
        verify(!part(inspector, data.row).inPlacePickerVisible)
        compare(recorded(), data.calls)
    }
}
