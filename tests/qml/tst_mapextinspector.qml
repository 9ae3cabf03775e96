import QtQuick 2.10
import QtTest 1.2

// The task inspector's shell: its style metrics by platform and scale, the
// update signals, closing the pickers, the loading step that fills the
// rows, the row positions under scrolling, the wheel and the overlay of
// the attachment menus, and the swipe-out.
DocumentTestCase {
    id: testCase
    name: "MapExtInspector"
    width: 320
    height: 600

    property var inspectorComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtInspector.qml")

    function cleanup() {
        QtHandler.setAnyPickerVisible(false)
        QtHandler.setAttachmentModel([])
    }

    function createInspector(platform, properties) {
        compare(inspectorComponent.status, Component.Ready, inspectorComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        var values = { width: 300, height: 600 }
        for (var key in properties || {})
            values[key] = properties[key]
        var inspector = createRendered(inspectorComponent, values)
        QtHandler.clear()
        return inspector
    }

    // As the controller loads a task.
    function load(inspector, values) {
        inspector.itemIsLoading = true
        for (var key in values)
            inspector[key] = values[key]
        inspector.initUIFromValues()
        inspector.itemIsLoading = false
    }

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(signalSpyComponent, testCase, { target: target, signalName: signalName })
    }

    // ------------------------------------------------------------ metrics

    function test_metrics_data() {
        return [
            { tag: "windows at 1", platform: "windows", scale: 1, line: 32, spacer: 24, button: 20, title: 17,
              buttonFont: 15, label: 13, details: 12, comment: 14, note: 11, hidpi: "", desktop: true },
            { tag: "windows at 1.25", platform: "windows", scale: 1.25, line: 40, spacer: 30, button: 25,
              title: 18, buttonFont: 15, label: 13, details: 11, comment: 14, note: 13, hidpi: "@2x",
              desktop: true },
            { tag: "windows at 1.05", platform: "windows", scale: 1.05, line: 33, spacer: 25, button: 21,
              title: 17, buttonFont: 15, label: 13, details: 11, comment: 14, note: 11, hidpi: "", desktop: true },
            { tag: "osx", platform: "osx", scale: 1, line: 32, spacer: 24, button: 20, title: 17, buttonFont: 15,
              label: 13, details: 12, comment: 14, note: 11, hidpi: "", desktop: true },
            { tag: "winrt", platform: "winrt", scale: 1, line: 38, spacer: 32, button: 28, title: 17,
              buttonFont: 15, label: 15, details: 12, comment: 14, note: 11, hidpi: "", desktop: false },
            { tag: "android", platform: "android", scale: 1, line: 48, spacer: 32, button: 32, title: 19,
              buttonFont: 15, label: 18, details: 12, comment: 14, note: 11, hidpi: "", desktop: false },
            { tag: "ios at 2", platform: "ios", scale: 2, line: 96, spacer: 64, button: 64, title: 25,
              buttonFont: 23, label: 23, details: 11, comment: 15, note: 22, hidpi: "@2x", desktop: false }
        ]
    }

    function test_metrics(data) {
        var inspector = createInspector(data.platform, { pixelScaleFactor: data.scale })
        compare(inspector.layoutFontBaseSize, 13)
        compare([inspector.labelLineHeight, inspector.sectionSpacerHeight, inspector.pickerButtonSize],
                [data.line, data.spacer, data.button])
        compare([inspector.titleFontSize, inspector.pickerButtonFontSize, inspector.labelFontSize,
                 inspector.labelDetailsFontSize, inspector.labelInfoFontSize, inspector.labelCommentFontSize,
                 inspector.notePreviewFontSize],
                [data.title, data.buttonFont, data.label, data.details, data.details, data.comment, data.note])
        compare([inspector.titleFont.pixelSize, inspector.labelFont.pixelSize], [data.title, data.label])
        compare([inspector.hidpi, inspector.runsOnDesktop], [data.hidpi, data.desktop])
        compare(inspector.pickerButtonRadius, 0)
        compare(part(inspector, "extInspectorTitleInput").font.pixelSize, data.title, "the title takes it")
    }

    function test_theHostsFontBaseSizeMovesEveryFont() {
        var inspector = createInspector("windows", { layoutFontBaseSize: 16 })
        compare([inspector.titleFontSize, inspector.labelFontSize, inspector.labelAIDPickerFontSize,
                 inspector.notePreviewFontSize], [20, 16, 14, 11])
    }

    function test_darkAndLightSwitchEveryBoundColourAtOnce() {
        var inspector = createInspector()
        load(inspector, { itemReviewDTS: "", itemProgress: 50 })
        var names = ["deactivatedTextColor", "deactivatedTextSubtitleColor", "activatedTextColor",
                     "markerActiveColor", "divisionLineColor", "labelLineBackgroundColor",
                     "titleInputBackgroundColor", "titleInputLabelColor"]
        var light = ["#9a9a9a", "#444444", "black", "#4d9ade", "#c8c7cc", "#a2ffffff", "#a2ffffff", "black"]
        var dark = ["#d0ffffff", "#92ffffff", "white", "#4d9ade", "#252525", "#a2000000", "#a2000000", "white"]
        names.forEach(function(name, i) { compareColor(inspector[name], light[i], name) })
        var title = part(inspector, "extInspectorTitleInput")
        var percent = part(inspector, "extInsptectorProgressSliderLabel")
        compareColor(percent.color, "black")
        var label = part(inspector, "extInspectorReviewDateLabel")
        qmlTestHarness.traceDocuments(true)

        inspector.inspectorDarkUIStyle = true
        names.forEach(function(name, i) { compareColor(inspector[name], dark[i], name) })
        compareColor(title.backgroundColor, "#a2000000", "the header follows")
        compareColor(title.labelColor, "white")
        tryVerify(function() { return Qt.colorEqual(percent.color, "white") }, 1000, "the slider recolours its label")
        verify(qmlTestHarness.traceLines().indexOf("MapExtInspector onInspectorDarkUIStyleChanged true") >= 0)
        compareColor(label.color, "#9a9a9a", "a loaded label keeps its colour until the next load")
        inspector.initUIFromValues()
        compareColor(label.color, "#d0ffffff")
        compareColor(inspector.popoverShadeOverlayColor, "transparent")
    }

    // ------------------------------------------------------------ signals

    function test_updateSignalsCarryTheNewValueBeforeTheWriteReturns_data() {
        return [
            { tag: "review", property: "itemReviewSQLDTS", signal: "updateReviewPicker", value: "2024-05-02 07:00:00 +0000" },
            { tag: "repeat", property: "itemRepeatPattern", signal: "updateRepeatPicker", value: "d01" },
            { tag: "repeat text", property: "itemRepeatReviewDTS", signal: "updateRepeatInfo", value: "Daily" },
            { tag: "start", property: "itemStartSQLDTS", signal: "updateStartDatePicker", value: "2024-05-01 00:00:00 +0000" },
            { tag: "due", property: "itemEndSQLDTS", signal: "updateDueDatePicker", value: "2024-05-09 00:00:00 +0000" },
            { tag: "duration", property: "itemDurationInMinutes", signal: "updateDurationPicker", value: 90 },
            { tag: "protection", property: "protectionLevel", signal: "updateProtectionPicker", value: 3 },
            { tag: "project", property: "itemProjectUID", signal: "updateProjectPicker", value: "P1" },
            { tag: "lane", property: "itemKanbanUID", signal: "updateKanbanPicker", value: "L1" }
        ]
    }

    function test_updateSignalsCarryTheNewValueBeforeTheWriteReturns(data) {
        var inspector = createInspector()
        var spy = spyOn(inspector, data.signal)
        inspector[data.property] = data.value
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], data.value)
        inspector[data.property] = data.value
        compare(spy.count, 1, "an unchanged value sends nothing")
    }

    function inPlaceRows(inspector) {
        return ["extInspectorReviewDate", "extInspectorAttachments", "extInspectorContext", "extInspectorTimeline",
                "extInspectorRACI", "extInspectorSecurity", "extInspectorProject", "extInspectorKanban",
                "extInspectorSubtasks"].map(function(name) { return part(inspector, name) })
    }

    function test_switchingThePickerStyleClosesEightInPlacePickers_data() {
        return [
            { tag: "no pop-over open", anyVisible: false, calls: [] },
            { tag: "a pop-over open", anyVisible: true, calls: ["closeAllPickers"] }
        ]
    }

    function test_switchingThePickerStyleClosesEightInPlacePickers(data) {
        var inspector = createInspector()
        var rows = inPlaceRows(inspector)
        rows.forEach(function(row) { row.inPlacePickerVisible = true })
        part(inspector, "addAttachmentActionPicker").visible = true
        QtHandler.setAnyPickerVisible(data.anyVisible)
        var reviewPicker = part(inspector, "extInspectorReviewDateInPlacePicker")
        part(inspector, "genericPicker_").visible = true
        var durationSelector = part(inspector, "extInspectorDurationInPlacePickerSelector")
        durationSelector.showHourPicker(0, 0)
        QtHandler.clear()
        qmlTestHarness.traceDocuments(true)

        inspector.useInPlacePickers = false
        compare(rows.map(function(row) { return row.inPlacePickerVisible }),
                [false, false, false, false, false, false, false, false, true], "the subtasks' stays")
        compare(part(inspector, "addAttachmentActionPicker").visible, false)
        // The review row's picker, hidden with its row, closes its list.
        verify(!reviewPicker.pickerVisible(), "the review picker's list closes")
        verify(!durationSelector.pickerVisible(), "the duration selector's list closes")
        compare(recorded(), data.calls)
        compare(qmlTestHarness.traceLines().slice(0, 2),
                ["MapExtInspector onUseInPlacePickersChanged false", "MapExtInspector hideAllPicker()"])
    }

    // ------------------------------------------------------- loading step

    function labelOf(inspector, name) {
        var label = part(inspector, name)
        compare(label.textFormat, Text.PlainText, name + " shows task texts as they are")
        return label
    }

    function test_loadingStepShowsTheTask_data() {
        var bare = { itemTitle: "Bare", itemProjectName: "", protectionLevelHR: "L0: None" }
        var timelineAndPeople = {
            itemTitle: "<b>Call</b> the printer", itemStartDTS: "02.05.2024", itemDuration: "1 h",
            raci_C_PillCount: 1, raci_I_PillCount: 2, itemAttachmentCount: 1, itemFlag: 3,
            itemProjectUID: "P1", itemProjectName: "<i>Office</i>", protectionLevel: 0, protectionLevelHR: "L0: None"
        }
        var progress = { itemTitle: "Progress", itemProgress: 40, itemAttachmentCount: 3, itemFlag: 2 }
        var everything = {
            itemTitle: "All", itemCompleted: true, itemReviewDTS: "03.05.2024 09:00", itemRepeatReviewDTS: "Daily",
            itemHasNote: true, itemNotePreview: "Bring <b>paper</b>", itemAttachmentCount: 0, contextPillCount: 2,
            itemStartDTS: "01.05.2024", itemEndDTS: "09.05.2024", itemDuration: "2 h", itemProgress: 10,
            raci_R_PillCount: 1, raci_A_PillCount: 1, raci_C_PillCount: 1, raci_I_PillCount: 1,
            itemHasChildren: true, protectionLevel: 2, protectionLevelHR: "L2: Private", itemProjectUID: "P1",
            itemProjectName: "Office", itemKanbanUID: "L1", itemKanbanName: "Doing", itemPriority: 5,
            itemBackgroundColor: 4, itemAIDType: 2
        }
        return [
            { tag: "bare", scale: 1, task: bare, active: {}, texts: {
                  extInspectorReviewDateLabel: "Review Date", extInspectorAttachmentsLabel: "Attachment",
                  extInspectorSubtasksLabel: "No Subtasks", extInspectorSecurityLabel: "L0: None",
                  extInspectorProjectLabel: "", extInspectorNotePreview: "" },
              timeline: 0, raci: 0, margins: {}, header: [false, false] },
            { tag: "start, duration, two roles", scale: 1, task: timelineAndPeople,
              active: { extInspectorAttachmentsLabel: true, extInspectorTimelineLabel: true,
                        extInspectorRACILabel: true, extInspectorProjectLabel: true },
              texts: { extInspectorAttachmentsLabel: "1 Attachment", extInspectorProjectLabel: "<i>Office</i>",
                       extInspectorTimelineStartPreviewLabel: "Start: 02.05.2024",
                       extInspectorTimelineDurationPreviewLabel: "Duration: 1 h",
                       extInspectorRACI_C_PreviewLabel: "Consulted:", extInspectorRACI_I_PreviewLabel: "Informed:",
                       extInspectorSecurityLabel: "L0: None" },
              timeline: 2, raci: 2,
              margins: { extInspectorTimelineDurationPreviewLabel: 14, extInspectorRACI_C_PreviewLine: 0,
                         extInspectorRACI_I_PreviewLine: 16 },
              header: [false, true] },
            { tag: "progress only at 1.5", scale: 1.5, task: progress,
              active: { extInspectorAttachmentsLabel: true, extInspectorTimelineLabel: true },
              texts: { extInspectorAttachmentsLabel: "3 Attachments",
                       extInspectorTimelineProgressPreviewLabel: "Progress: 40%" },
              timeline: 1, raci: 0, margins: { extInspectorTimelineProgressPreviewLabel: 0 }, header: [false, false] },
            { tag: "everything at 1.5", scale: 1.5, task: everything,
              active: { extInspectorReviewDateLabel: true, extInspectorNoteLabel: true, extInspectorContextLabel: true,
                        extInspectorTimelineLabel: true, extInspectorRACILabel: true,
                        extInspectorSubtasksLabel: true, extInspectorSecurityLabel: true,
                        extInspectorProjectLabel: true, extInspectorKanbanLabel: true },
              texts: { extInspectorReviewDateLabel: "03.05.2024 09:00",
                       extInspectorReviewDateRepeatPreviewLabel: "Repeat: Daily",
                       extInspectorNotePreview: "Bring <b>paper</b>", extInspectorSubtasksLabel: "Subtasks",
                       extInspectorTimelineEndPreviewLabel: "End: 09.05.2024",
                       extInspectorTimelineProgressPreviewLabel: "Progress: 10%",
                       extInspectorRACI_R_PreviewLabel: "Responsible:", extInspectorRACI_A_PreviewLabel: "Accountable:",
                       extInspectorSecurityLabel: "L2: Private", extInspectorKanbanLabel: "Doing" },
              timeline: 4, raci: 4,
              margins: { extInspectorTimelineEndPreviewLabel: 21, extInspectorTimelineDurationPreviewLabel: 42,
                         extInspectorTimelineProgressPreviewLabel: 63, extInspectorRACI_A_PreviewLine: 24,
                         extInspectorRACI_C_PreviewLine: 48, extInspectorRACI_I_PreviewLine: 72 },
              header: [true, false] }
        ]
    }

    function test_loadingStepShowsTheTask(data) {
        var inspector = createInspector("windows", { pixelScaleFactor: data.scale })
        load(inspector, data.task)
        var labels = ["extInspectorReviewDateLabel", "extInspectorNoteLabel", "extInspectorAttachmentsLabel",
                      "extInspectorContextLabel", "extInspectorTimelineLabel", "extInspectorRACILabel",
                      "extInspectorSubtasksLabel", "extInspectorSecurityLabel", "extInspectorProjectLabel",
                      "extInspectorKanbanLabel"]
        labels.forEach(function(name) {
            compareColor(labelOf(inspector, name).color, data.active[name] ? "black" : "#9a9a9a", name)
        })
        compare(["extInspectorNoteLabel", "extInspectorContextLabel", "extInspectorTimelineLabel",
                 "extInspectorRACILabel"].map(function(name) { return part(inspector, name).text }),
                ["Note", "Context", "Timeline", "People"])
        for (var name in data.texts)
            compare(labelOf(inspector, name).text, data.texts[name], name)
        for (var line in data.margins)
            compare(part(inspector, line).anchors.topMargin, data.margins[line], line)
        compare(part(inspector, "extInspectorTimeline").timelineEntries, data.timeline)
        compare(part(inspector, "extInspectorRACI").raciLines, data.raci)
        compare(part(inspector, "extInspectorReviewDate").reviewDateEntries, data.task.itemRepeatReviewDTS ? 1 : 0)
        compare(part(inspector, "extInspectorNote").showNotePreview, data.task.itemHasNote === true)

        var title = part(inspector, "extInspectorTitleInput")
        compare([title.itemTitle, title.defaultText], [data.task.itemTitle, data.task.itemTitle])
        compare([title.itemCompleted, title.itemFlag], data.header, "only the important flag reaches the header")
        compare(part(title, "textPreview").textFormat, Text.PlainText)
        compare([part(inspector, "extInspectorPriorityPicker").itemPriority,
                 part(inspector, "extInspectorMarkerColorPicker").itemColor,
                 part(inspector, "extInspectorAIDPicker").segmentSelected,
                 part(inspector, "extInsptectorProgressSlider").value],
                [data.task.itemPriority || 0, data.task.itemBackgroundColor || 0, data.task.itemAIDType || 0,
                 data.task.itemProgress || 0])
    }

    function rowsShown(inspector) {
        return ["extInspectorReviewDateLabel", "extInspectorReviewDateRepeatPreviewLabel", "extInspectorNoteLabel",
                "extInspectorNotePreview", "extInspectorAttachmentsLabel", "extInspectorTimelineStartPreviewLabel",
                "extInspectorTimelineEndPreviewLabel", "extInspectorTimelineDurationPreviewLabel",
                "extInspectorRACI_A_PreviewLine", "extInspectorRACI_I_PreviewLine", "extInspectorSubtasksLabel",
                "extInspectorSecurityLabel", "extInspectorProjectLabel"].map(function(name) {
            var item = part(inspector, name)
            return [name, item.text, String(item.color), item.anchors.topMargin, item.visible].join("|")
        })
    }

    function test_aSecondCallGivesTheSameRowsAndTheFiveContextReloads() {
        var inspector = createInspector()
        var reloads = []
        inspector.updateContextPicker.connect(function(contextType) { reloads.push(contextType) })
        load(inspector, { itemTitle: "T", itemReviewDTS: "03.05.2024 09:00", itemRepeatReviewDTS: "Daily",
                          itemEndDTS: "09.05.2024", itemDuration: "1 h", raci_A_PillCount: 1, raci_I_PillCount: 1,
                          itemHasNote: true, itemNotePreview: "n", itemAttachmentCount: 2 })
        var first = rowsShown(inspector)
        compare(reloads, ["", "R", "A", "C", "I"])
        inspector.initUIFromValues()
        compare(rowsShown(inspector), first)
        compare(reloads, ["", "R", "A", "C", "I", "", "R", "A", "C", "I"])
        compare(recorded(), [], "no picker was open")
    }

    function test_aLineWithoutItsValueKeepsItsTextAndIsNotShown() {
        var inspector = createInspector()
        load(inspector, { itemStartDTS: "01.05.2024", itemEndDTS: "09.05.2024", raci_R_PillCount: 1 })
        load(inspector, { itemStartDTS: "", itemEndDTS: "09.05.2024", raci_R_PillCount: 0, raci_C_PillCount: 1 })
        var end = part(inspector, "extInspectorTimelineEndPreviewLabel")
        compare([end.text, end.anchors.topMargin], ["End: 09.05.2024", 0])
        var start = part(inspector, "extInspectorTimelineStartPreviewLabel")
        compare([start.text, start.visible], ["Start: 01.05.2024", false])
        var responsible = part(inspector, "extInspectorRACI_R_PreviewLabel")
        compare([responsible.text, responsible.visible], ["Responsible:", false])
    }

    function test_aReadOnlyTaskClosesOpenPickersButTheAttachmentListReloads() {
        var inspector = createInspector()
        var rows = inPlaceRows(inspector)
        rows.forEach(function(row) { row.inPlacePickerVisible = true })
        QtHandler.setAttachmentModel(["first", "second"])
        load(inspector, { itemUID: "T1", itemIsReadOnly: true })
        compare(rows.map(function(row) { return row.inPlacePickerVisible }),
                [false, true, false, false, false, false, false, false, false])
        compare(part(inspector, "extInspectorAttachmentsInPlacePickerTumbler").attachmentModel, ["first", "second"])
        compare(recorded(), ["attachmentModel(T1)"], "the closed pickers reload nothing")
    }

    function test_openPickersFollowTheNewTask_data() {
        var dated = { itemReviewDTS: "03.05.2024 10:30", itemReviewYear: 2024, itemReviewMonth: 5, itemReviewDay: 3,
                      itemReviewHour: 10, itemReviewMinutes: 30, itemReviewDayIndex: 702, itemReviewHourIndex: 10,
                      itemReviewMinuteIndex: 30 }
        return [
            { tag: "windows, no date", platform: "windows", task: { itemReviewDTS: "" },
              picker: "extInspectorReviewDateInPlacePicker", calls: tomorrowAt(9, 0) },
            { tag: "windows, a date", platform: "windows", task: dated,
              picker: "extInspectorReviewDateInPlacePicker", calls: [2024, 5, 3, 10, 30] },
            { tag: "osx, no date", platform: "osx", task: { itemReviewDTS: "" },
              picker: "extInspectorReviewDateInPlaceTumblerPicker", calls: [701, 9, 0] },
            { tag: "osx, a date", platform: "osx", task: dated,
              picker: "extInspectorReviewDateInPlaceTumblerPicker", calls: [702, 10, 30] },
            { tag: "android, a date", platform: "android", task: dated,
              picker: "extInspectorReviewDateInPlaceTumblerPicker", calls: [702, 10, 30] }
        ]
    }

    // Year, month (1-12), day, hour and minutes the inline picker shows.
    function inlineFields(picker) { return [picker.year, picker.month + 1, picker.day, picker.hour, picker.minutes] }

    function tomorrowAt(hour, minutes) {
        var tomorrow = new Date(new Date().getTime() + 86400000)
        return [tomorrow.getFullYear(), tomorrow.getMonth() + 1, tomorrow.getDate(), hour, minutes]
    }

    // Where a date picker stands: the wheels' positions or the inline
    // picker's fields.
    function dateMoves(picker) {
        if (picker.objectName === "extInspectorReviewDateInPlacePicker")
            return inlineFields(picker)
        return ["dateTumblerColumn", "hourTumblerColumn", "minunteTumblerColumn"].map(function(name) {
            return part(picker, name).currentIndex
        })
    }

    function test_openPickersFollowTheNewTask(data) {
        var inspector = createInspector(data.platform)
        var inline = part(inspector, "extInspectorReviewDateInPlacePicker")
        inline.goToDateTime(2000, 1, 1, 0, 0)
        part(inspector, "extInspectorReviewDateInPlaceTumblerPicker").goToIndex(0, 0, 0)
        var review = part(inspector, "extInspectorReviewDate")
        review.inPlacePickerVisible = true
        load(inspector, data.task)
        compare(dateMoves(part(inspector, data.picker)), data.calls)
        var other = data.picker === "extInspectorReviewDateInPlacePicker"
                ? "extInspectorReviewDateInPlaceTumblerPicker" : "extInspectorReviewDateInPlacePicker"
        compare(dateMoves(part(inspector, other)), other === "extInspectorReviewDateInPlacePicker"
                ? [2000, 1, 1, 0, 0] : [0, 0, 0], "the picker the row does not show")
        compare(part(inspector, data.picker).visible, true)

        var before = dateMoves(part(inspector, data.picker))
        part(inspector, "genericPicker_").visible = true
        review.inPlacePickerActive = 1
        load(inspector, { itemRepeatPattern: "w1;2" })
        compare(part(inspector, "extInspectorRepeatInPlacePicker").dtsRepeatString, "w1;2")
        // Leaving the date page closes the date picker's list; no date moves.
        compare(dateMoves(part(inspector, data.picker)), before, "the repeat page moves no date")
        if (data.picker === "extInspectorReviewDateInPlacePicker")
            verify(!inline.pickerVisible(), "the list closes with the date page")
    }

    function test_theOtherOpenPickersReloadForTheNewTask_data() {
        return [
            { tag: "start, empty", platform: "windows", page: 0, task: { itemStartDTS: "" },
              picker: "extInspectorTimelineInPlacePickerCalendar", day: "today" },
            { tag: "start", platform: "windows", page: 0,
              task: { itemStartDTS: "01.05.2024", itemStartYear: 2024, itemStartMonth: 4, itemStartDay: 1 },
              picker: "extInspectorTimelineInPlacePickerCalendar", day: [2024, 4, 1] },
            { tag: "due", platform: "windows", page: 1,
              task: { itemEndDTS: "09.05.2024", itemEndYear: 2024, itemEndMonth: 4, itemEndDay: 9 },
              picker: "extInspectorTimelineInPlacePickerCalendar", day: [2024, 4, 9] },
            { tag: "duration, windows", platform: "windows", page: 2, task: { itemDurationInMinutes: 90 },
              picker: "extInspectorDurationInPlacePickerSelector", loaded: 90 },
            { tag: "duration, android", platform: "android", page: 2, task: { itemDurationInMinutes: 90 },
              picker: "extInspectorDurationInPlacePickerTumbler", loaded: 90 }
        ]
    }

    function test_theOtherOpenPickersReloadForTheNewTask(data) {
        var inspector = createInspector(data.platform)
        inPlaceRows(inspector).forEach(function(row) { row.inPlacePickerVisible = true })
        var timeline = part(inspector, "extInspectorTimeline")
        timeline.inPlacePickerActive = data.page
        var task = { itemUID: "T2", itemProjectUID: "P2", protectionLevel: 4 }
        for (var key in data.task)
            task[key] = data.task[key]
        var picker = part(inspector, data.picker)
        if (data.day)
            picker.goToDate(2001, 0, 1)
        load(inspector, task)
        if (data.day) {
            var now = new Date()
            var selected = part(picker, "datePickerCalendar").selectedDate
            compare([selected.getFullYear(), selected.getMonth(), selected.getDate()],
                    data.day === "today" ? [now.getFullYear(), now.getMonth(), now.getDate()] : data.day)
        } else {
            compare(picker.durationInMinutes, data.loaded)
        }
        var tumbler = findChild(part(inspector, "extInspectorSecurityInPlacePicker"), "securityTumblerColumn")
        compare([tumbler.parent.parent.protectionLevel, tumbler.currentIndex], [4, 4])
        compare(recorded(), ["attachmentModel(T2)", "filterDisplayContentBy(extInspectorContextInPlacePickerSelector,,,true)",
                             "resetContextModelForSelector(extInspectorRACIInPlacePickerSelector,R)",
                             "resetSubtasksModelForSelector(extInspectorSubtasksInPlacePickerSelector,T2,P2,)",
                             "resetProjectModelForSelector(extInspectorProjectInPlacePickerSelector)",
                             "resetKanbanModelForSelector(extInspectorKanbanInPlacePickerSelector)"])
    }

    function test_theProgressHistoryShowsOneEntryPerRow() {
        var inspector = createInspector()
        inspector.progressHistoryModel = historyModel
        var column = part(inspector, "extInspectorProgressHistoryColumn")
        var cells = []
        for (var i = 0; i < column.children.length; ++i) {
            if (column.children[i].stepUID !== undefined)
                cells.push(column.children[i])
        }
        compare(cells.length, 2)
        compare([cells[0].itemUID, cells[0].stepUID, cells[0].processedby, cells[0].results, cells[0].progresspercent,
                 cells[0].entrydts], ["T1", "S2", "Ann", "Done", "40", "03.05.2024 10:00"])
        compare([cells[1].width, cells[1].pixelScaleFactor], [column.width, 1])
        compare(cells[1].labelDetailsFont.pixelSize, inspector.labelDetailsFontSize)
    }

    ListModel {
        id: historyModel
        ListElement { uid: "S2"; itemUID: "T1"; processedBy: "Ann"; results: "Done"; progressPercent: "40"; entryDTS: "03.05.2024 10:00" }
        ListElement { uid: "S1"; itemUID: "T1"; processedBy: ""; results: ""; progressPercent: "10"; entryDTS: "01.05.2024 09:00" }
    }

    // -------------------------------------------------- scroll and overlay

    function test_rowPositionsFollowScrolling() {
        var inspector = createInspector("windows", { height: 300 })
        var names = ["reviewLineY", "attachmentLineY", "contextLineY", "subtasksLineY", "raciLineY",
                     "timelineLineY", "securityLineY", "projectLineY", "kanbanLineY"]
        var view = part(inspector, "extInspectorScrollView")
        var header = part(inspector, "extInspectorHeader")
        compare(inspector.reviewLineY, part(inspector, "extInspectorReviewDate").y + header.height)
        var before = names.map(function(name) { return inspector[name] })
        verify(view.contentHeight > view.height + 100, "the rows overflow: " + view.contentHeight)

        view.contentY = 100
        compare(names.map(function(name) { return inspector[name] }),
                before.map(function(y) { return y - 100 }))
        compare(view.mapY2Scroll(250), 250 + header.height - 100)
        compare(recorded(), ["closeAllPickers"], "scrolling closes the pickers")
        view.contentY = before[0] + 10
        compare(inspector.reviewLineY, -10, "a row above the top edge")
    }

    function test_autoScrollToTopOnlyOnTouchPlatforms_data() {
        return [
            { tag: "windows", platform: "windows", moves: false },
            { tag: "osx", platform: "osx", moves: false },
            { tag: "android", platform: "android", moves: true },
            { tag: "ios", platform: "ios", moves: true }
        ]
    }

    function test_autoScrollToTopOnlyOnTouchPlatforms(data) {
        var inspector = createInspector(data.platform, { height: 300 })
        var view = part(inspector, "extInspectorScrollView")
        var row = part(inspector, "extInspectorSecurity")
        view.autoScrollToTop(row)
        compare(view.contentY, data.moves ? row.y : 0)
    }

    function test_theWheelIsSwallowedOverTheHeaderAndScrollsTheRows() {
        var inspector = createInspector("windows", { height: 300 })
        var view = part(inspector, "extInspectorScrollView")
        var header = part(inspector, "extInspectorHeader")
        mouseWheel(header, header.width - 3, 5, 0, -120)
        wait(50)
        compare(view.contentY, 0)
        mouseWheel(view, view.width / 2, view.height / 2, 0, -120)
        tryVerify(function() { return view.contentY > 0 })
    }

    function test_theOverlayBlocksOnlyWhileAMenuIsOpen() {
        var inspector = createInspector("windows", { height: 300 })
        var overlay = part(inspector, "inspectorPickerBackgroundOverlay")
        var menu = part(inspector, "attachmentOptionsActionPicker")
        var view = part(inspector, "extInspectorScrollView")
        compare(overlay.visible, false)
        mouseClick(view, view.width / 2, 2)
        compare(recorded(), ["hideContextMenu", "closeAllPickers"], "a click between the rows")

        menu.visible = true
        compare(overlay.visible, true)
        compare([overlay.x, overlay.width], [-3, inspector.width + 6])
        QtHandler.clear()
        mouseWheel(view, view.width / 2, view.height / 2, 0, -120)
        wait(50)
        compare(view.contentY, 0, "no scrolling under an open menu")
        mouseClick(view, view.width / 2, 2)
        compare([menu.visible, overlay.visible], [false, false])
        compare(recorded(), [], "the press reached nothing else")
    }

    function test_theBackgroundPressEndsEditsAndClosesPickersInOrder() {
        var inspector = createInspector()
        var header = part(inspector, "extInspectorHeader")
        qmlTestHarness.traceDocuments(true)
        mousePress(header, header.width - 3, header.height / 2)
        mouseRelease(header, header.width - 3, header.height / 2)
        compare(recorded(), ["saveCachedUpdate", "endEdit(true)", "closeAllPickers"])
        compare(qmlTestHarness.traceLines(), ["MapExtInspector responder chain blocker"])
    }

    function test_swipeOutOnlyOnTouchPlatforms_data() {
        return [
            { tag: "windows", platform: "windows", count: 0 },
            { tag: "osx", platform: "osx", count: 0 },
            { tag: "winrt", platform: "winrt", count: 0 },
            { tag: "android", platform: "android", count: 1 },
            { tag: "ios", platform: "ios", count: 1 }
        ]
    }

    function test_swipeOutOnlyOnTouchPlatforms(data) {
        var inspector = createInspector(data.platform)
        var spy = spyOn(inspector, "requestSlideOut")
        inspector._requestSlideOut()
        compare(spy.count, data.count)
        var view = part(inspector, "extInspectorScrollView")
        mouseDrag(view, 20, 10, 60, 0)
        compare(spy.count, 2 * data.count, "a swipe over the rows")
    }

    function test_releasingTheScrollBarMovesTheRows() {
        var inspector = createInspector("windows", { height: 300 })
        var view = part(inspector, "extInspectorScrollView")
        var bar = part(inspector, "flickableItemVerticalScrollbar_")
        compare(bar.size, view.visibleArea.heightRatio)
        var x = bar.width / 2
        mousePress(bar, x, 5)
        mouseMove(bar, x, bar.height / 2)
        verify(bar.position > 0, "the handle moved")
        compare(view.contentY, 0, "the rows wait for the release")
        mouseRelease(bar, x, bar.height / 2)
        fuzzyCompare(view.contentY, bar.position * view.contentHeight, 1)
        compare(bar.position, view.visibleArea.yPosition)
    }

    function test_activateFirstInputOnPanelChangesNothing() {
        var inspector = createInspector()
        inspector.activateFirstInputOnPanel()
        compare(inspector.isEditing, false)
        compare(recorded(), [])
    }
}
