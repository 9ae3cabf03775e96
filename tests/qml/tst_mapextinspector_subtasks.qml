import QtQuick 2.10
import QtTest 1.2

// The task inspector's subtasks row and its in-place list: the label by
// open subtasks, opening and closing the list in place, the pop-over
// request, the read-only task, and the list's filter, Return and ticks.
DocumentTestCase {
    id: testCase
    name: "MapExtInspectorSubtasks"
    width: 320
    height: 600

    property var inspectorComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtInspector.qml")

    function createInspector(platform, properties) {
        compare(inspectorComponent.status, Component.Ready, inspectorComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        var values = { width: 300, height: 600, useInPlacePickers: true }
        for (var key in properties || {})
            values[key] = properties[key]
        var inspector = createRendered(inspectorComponent, values)
        load(inspector, { itemUID: "T1", itemProjectUID: "P1" })
        QtHandler.clear()
        return inspector
    }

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

    ListModel {
        id: doneSubtasks
        ListElement { subject: "Buy <b>paper</b>"; isSelected: true; uid: "S1"; level: 0; viewsettings: 0 }
        ListElement { subject: "Print"; isSelected: true; uid: "S2"; level: 0; viewsettings: 3 }
    }

    ListModel {
        id: mixedSubtasks
        ListElement { subject: "Open"; isSelected: false; uid: "S3"; level: 0; viewsettings: 0 }
        ListElement { subject: "Done"; isSelected: true; uid: "S4"; level: 0; viewsettings: 0 }
    }

    ListModel { id: noSubtasks }

    function clickButton(inspector) {
        var button = part(inspector, "extInspectorSubtasksPicker")
        mouseClick(button)
        waitForRendering(inspector)
    }

    function row(inspector) { return part(inspector, "extInspectorSubtasks") }

    function list(inspector) { return part(inspector, "extInspectorSubtasksInPlacePickerSelector") }

    function lines(inspector) {
        var view = part(list(inspector), "pickerSubtasksList_")
        var found = []
        for (var i = 0; i < view.count; ++i) {
            view.currentIndex = i
            found.push(view.currentItem)
        }
        return found
    }

    // ----------------------------------------------------------- the label

    function test_theLabelSaysWhetherOpenSubtasksRemain_data() {
        return [
            { tag: "open subtasks", hasChildren: true, text: "Subtasks", active: true },
            { tag: "none or all completed", hasChildren: false, text: "No Subtasks", active: false }
        ]
    }

    function test_theLabelSaysWhetherOpenSubtasksRemain(data) {
        var inspector = createInspector()
        load(inspector, { itemHasChildren: data.hasChildren })
        var label = part(inspector, "extInspectorSubtasksLabel")
        compare(label.text, data.text)
        compare(label.textFormat, Text.PlainText)
        compareColor(label.color, data.active ? inspector.activatedTextColor : inspector.deactivatedTextColor)
        compare(part(inspector, "extInspectorSubtasksIcon").source, "qrc:/Elements/png/kdSubtasks.png")
        inspector.inspectorDarkUIStyle = true
        compare(part(inspector, "extInspectorSubtasksIcon").source, "qrc:/Elements/png/kdSubtasksWhite.png")
    }

    function test_allSubtasksCompletedReadsNoSubtasksYetTheListShowsThemTicked() {
        var inspector = createInspector()
        load(inspector, { itemHasChildren: false })
        clickButton(inspector)
        list(inspector).subtasksModel = doneSubtasks
        waitForRendering(inspector)
        compare(part(inspector, "extInspectorSubtasksLabel").text, "No Subtasks")
        var shown = lines(inspector)
        compare(shown.length, 2)
        compare(shown.map(function(line) { return String(part(line, "triangleOpenImage").source) }),
                ["qrc:/Elements/png/CheckBox2DarkChecked16px.png", "qrc:/Elements/png/CheckBox2DarkChecked16px.png"])
        compare(shown.map(function(line) { return part(line, "nameTextElement").text }), ["Buy <b>paper</b>", "Print"])
        compare(part(shown[0], "nameTextElement").textFormat, Text.PlainText, "synced names stay plain")
        compare(shown.map(function(line) { return part(line, "menu_item_colormarker_").visible }), [false, true])
        verify(!shows(list(inspector), "noSelectionLabel"))
    }

    // --------------------------------------------------- opening in place

    function test_openingAsksForTheUnfilteredListAndClosingOnlyEndsTheEdit() {
        var inspector = createInspector()
        var line = inspector.labelLineHeight
        compare(row(inspector).height, line)
        verify(!shows(inspector, "extInspectorSubtasksInPlacePicker"))
        verify(!shows(inspector, "extInspectorSubtasksTriangle"))

        clickButton(inspector)
        compare(recorded(), ["endEdit(true)",
                             "filterSubtasksDisplayContentBy(extInspectorSubtasksInPlacePickerSelector,T1,P1,)"])
        compare(row(inspector).height, line + 220)
        verify(shows(inspector, "extInspectorSubtasksInPlacePicker"))
        verify(shows(inspector, "extInspectorSubtasksTriangle"))
        compare(list(inspector).objectName, "extInspectorSubtasksInPlacePickerSelector")
        compare([list(inspector).itemUID, list(inspector).projectUID], ["T1", "P1"])

        QtHandler.clear()
        clickButton(inspector)
        compare(recorded(), ["endEdit(true)"])
        compare(row(inspector).height, line)
        verify(!shows(inspector, "extInspectorSubtasksInPlacePicker"))
    }

    function test_openingScrollsTheRowToTheTopOnTouchPlatforms() {
        var inspector = createInspector("android", { height: 300 })
        var view = part(inspector, "extInspectorScrollView")
        view.contentY = 200
        clickButton(inspector)
        verify(row(inspector).inPlacePickerVisible)
        compare(view.contentY, row(inspector).y)
    }

    function test_aLabelClickActsAsTheButton() {
        var inspector = createInspector()
        mouseClick(part(inspector, "extInspectorSubtasksLabel"))
        compare(row(inspector).inPlacePickerVisible, true)
        compare(recorded(), ["endEdit(true)",
                             "filterSubtasksDisplayContentBy(extInspectorSubtasksInPlacePickerSelector,T1,P1,)"])
    }

    function test_popOverModeEmitsTheShowSignalOncePerClick() {
        var inspector = createInspector("windows", { useInPlacePickers: false })
        var spy = createTemporaryObject(signalSpyComponent, testCase,
                                        { target: inspector, signalName: "showSubtasksPicker" })
        var height = row(inspector).height
        clickButton(inspector)
        compare(spy.count, 1)
        mouseClick(part(inspector, "extInspectorSubtasksLabel"))
        compare(spy.count, 2)
        compare(recorded(), ["endEdit(true)", "endEdit(true)"])
        compare(row(inspector).height, height, "the row never grows")
        compare(row(inspector).inPlacePickerVisible, false)
    }

    function test_aReadOnlyTaskHidesTheButtonIgnoresTheLabelAndClosesTheList() {
        var inspector = createInspector()
        clickButton(inspector)
        QtHandler.clear()
        load(inspector, { itemUID: "T2", itemIsReadOnly: true })
        compare(row(inspector).inPlacePickerVisible, false, "the load closes the list")
        compare(recorded(), [], "a closed list asks for no model")
        verify(!shows(inspector, "extInspectorSubtasksPicker"))
        mouseClick(part(inspector, "extInspectorSubtasksLabel"))
        compare(row(inspector).inPlacePickerVisible, false)
        compare(recorded(), [])
    }

    function test_aSwipeOnTheLabelLineSlidesTheInspectorOutOnTouchPlatforms() {
        var inspector = createInspector("ios")
        var spy = createTemporaryObject(signalSpyComponent, testCase,
                                        { target: inspector, signalName: "requestSlideOut" })
        part(inspector, "extInspectorSubtasksInlineMouseArea").swipedRight()
        compare(spy.count, 1)
    }

    // --------------------------------------------------- the in-place list

    function openList(inspector, model) {
        clickButton(inspector)
        list(inspector).subtasksModel = model
        waitForRendering(inspector)
        QtHandler.clear()
        return list(inspector)
    }

    function test_typingReloadsReturnCreatesAndEscapeClears() {
        var inspector = createInspector()
        var picker = openList(inspector, noSubtasks)
        verify(shows(picker, "noSelectionLabel"))
        compare(part(picker, "noSelectionLabel").text, "No subtasks available")
        var field = part(picker, "filterTextInput")
        mouseClick(field)
        keyClick(Qt.Key_Return)
        compare(recorded(), [], "Return on an empty field creates nothing")

        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        compare(recorded(), ["filterSubtasksDisplayContentBy(extInspectorSubtasksInPlacePickerSelector,T1,P1,a)",
                             "filterSubtasksDisplayContentBy(extInspectorSubtasksInPlacePickerSelector,T1,P1,ab)"])
        QtHandler.clear()
        keyClick(Qt.Key_Return)
        compare(recorded(), ["addSubtaskForTask(P1,T1,ab)",
                             "filterSubtasksDisplayContentBy(extInspectorSubtasksInPlacePickerSelector,T1,P1,)",
                             "filterSubtasksDisplayContentBy(extInspectorSubtasksInPlacePickerSelector,T1,P1,)"])
        compare(field.text, "")

        keyClick(Qt.Key_C)
        QtHandler.clear()
        keyClick(Qt.Key_Escape)
        compare(field.text, "")
        compare(recorded(), ["filterSubtasksDisplayContentBy(extInspectorSubtasksInPlacePickerSelector,T1,P1,)"])
    }

    function test_aClickCompletesAnOpenSubtaskAndReopensADoneOne() {
        var inspector = createInspector()
        var picker = openList(inspector, mixedSubtasks)
        var shown = lines(inspector)
        mouseClick(shown[0])
        mouseClick(shown[1])
        compare(recorded(), ["completeItem(S3,true)",
                             "refreshSubtasksOfSelector(extInspectorSubtasksInPlacePickerSelector)",
                             "uncompleteItem(S4,true)",
                             "refreshSubtasksOfSelector(extInspectorSubtasksInPlacePickerSelector)"])
    }
}
