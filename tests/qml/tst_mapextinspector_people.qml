import QtQuick 2.10
import QtTest 1.2

// The task inspector's people row: its preview lines by the roles' pill
// counts, a pill click that removes its role, the in-place context picker's
// states with the lists it asks for, and the pop-up mode's signals.
InspectorTestCase {
    id: testCase
    name: "MapExtInspectorPeople"

    readonly property var roles: ["R", "A", "C", "I"]
    readonly property var captions: ["Responsible:", "Accountable:", "Consulted:", "Informed:"]

    function counts(r, a, c, i) {
        return { raci_R_PillCount: r, raci_A_PillCount: a, raci_C_PillCount: c, raci_I_PillCount: i }
    }

    function test_thePreviewShowsALineARole_data() {
        return [
            { tag: "none", scale: 1, counts: counts(0, 0, 0, 0), lines: {}, extra: 0 },
            { tag: "C and I", scale: 1, counts: counts(0, 0, 1, 2), lines: { C: 0, I: 16 }, extra: 36 },
            { tag: "all four", scale: 1, counts: counts(1, 3, 1, 1), lines: { R: 0, A: 16, C: 32, I: 48 }, extra: 68 },
            { tag: "A alone at 2", scale: 2, counts: counts(0, 2, 0, 0), lines: { A: 0 }, extra: 20 },
            { tag: "R and I at 2", scale: 2, counts: counts(4, 0, 0, 1), lines: { R: 0, I: 16 }, extra: 36 }
        ]
    }

    function test_thePreviewShowsALineARole(data) {
        var inspector = createInspector("windows", { pixelScaleFactor: data.scale })
        load(inspector, data.counts)
        var row = part(inspector, "extInspectorRACI")
        var shown = Object.keys(data.lines)
        compare(row.raciLines, shown.length)
        compare(part(inspector, "extInspectorRACIPreviewFrame").visible, shown.length > 0)
        roles.forEach(function(role, index) {
            var line = part(inspector, "extInspectorRACI_" + role + "_PreviewLine")
            compare(line.visible, data.lines[role] !== undefined, role)
            if (!line.visible)
                return
            compare(line.anchors.topMargin, data.lines[role] * data.scale, role)
            var caption = part(inspector, "extInspectorRACI_" + role + "_PreviewLabel")
            compare(caption.text, captions[index])
            compareColor(caption.color, inspector.deactivatedTextColor)
        })
        var label = part(inspector, "extInspectorRACILabel")
        compare(label.text, "People")
        compareColor(label.color, shown.length > 0 ? inspector.activatedTextColor : inspector.deactivatedTextColor)
        compare(row.height, inspector.labelLineHeight + data.extra * data.scale)
    }

    property var pillComponent: Qt.createComponent("qrc:/QMLUI/Map/ItemContextPill.qml")

    function test_aPillClickRemovesItsRoleFromTheTask_data() {
        return roles.map(function(role) { return { tag: role, role: role } })
    }

    // The controller's pills, made as it makes them in the row's pill row.
    function test_aPillClickRemovesItsRoleFromTheTask(data) {
        var inspector = createInspector()
        var pills = part(inspector, "extInspectorRACI_" + data.role + "_PillRect")
        ;["K1", "K2"].forEach(function(uid) {
            pillComponent.createObject(pills, { objectName: uid, pillUID: uid, pillType: data.role, pillSubject: "Ann " + uid,
                                                displayForItemUID: true, itemUID: "T1", pillActionEdit: true })
        })
        var c = counts(0, 0, 0, 0)
        c["raci_" + data.role + "_PillCount"] = 2
        load(inspector, c)
        verify(waitForRendering(inspector))
        var second = part(pills, "K2")
        compare([second.x, second.height, second.pixelScaleFactor], [part(pills, "K1").width, 13, 1],
                "pills follow one another at 13 px")
        QtHandler.clear()
        mouseClick(second, second.width / 2, second.height / 2)
        compare(recorded(), ["removeContextForTypeFromItem(K2," + data.role + ",T1)"])
    }

    function clickAll(inspector, clicks) {
        clicks.forEach(function(click) {
            if (click === "label")
                clickLabelLine(inspector, "extInspectorRACI")
            else if (click === "load")
                load(inspector, { itemUID: "T2" })
            else if (click === "hide")
                inspector.hideRACIInPlacePicker()
            else
                clickPart(inspector, "extInspectorRACI_" + click + "_Picker")
        })
    }

    function resets(letters) {
        return letters.map(function(letter) {
            return "resetContextModelForSelector(extInspectorRACIInPlacePickerSelector," + letter + ")"
        })
    }

    function test_theInPlacePickerServesOneRoleAtATime_data() {
        return [
            { tag: "closed, the kept role's button", clicks: ["R"], open: true, role: 0, calls: ["R"] },
            { tag: "closed, another role's button", clicks: ["C"], open: true, role: 2, calls: ["C"] },
            { tag: "open, its own button closes", clicks: ["C", "C"], open: false, role: 2, calls: ["C", "C"] },
            { tag: "open, another button switches", clicks: ["R", "C"], open: true, role: 2, calls: ["R", "C"] },
            { tag: "closed, the label line opens R", clicks: ["I", "I", "label"], open: true, role: 0,
              calls: ["I", "I", "R"] },
            { tag: "open on C, the label line closes", clicks: ["C", "label"], open: false, role: 2, calls: ["C"] },
            { tag: "open on R, the label line closes", clicks: ["R", "label"], open: false, role: 0, calls: ["R", "R"] },
            { tag: "open, a load rebuilds the list", clicks: ["A", "load"], open: true, role: 1, calls: ["A", "A"] },
            { tag: "open, the shell hides it", clicks: ["A", "hide"], open: false, role: 1, calls: ["A"] }
        ]
    }

    function test_theInPlacePickerServesOneRoleAtATime(data) {
        var inspector = createInspector()
        var row = part(inspector, "extInspectorRACI")
        clickAll(inspector, data.clicks)
        compare([row.inPlacePickerVisible, row.inPlacePickerActive], [data.open, data.role])
        compare(requests(), resets(data.calls))
        var selector = part(inspector, "extInspectorRACIInPlacePickerSelector")
        compare([selector.contextType, selector.visible], [roles[data.role], data.open])
        var marker = part(inspector, "extInspectorRACIMarker")
        compare(marker.visible, data.open)
        compare(centreX(inspector, marker), centreX(inspector, part(inspector, "extInspectorRACI_" + roles[data.role] + "_Picker")))
        compare(part(inspector, "extInspectorRACIPreviewFrame").visible, false, "no roles: no preview")
        compare(row.height, inspector.labelLineHeight + (data.open ? 220 : 0))
    }

    function test_theButtonsReadTheirRoles() {
        var inspector = createInspector()
        var lefts = roles.map(function(role) {
            var button = part(inspector, "extInspectorRACI_" + role + "_Picker")
            compare([button.contextType, button.showPickerAsPopover, button.width, button.height],
                    [role, false, inspector.pickerButtonSize, inspector.pickerButtonSize])
            return button.mapToItem(inspector, 0, 0).x
        })
        compare(lefts.slice().sort(function(a, b) { return a - b }), lefts, "R, A, C, I from the left")
        var row = part(inspector, "extInspectorRACI")
        var button = part(inspector, "extInspectorRACI_R_Picker")
        compare(button.displayOffsetY, part(inspector, "extInspectorScrollView").mapY2Scroll(row.y))
    }

    function test_popUpModeAsksTheHostForItsPicker_data() {
        return [
            { tag: "C", clicks: ["C"], types: ["C"] },
            { tag: "I then A", clicks: ["I", "A"], types: ["I", "A"] },
            { tag: "the label line is R", clicks: ["label"], types: ["R"] }
        ]
    }

    function test_popUpModeAsksTheHostForItsPicker(data) {
        var inspector = createInspector()
        inspector.useInPlacePickers = false
        var row = part(inspector, "extInspectorRACI")
        var spy = spyOn(inspector, "showContextPicker")
        QtHandler.clear()
        clickAll(inspector, data.clicks)
        compare(spy.signalArguments.map(function(args) { return args[0] }), data.types)
        compare([row.inPlacePickerVisible, row.height], [false, inspector.labelLineHeight])
        compare(requests(), [])
    }

    function test_inPopUpModeTheLabelLineClosesAnOpenPopUp() {
        var inspector = createInspector()
        inspector.useInPlacePickers = false
        var spy = spyOn(inspector, "showContextPicker")
        QtHandler.setAnyPickerVisible(true)
        QtHandler.clear()
        clickLabelLine(inspector, "extInspectorRACI")
        compare([spy.count, recorded()], [0, ["closeAllPickers"]])
    }

    function test_theSectionEndsUnderTheRow() {
        var inspector = createInspector()
        var row = part(inspector, "extInspectorRACI")
        var divider = part(inspector, "extInspectorRACIDivider")
        var spacer = part(inspector, "extInspectorRACISectionSpacer")
        var line = part(inspector, "extInspectorRACISectionLine")
        compare([divider.y, spacer.y, line.y, part(inspector, "extInspectorProject").y],
                [row.y + row.height, row.y + row.height + 1, row.y + row.height + 1 + inspector.sectionSpacerHeight,
                 row.y + row.height + 2 + inspector.sectionSpacerHeight])
        inspector.enableSectionSpacer = false
        compare([spacer.visible, line.visible], [false, false])
    }
}
