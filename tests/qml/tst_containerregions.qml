import QtQuick 2.10
import QtQuick.Window 2.2
import QtTest 1.2

// The regions of the main container, each on its own: every one loads and
// draws without the container, with nothing set; what one region needs of
// another comes in through its properties and goes out through its signals.
DocumentTestCase {
    id: testCase
    name: "ContainerRegions"

    readonly property string folder: "qrc:/QMLUI/Map/Container/"

    function load(name, properties) {
        var component = Qt.createComponent(folder + name + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        var item = createItem(component, properties)
        if (item.width !== undefined)
            verify(waitForRendering(testCase))
        return item
    }

    SignalSpy {
        id: spy
    }

    function spyOn(target, signalName) {
        spy.clear()
        spy.target = target
        spy.signalName = signalName
    }

    function test_regionLoadsOnItsOwn_data() {
        return ["ContainerShared", "AutomateDotsButton", "TaskArea", "TaskDropArea", "BarStack", "FloatingZoomButton",
                "FloatingAddButton", "SideBarRight", "SettingsHosts", "LibraryDock", "Overlays", "ListPickers",
                "FieldPickers", "Panels"].map(function(name) {
            return { tag: name, name: name }
        })
    }

    function test_regionLoadsOnItsOwn(data) {
        load(data.name)
        load(data.name, { width: 800, height: 600 })
    }

    // The shade stands while the container says a picker is open; a press
    // on it goes to the container, which closes them.
    function test_pickerShadeReportsItsPress() {
        var overlays = load("Overlays", { width: 400, height: 300 })
        var shade = part(overlays, "pickerBackgroundOverlay")
        verify(!shade.visible)
        overlays.pickerShown = true
        verify(shade.visible)
        spyOn(overlays, "pickerShadePressed")
        mouseClick(shade, 200, 150)
        compare(spy.count, 1)
    }

    // The region tells whether any of its pickers is open, and a choice in
    // the ribbon's full menu reports the tab it stands for.
    function test_listPickersReportOpenPickersAndTheTabChosen() {
        var pickers = load("ListPickers", { width: 800, height: 600 })
        verify(!pickers.anyShown)
        pickers.showScopePicker()
        verify(pickers.anyShown)
        pickers.hideAll()
        verify(!pickers.anyShown)
        spyOn(pickers, "ribbonTabChosen")
        var menu = part(pickers, "ribbonFullMenuPicker")
        pickers.showFullMenuPicker(1)
        menu.listSelectionChanged(2, "")
        compare([spy.count, spy.signalArguments[0][0]], [1, 3])
        verify(!menu.visible)
    }

    // The start-up makes the container in a hidden window: the region then
    // makes its pickers only when asked, and a picker opened first opens at
    // once as it would have when made up front.
    Window {
        id: hiddenWindow
        width: 800
        height: 600
        visible: false
    }

    readonly property var listPickerNames: ["ribbonFullMenuPicker", "ribbonTaskStylePicker", "ribbonSortPicker",
        "ribbonTaskFilterPicker", "ribbonAutomatePicker", "ribbonImportPicker", "scopeBarPicker",
        "detailsTaskAutomatePicker", "detailsProjectAutomatePicker", "detailsContextAutomatePicker",
        "actionBarActionPicker", "actionBarViewStylePicker", "actionBarGroupStylePicker",
        "actionBarColumnStylePicker", "actionBarViewFilterPicker", "actionBarViewScalePicker", "sortProjectsPicker",
        "sortContextsPicker", "focusActionPicker", "projectsActionPicker", "contextsActionPicker",
        "dashboardPanelActionPicker", "swimlaneActionPicker", "manageCloudPicker"]

    function hiddenListPickers() {
        var component = Qt.createComponent(folder + "ListPickers.qml")
        compare(component.status, Component.Ready, component.errorString())
        var pickers = createTemporaryObject(component, hiddenWindow.contentItem, { width: 800, height: 600 })
        verify(pickers !== null)
        return pickers
    }

    function test_listPickersOfAHiddenWindowWaitUntilAskedFor_data() {
        return [
            { tag: "opened first", open: function(pickers) { pickers.showScopePicker() }, shown: "scopeBarPicker" },
            { tag: "lane menu first", open: function(pickers) { pickers.showSwimlanePickerForSwimlaneUIDAt("L", 10, 20) },
              shown: "swimlaneActionPicker" },
            { tag: "cloud menu first", open: function(pickers) { pickers.madeManageCloudMenu().visible = true },
              shown: "manageCloudPicker" },
            { tag: "made together", open: function(pickers) { pickers.makePickers() }, shown: "" }
        ]
    }

    function test_listPickersOfAHiddenWindowWaitUntilAskedFor(data) {
        var pickers = hiddenListPickers()
        listPickerNames.forEach(function(name) { compare(findChild(pickers, name), null, name) })
        compare(pickers.manageCloudMenu, null)
        verify(!pickers.anyShown && !pickers.laneMenuShown)
        pickers.hideAll()
        data.open(pickers)
        listPickerNames.forEach(function(name) {
            compare(part(pickers, name).visible, name === data.shown, name)
        })
        compare(pickers.anyShown, data.shown !== "")
        compare(pickers.laneMenuShown, data.shown === "swimlaneActionPicker")
        compare(pickers.manageCloudMenu, part(pickers, "manageCloudPicker"))
        pickers.hideAll()
        verify(!pickers.anyShown)
    }

    // The panels of a hidden window wait the same way; however they are
    // made, they stand in order as the region's last children, the inset
    // band after them, and the one opened first shows.
    readonly property var panelNames: ["uiStylePicker", "authorizePicker", "cloudLoginPicker", "cloudSharePicker",
                                       "statusBarTopInsetOverlay_"]

    function test_panelsOfAHiddenWindowWaitUntilAskedFor_data() {
        return [
            { tag: "appearance first", open: function(panels) { panels.showUIStylePicker() }, shown: "uiStylePicker" },
            { tag: "authorise first", open: function(panels) { panels.showAuthorizePicker() },
              shown: "authorizePicker" },
            { tag: "authorise hung first", open: function(panels) { panels.madeAuthorizePanel().y = 40 }, shown: "" },
            { tag: "account first", open: function(panels) { panels.showCloudLoginPicker() },
              shown: "cloudLoginPicker" },
            { tag: "sharing first", open: function(panels) { panels.showShareOnCloudPicker() },
              shown: "cloudSharePicker" },
            { tag: "made together", open: function(panels) { panels.makePanels() }, shown: "" }
        ]
    }

    function test_panelsOfAHiddenWindowWaitUntilAskedFor(data) {
        var panels = inHiddenWindow("Panels", { width: 800, height: 600 })
        panelNames.forEach(function(name) { compare(findChild(panels, name), null, name) })
        compare(panels.authorizePanel, null)
        verify(!panels.anyShown && !panels.cloudLoginShown)
        panels.hideAll()
        data.open(panels)
        var names = []
        for (var i = 0; i < panels.children.length; ++i)
            names.push(panels.children[i].objectName)
        compare(names.slice(-5), panelNames)
        panelNames.slice(0, 4).forEach(function(name) {
            compare(part(panels, name).visible, name === data.shown, name)
        })
        compare(panels.anyShown, data.shown !== "")
        compare(panels.cloudLoginShown, data.shown === "cloudLoginPicker")
        compare(panels.authorizePanel, part(panels, "authorizePicker"))
        panels.makePanels()
        compare(panels.children.length, names.length)
        panels.hideAll()
        verify(!panels.anyShown)
    }

    // In a shown window they are there from the start.
    function test_listPickersOfAShownWindowAreMadeAtOnce() {
        var pickers = load("ListPickers", { width: 800, height: 600 })
        listPickerNames.forEach(function(name) { verify(!part(pickers, name).visible, name) })
    }

    // The field pickers point at the rows of the inspector given; without
    // one they point at the top.
    Component {
        id: inspectorComponent
        Item {
            y: 40
            property int labelLineHeight: 20
            property int reviewLineY: 100
            property int timelineLineY: 140
            property int contextLineY: 180
            property int raciLineY: 220
            property int securityLineY: 260
            property int projectLineY: 300
            property int kanbanLineY: 340
            property int subtasksLineY: 380
        }
    }

    function test_fieldPickersPointAtTheInspectorsRows() {
        var pickers = load("FieldPickers", { width: 800, height: 600, taskDetailsPickerX: 500 })
        var review = part(pickers, "taskReviewPicker")
        compare([review.pointToX, review.pointToY], [500, 0])
        pickers.inspector = createItem(inspectorComponent)
        compare(pickers.getTopForReview(), 140)
        compare(review.pointToY, 150)
        review.pickerType_ = 1
        compare(review.pointToY, 190)
    }

    // The task inspector's field pickers wait in a hidden window as the list
    // pickers do; the first one opened opens at once with its values, and a
    // value reported before any was made changes nothing.
    readonly property var fieldPickerNames: ["taskReviewPicker", "taskRepeatPicker", "taskContextPicker",
        "taskDurationPicker", "taskProtectionPicker", "taskProjectPicker", "taskKanbanPicker", "taskSubtasksPicker"]

    function test_fieldPickersOfAHiddenWindowWaitUntilAskedFor_data() {
        return [
            { tag: "date first", open: function(pickers) { pickers.showDatePicker(2, "2026-03-04 10:00:00 +0000") },
              shown: "taskReviewPicker", check: function(picker) { compare(picker.pickerType_, 2) } },
            { tag: "duration first", open: function(pickers) { pickers.showDurationPicker(90) },
              shown: "taskDurationPicker", check: function(picker) {} },
            { tag: "project first", open: function(pickers) { pickers.showProjectPicker("P1", "T1") },
              shown: "taskProjectPicker", check: function(picker) { compare([picker.projectUID, picker.itemUID],
                                                                            ["P1", "T1"]) } },
            { tag: "made together", open: function(pickers) { pickers.makePickers() }, shown: "",
              check: function(picker) {} }
        ]
    }

    function test_fieldPickersOfAHiddenWindowWaitUntilAskedFor(data) {
        var component = Qt.createComponent(folder + "FieldPickers.qml")
        compare(component.status, Component.Ready, component.errorString())
        var pickers = createTemporaryObject(component, hiddenWindow.contentItem,
                                            { width: 800, height: 600, taskDetailsPickerX: 500 })
        fieldPickerNames.forEach(function(name) { compare(findChild(pickers, name), null, name) })
        pickers.updateDatePicker(1, "2026-03-04 10:00:00 +0000")
        pickers.updateRepeatPicker("")
        pickers.updateContextPicker()
        pickers.updateDurationPicker(30)
        pickers.updateProtectionPicker(1)
        pickers.hideAll()
        verify(!pickers.anyShown)
        data.open(pickers)
        fieldPickerNames.forEach(function(name) {
            compare(part(pickers, name).visible, name === data.shown, name)
        })
        compare(pickers.anyShown, data.shown !== "")
        if (data.shown !== "") {
            var picker = part(pickers, data.shown)
            data.check(picker)
            compare(picker.pointToX, 500)
        }
        pickers.hideAll()
        verify(!pickers.anyShown)
    }

    function inHiddenWindow(name, properties) {
        var component = Qt.createComponent(folder + name + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        var region = createTemporaryObject(component, hiddenWindow.contentItem, properties)
        verify(region !== null)
        return region
    }

    // The blurs of the frozen glass in a hidden window are made once the
    // window shows with the glass not held back, and are kept when it is
    // held back again; the parts that hold them are there from the start.
    function test_glassOfAHiddenWindowWaitsUntilShownAndReleased_data() {
        return [
            { tag: "bar stack", region: "BarStack", blurs: ["mapExtRibbonBarBackgroundBlur_", "mapLibraryBlur_",
                                                           "mapFilterBarBlur_", "mapExtRibbonBarTasksBlur_"] },
            { tag: "right side bar", region: "SideBarRight",
              blurs: ["mapSideBarRightBackgroundBlur_", "mapSideBarRightTasksBlur_"] }
        ]
    }

    function test_glassOfAHiddenWindowWaitsUntilShownAndReleased(data) {
        var region = inHiddenWindow(data.region, { width: 800, height: 600 })
        function made() { return data.blurs.filter(function(name) { return part(region, name).blur !== null }) }
        compare(made(), [])
        region.frozenGlassHeldBack = true
        hiddenWindow.visible = true
        verify(waitForRendering(region))
        compare(made(), [])
        region.frozenGlassHeldBack = false
        compare(made(), data.blurs)
        region.frozenGlassHeldBack = true
        compare(made(), data.blurs)
        data.blurs.forEach(function(name) {
            var glass = part(region, name)
            verify(!glass.visible, name)
            compare(glass.blur.source, glass.source, name)
            compare([glass.blur.width, glass.blur.height], [glass.width, glass.height], name)
        })
    }

    function cleanup() {
        hiddenWindow.visible = false
    }

    // Away from "osx" the account panel's options button asks the container
    // for the network settings of the backstage.
    function test_accountPanelAsksForTheNetworkSettings() {
        var panels = load("Panels", { width: 800, height: 600 })
        panels.showCloudLoginPicker()
        verify(panels.cloudLoginShown)
        spyOn(panels, "networkSettingsRequested")
        part(panels, "cloudLoginPicker").optionsButtonPressed()
        compare(spy.count, 1)
        verify(!panels.cloudLoginShown)
    }
}
