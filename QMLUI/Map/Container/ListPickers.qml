import QtQuick 2.10
import QtQuick.Window 2.2
import ".."

// The container's list pickers and menus: those of the ribbon, the scope
// bar, the footers' automate buttons, the library's bottom bar, the list
// shown, a dashboard panel, a kanban lane and the zoom scale. Each is hidden
// until its opener shows it; a choice closes it before the scene controller
// hears of it. The parts they hang from come as properties: the ribbon, the
// scope bar, the top bar, the library list and its dock, the task area, the
// floating zoom button and the three footers with an automate button.
// A container made in a shown window makes its pickers at once; the
// start-up's, made while the window is hidden, makes them when the window
// has shown its first frame (makePickers()) or when one is opened first.
Item {
    id: listPickers

    property real pixelScaleFactor: 1
    property int fontRenderType: Text.QtRendering
    property Item positioningTarget: null
    property int statusBarTopInset: 0
    property int navigationBarBottomInset: 0
    property bool projectDockVisible: false
    property Item ribbon: null
    property Item scopeBar: null
    property Item topBar: null
    property Item library: null
    property Item libraryDock: null
    property Item taskArea: null
    property Item zoomButton: null
    // Hosts with a footer: footerRightIconRow and automateButton.
    property Item taskHost: null
    property Item projectHost: null
    property Item contextHost: null

    readonly property bool anyShown: pickers().some(function(picker) { return picker && picker.visible })
    // Hung below the ribbon by the container at each opening; null until
    // the pickers are made (madeManageCloudMenu() makes them).
    readonly property Item manageCloudMenu: manageCloudPicker
    // A kanban board keeps its lane while the lane's menu is open.
    readonly property bool laneMenuShown: swimlaneActionPicker ? swimlaneActionPicker.visible : false

    // The ribbon's full menu reports the tab chosen, from tab 1 on.
    signal ribbonTabChosen(int tab)

    // The pickers, null until made.
    property Item ribbonFullMenuPicker: null
    property Item ribbonTaskStylePicker: null
    property Item ribbonSortPicker: null
    property Item ribbonTaskFilterPicker: null
    property Item ribbonAutomatePicker: null
    property Item ribbonImportPicker: null
    property Item scopeBarPicker: null
    property Item detailsTaskAutomatePicker: null
    property Item detailsProjectAutomatePicker: null
    property Item detailsContextAutomatePicker: null
    property Item actionBarActionPicker: null
    property Item actionBarViewStylePicker: null
    property Item actionBarGroupStylePicker: null
    property Item actionBarColumnStylePicker: null
    property Item actionBarViewFilterPicker: null
    property Item actionBarViewScalePicker: null
    property Item sortProjectsPicker: null
    property Item sortContextsPicker: null
    property Item focusActionPicker: null
    property Item projectsActionPicker: null
    property Item contextsActionPicker: null
    property Item dashboardPanelActionPicker: null
    property Item swimlaneActionPicker: null
    property Item manageCloudPicker: null

    ContainerShared { id: shared }

    function trace(text) { shared.trace(text) }
    function sceneController() { return shared.sceneController() }

    function pickers() {
        return [ribbonFullMenuPicker, ribbonTaskStylePicker, ribbonSortPicker, ribbonTaskFilterPicker,
                ribbonAutomatePicker, ribbonImportPicker, scopeBarPicker, detailsTaskAutomatePicker,
                detailsProjectAutomatePicker, detailsContextAutomatePicker, actionBarActionPicker,
                actionBarViewStylePicker, actionBarGroupStylePicker, actionBarColumnStylePicker,
                actionBarViewFilterPicker, actionBarViewScalePicker, sortProjectsPicker, sortContextsPicker,
                focusActionPicker, projectsActionPicker, contextsActionPicker, dashboardPanelActionPicker,
                swimlaneActionPicker, manageCloudPicker]
    }

    function hideAll() {
        pickers().forEach(function(picker) {
            if (picker)
                picker.visible = false
        })
    }

    function makePickers() {
        pickerSetLoader.active = true
    }

    function madeManageCloudMenu() {
        makePickers()
        return manageCloudPicker
    }

    Component.onCompleted: {
        if (!Window.window || Window.window.visible)
            makePickers()
    }

    // A list picker's choice: the picker closes before the controller acts,
    // then its marks go. Without the controller it only closes.
    function reportListChoice(picker, report) {
        picker.visible = false
        if (!sceneController())
            return
        report()
        picker.resetSelection()
    }

    function ribbonBottom() {
        return ribbon ? ribbon.y + ribbon.height : 0
    }

    function slideInAdjustX() {
        return library ? library.slideInAdjustX : 0
    }

    // The centre of a ribbon button from its inset and width.
    function ribbonButtonCentre(inset, buttonWidth) {
        return slideInAdjustX() + inset + buttonWidth / 2
    }

    // ------------------------------------------------------ the ribbon

    function showFullMenuPicker(selectedTab) {
        makePickers()
        ribbonFullMenuPicker.model = QtHandler.tabBarMenuPickerList()
        ribbonFullMenuPicker.resetSelection()
        ribbonFullMenuPicker.setSelectedForIndex(selectedTab - 1)
        ribbonFullMenuPicker.visible = true
    }

    function showTaskStylePicker(pointToInset) {
        makePickers()
        ribbonTaskStylePicker.pointToX = slideInAdjustX() + pointToInset
        ribbonTaskStylePicker.model = QtHandler.taskStylePickerList()
        ribbonTaskStylePicker.resetSelection()
        ribbonTaskStylePicker.setSelectedForIndex(QtHandler.taskStylePickerSelection())
        ribbonTaskStylePicker.visible = true
    }

    function showSortPicker() {
        makePickers()
        ribbonSortPicker.resetSelection()
        ribbonSortPicker.setSelectedForIndex(QtHandler.sortTasksPickerSelection())
        ribbonSortPicker.visible = true
    }

    // Keeps the marks of earlier openings.
    function showTaskFilterPicker() {
        makePickers()
        ribbonTaskFilterPicker.setSelectedForIndex(QtHandler.taskFilterPickerSelection())
        ribbonTaskFilterPicker.visible = true
    }

    function showAutomatePicker() {
        makePickers()
        ribbonAutomatePicker.visible = true
    }
    function showImportPicker() {
        makePickers()
        ribbonImportPicker.visible = true
    }

    // The scope bar's height below the top of the task area.
    function scopeBarBottom() {
        return taskArea && scopeBar ? taskArea.y + scopeBar.height : 0
    }

    function showScopePicker() {
        makePickers()
        scopeBarPicker.model = QtHandler.scopePickerList()
        scopeBarPicker.resetSelection()
        scopeBarPicker.visible = true
    }

    // ---------------------------------------- automate and the library

    // The automate pickers stand one automate button height, and the
    // device's bottom inset, above the host's lower edge.
    function footerAutomatePickerY(host, button, pickerHeight) {
        return host.y + host.height - button.height - pickerHeight - navigationBarBottomInset
    }

    function footerAutomateButtonCentre(host, row, button) {
        return host.x + row.x + button.x + Math.floor(button.width / 2)
    }

    function showTaskAutomatePicker() {
        makePickers()
        detailsTaskAutomatePicker.model = QtHandler.taskAutomateActionList()
        detailsTaskAutomatePicker.visible = true
    }

    function showProjectAutomatePicker() {
        makePickers()
        detailsProjectAutomatePicker.visible = true
    }
    function showContextAutomatePicker() {
        makePickers()
        detailsContextAutomatePicker.visible = true
    }

    function libraryFooterTop() {
        return libraryDock && library ? libraryDock.y + libraryDock.height - library.footerHeight : 0
    }

    function libraryFooterCentre() {
        return library ? library.footerInset + library.footerWidth / 2 : 0
    }

    function libraryWheelButtonCentre() {
        return library ? library.footerInset + library.wheelButtonInset + library.wheelButtonWidth / 2 : 0
    }

    function showSortProjectsPicker() {
        makePickers()
        sortProjectsPicker.setSelectedForIndex(QtHandler.sortProjectsPickerSelection())
        sortProjectsPicker.visible = true
    }

    function showSortContextsPicker() {
        makePickers()
        sortContextsPicker.setSelectedForIndex(QtHandler.sortContextsPickerSelection())
        sortContextsPicker.visible = true
    }

    // A fresh list at each opening, so the rows follow the library's
    // selection.
    function showLibraryActionPicker(picker, entries) {
        makePickers()
        picker.model = entries
        picker.lineCount = entries.length
        picker.visible = true
    }

    function showFocusActionPicker() {
        makePickers()
        showLibraryActionPicker(focusActionPicker, QtHandler.focusActionPickerList())
    }
    function showProjectsActionPicker() {
        makePickers()
        showLibraryActionPicker(projectsActionPicker, QtHandler.projectsActionPickerList())
    }
    function showContextsActionPicker() {
        makePickers()
        showLibraryActionPicker(contextsActionPicker, QtHandler.contextsActionPickerList())
    }

    // ------------------------------------------------ the list shown

    // The menu of the list shown: from the ribbon centred over the area
    // right of the library, from the top bar under its title.
    function showActionBarPickerForUID(type, uid, compactMode) {
        makePickers()
        trace("QML++ showActionBarPickerForUID " + type + " with uid " + uid)
        var picker = actionBarActionPicker
        if (compactMode) {
            picker.pointToX = Math.floor(width / 2)
            if (projectDockVisible)
                picker.pointToX += Math.floor(libraryDock.width / 2)
            picker.pointToY = statusBarTopInset + ribbon.implicitHeightTabBar
        } else {
            picker.pointToX = topBar.mapToItem(listPickers, topBar.dropMenuInsetX, 0).x
            picker.pointToY = topBar.mapToItem(listPickers, 0, topBar.dropMenuInsetY).y
        }
        picker.x = picker.pointToX - Math.floor(picker.width / 2)
        picker.y = picker.pointToY
        trace("mapExtTopBar.dropMenuInsetX " + topBar.dropMenuInsetX)
        trace("mapExtTopBar.dropMenuInsetY " + topBar.dropMenuInsetY)
        trace("actionBarActionPicker.pointToX " + picker.pointToX)
        trace("actionBarActionPicker.pointToY " + picker.pointToY)
        trace("actionBarActionPicker.y " + picker.y)
        trace("actionBarActionPicker.width " + picker.width)
        picker.type = type
        picker.uid = uid
        picker.model = QtHandler.actionBarShowOptionsForSelection(type, uid)
        picker.resetSelection()
        picker.visible = true
    }

    function showActionBarViewStylePicker() {
        makePickers()
        trace("QML++ showActionBarViewStylePicker")
        showTopBarMenuPicker(actionBarViewStylePicker, topBar.viewStyleMenuInsetX,
                             topBar.viewStyleMenuInsetY, QtHandler.actionBarViewStylesForSelection())
    }

    function showActionBarGroupStylePicker() {
        makePickers()
        trace("QML++ showActionBarGroupStylePicker")
        showTopBarMenuPicker(actionBarGroupStylePicker, topBar.groupStyleMenuInsetX,
                             topBar.groupStyleMenuInsetY, QtHandler.actionBarGroupingStylesForSelection())
    }

    function showActionBarColumnStylePicker() {
        makePickers()
        trace("QML++ showActionBarColumnStylePicker")
        showTopBarMenuPicker(actionBarColumnStylePicker, topBar.columnStyleMenuInsetX,
                             topBar.columnStyleMenuInsetY, QtHandler.actionBarColumnStylesForSelection())
    }

    // The current sort is marked after the old marks are cleared.
    function showActionBarViewFilterPicker() {
        makePickers()
        trace("QML++ showActionBarViewFilterPicker")
        showTopBarMenuPicker(actionBarViewFilterPicker, topBar.viewFilterMenuInsetX,
                             topBar.viewFilterMenuInsetY, QtHandler.actionBarViewFilterForSelection(),
                             QtHandler.sortTasksPickerSelection())
    }

    // Hangs the picker under the top bar button whose centre and lower edge
    // are (insetX, insetY) in the top bar; marks the row markedRow if given.
    function showTopBarMenuPicker(picker, insetX, insetY, entries, markedRow) {
        makePickers()
        picker.pointToX = topBar.mapToItem(listPickers, insetX, 0).x
        picker.pointToY = topBar.mapToItem(listPickers, 0, insetY).y
        picker.y = picker.pointToY
        picker.x = picker.pointToX - Math.floor(picker.width / 2)
        picker.model = entries
        picker.resetSelection()
        if (markedRow !== undefined)
            picker.setSelectedForIndex(markedRow)
        picker.visible = true
    }

    // ------------------------------ panel, lane and zoom scale menus

    // The menu opens above the point when its entries would reach past the
    // container's bottom. The test is made with the height of the new
    // entries: the previous ones may have been fewer.
    function showDashboardPickerForPanelUIDAt(uid, x, y) {
        makePickers()
        var picker = dashboardPanelActionPicker
        trace("QML++ showDashboardPickerForPanelUIDAt " + uid + " at " + x + "," + y)
        picker.pointToX = x
        picker.pointToY = y + 4 * pixelScaleFactor
        picker.panelUID = uid
        picker.model = QtHandler.dashboardShowOptionsForPanelPickerList(uid)
        trace("  y:" + y)
        trace("  dashboardPanelActionPicker.height:" + picker.height)
        trace("  mapLayoutItem.height:" + height)
        if (y + picker.height > height) {
            picker.direction = 1
            picker.y = y - 48 * pixelScaleFactor - picker.height
        } else {
            picker.direction = 0
            picker.y = y + 4 * pixelScaleFactor
        }
        picker.resetSelection()
        picker.visible = true
    }

    // Always below the point.
    function showSwimlanePickerForSwimlaneUIDAt(uid, x, y) {
        makePickers()
        var picker = swimlaneActionPicker
        trace("QML++ showSwimlanePickerForSwimlaneUID " + uid + " at " + x + "," + y)
        picker.y = y + 4 * pixelScaleFactor
        picker.pointToX = x
        picker.pointToY = y + 4 * pixelScaleFactor
        picker.swimLaneUID = uid
        picker.model = QtHandler.kanbanShowOptionsForSwimLanePickerList(uid)
        picker.resetSelection()
        picker.visible = true
    }

    // The zoom menu hangs from the ribbon's zoom button or stands on the
    // floating zoom button, whichever opened it last.
    function showTopBarZoomScalePicker(pointToInset) {
        makePickers()
        trace("QML++ showTopBarZoomScalePicker")
        openZoomScalePicker(0, slideInAdjustX() + pointToInset, ribbonBottom())
    }

    function showActionBarZoomScalePicker() {
        makePickers()
        trace("QML++ showActionBarZoomScalePicker")
        openZoomScalePicker(1, zoomButton.x + Math.floor(zoomButton.width / 2), zoomButton.y)
    }

    // Above the point, the picker stands on it with the height of its new
    // entries.
    function openZoomScalePicker(direction, pointToX, pointToY) {
        var picker = actionBarViewScalePicker
        picker.model = QtHandler.actionBarViewScalesForSelection()
        picker.resetSelection()
        picker.direction = direction
        picker.pointToX = pointToX
        picker.pointToY = pointToY
        picker.x = pointToX - Math.floor(picker.width / 2)
        picker.y = direction === 1 ? pointToY - picker.height : pointToY
        picker.visible = true
    }

    Loader {
        id: pickerSetLoader
        anchors.fill: parent
        active: false
        sourceComponent: Component {
            Item {
                // Each picker is published on the region under its name.
                Component.onCompleted: {
                    listPickers.ribbonFullMenuPicker = ribbonFullMenuPicker
                    listPickers.ribbonTaskStylePicker = ribbonTaskStylePicker
                    listPickers.ribbonSortPicker = ribbonSortPicker
                    listPickers.ribbonTaskFilterPicker = ribbonTaskFilterPicker
                    listPickers.ribbonAutomatePicker = ribbonAutomatePicker
                    listPickers.ribbonImportPicker = ribbonImportPicker
                    listPickers.scopeBarPicker = scopeBarPicker
                    listPickers.detailsTaskAutomatePicker = detailsTaskAutomatePicker
                    listPickers.detailsProjectAutomatePicker = detailsProjectAutomatePicker
                    listPickers.detailsContextAutomatePicker = detailsContextAutomatePicker
                    listPickers.actionBarActionPicker = actionBarActionPicker
                    listPickers.actionBarViewStylePicker = actionBarViewStylePicker
                    listPickers.actionBarGroupStylePicker = actionBarGroupStylePicker
                    listPickers.actionBarColumnStylePicker = actionBarColumnStylePicker
                    listPickers.actionBarViewFilterPicker = actionBarViewFilterPicker
                    listPickers.actionBarViewScalePicker = actionBarViewScalePicker
                    listPickers.sortProjectsPicker = sortProjectsPicker
                    listPickers.sortContextsPicker = sortContextsPicker
                    listPickers.focusActionPicker = focusActionPicker
                    listPickers.projectsActionPicker = projectsActionPicker
                    listPickers.contextsActionPicker = contextsActionPicker
                    listPickers.dashboardPanelActionPicker = dashboardPanelActionPicker
                    listPickers.swimlaneActionPicker = swimlaneActionPicker
                    listPickers.manageCloudPicker = manageCloudPicker
                }

                // The ribbon's and the scope bar's list pickers hang from the lower
                // edge of their bar, under the centre of their button.
                ContainerStringPicker {
                    id: ribbonFullMenuPicker
                    pickers: listPickers
                    objectName: "ribbonFullMenuPicker"
                    title: qsTr("Menu")
                    y: ribbonBottom()
                    pointToY: ribbonBottom()
                    pointToX: ribbon ? ribbonButtonCentre(ribbon.ribbonFullMenuInset, ribbon.ribbonFullMenuWidth) : 0
                    lineCount: model === undefined ? 0 : model.length
                    // Its rows stand for the ribbon's tabs from tab 1 on.
                    onListSelectionChanged: {
                        visible = false
                        listPickers.ribbonTabChosen(index + 1)
                        resetSelection()
                    }
                }
                ContainerStringPicker {
                    id: ribbonTaskStylePicker
                    pickers: listPickers
                    objectName: "ribbonTaskStylePicker"
                    title: qsTr("Task Style")
                    y: ribbonBottom()
                    pointToY: ribbonBottom()
                    lineCount: 3
                    onListSelectionChanged: reportListChoice(ribbonTaskStylePicker, function() {
                        QtHandler.taskStylePickerSelectionChanged(index)
                    })
                }
                ContainerStringPicker {
                    id: ribbonSortPicker
                    pickers: listPickers
                    objectName: "ribbonSortPicker"
                    title: qsTr("Auto Sort")
                    y: ribbonBottom()
                    pointToY: ribbonBottom()
                    pointToX: ribbon ? ribbonButtonCentre(ribbon.ribbonSortInset, ribbon.ribbonSortWidth) : 0
                    lineCount: 6
                    model: sceneController() ? QtHandler.sortTasksPickerList() : 0
                    onListSelectionChanged: reportListChoice(ribbonSortPicker, function() {
                        QtHandler.sortTasksPickerSelectionChanged(index)
                    })
                }
                ContainerStringPicker {
                    id: ribbonTaskFilterPicker
                    pickers: listPickers
                    objectName: "ribbonTaskFilterPicker"
                    title: qsTr("Filter")
                    y: ribbonBottom()
                    pointToY: ribbonBottom()
                    pointToX: ribbon ? ribbonButtonCentre(ribbon.ribbonTaskFilterInset, ribbon.ribbonTaskFilterWidth) : 0
                    lineCount: 5
                    model: sceneController() ? QtHandler.taskFilterPickerList() : 0
                    onListSelectionChanged: reportListChoice(ribbonTaskFilterPicker, function() {
                        QtHandler.taskFilterPickerSelectionChanged(index)
                    })
                }
                ContainerStringPicker {
                    id: ribbonAutomatePicker
                    pickers: listPickers
                    objectName: "ribbonAutomatePicker"
                    title: qsTr("Automate")
                    y: ribbonBottom()
                    pointToY: ribbonBottom()
                    pointToX: ribbon ? ribbonButtonCentre(ribbon.ribbonAutomateInset, ribbon.ribbonAutomateWidth) : 0
                    model: sceneController() ? QtHandler.automatePickerList() : 0
                    onListSelectionChanged: reportListChoice(ribbonAutomatePicker, function() {
                        QtHandler.automatePickerSelectionChanged(index)
                    })
                }
                ContainerActionPicker {
                    id: ribbonImportPicker
                    pickers: listPickers
                    objectName: "ribbonImportPicker"
                    title: qsTr("Import")
                    y: ribbonBottom()
                    pointToY: ribbonBottom()
                    pointToX: ribbon ? ribbonButtonCentre(ribbon.ribbonImportInset, ribbon.ribbonImportWidth) : 0
                    model: sceneController() ? QtHandler.importPickerList() : 0
                    onListSelectionChanged: reportListChoice(ribbonImportPicker, function() {
                        QtHandler.importPickerSelectionChanged(action)
                    })
                }
                // As high as it is, whatever the number of scopes; further rows
                // scroll.
                ContainerStringPicker {
                    id: scopeBarPicker
                    pickers: listPickers
                    objectName: "scopeBarPicker"
                    y: scopeBarBottom()
                    pointToY: scopeBarBottom()
                    pointToX: taskArea && scopeBar ? taskArea.x + scopeBar.scopeButtonInset + scopeBar.scopeButtonWidth / 2 : 0
                    height: 186 * pixelScaleFactor
                    onListSelectionChanged: reportListChoice(scopeBarPicker, function() {
                        QtHandler.scopePickerSelectionChanged(index)
                    })
                }

                // The automate pickers stand on their footer's automate button,
                // one button height above the host's lower edge.
                ContainerActionPicker {
                    id: detailsTaskAutomatePicker
                    pickers: listPickers
                    objectName: "detailsTaskAutomatePicker"
                    title: qsTr("Automate")
                    direction: 1
                    y: taskHost ? footerAutomatePickerY(taskHost, taskHost.automateButton, height) : 0
                    pointToY: y
                    pointToX: taskHost ? footerAutomateButtonCentre(taskHost, taskHost.footerRightIconRow, taskHost.automateButton) : 0
                    onListSelectionChanged: reportListChoice(detailsTaskAutomatePicker, function() {
                        QtHandler.taskAutomateActionListSelectionChanged(action)
                    })
                }
                ContainerActionPicker {
                    id: detailsProjectAutomatePicker
                    pickers: listPickers
                    objectName: "detailsProjectAutomatePicker"
                    title: qsTr("Project")
                    direction: 1
                    y: projectHost ? footerAutomatePickerY(projectHost, projectHost.automateButton, height) : 0
                    pointToY: y
                    pointToX: projectHost ? footerAutomateButtonCentre(projectHost, projectHost.footerRightIconRow, projectHost.automateButton) : 0
                    model: sceneController() ? QtHandler.projectAutomateActionList() : 0
                    onListSelectionChanged: reportListChoice(detailsProjectAutomatePicker, function() {
                        QtHandler.projectAutomateActionListSelectionChanged(action)
                    })
                }
                ContainerActionPicker {
                    id: detailsContextAutomatePicker
                    pickers: listPickers
                    objectName: "detailsContextAutomatePicker"
                    title: qsTr("Context")
                    direction: 1
                    y: contextHost ? footerAutomatePickerY(contextHost, contextHost.automateButton, height) : 0
                    pointToY: y
                    pointToX: contextHost ? footerAutomateButtonCentre(contextHost, contextHost.footerRightIconRow, contextHost.automateButton) : 0
                    model: sceneController() ? QtHandler.contextAutomateActionList() : 0
                    onListSelectionChanged: reportListChoice(detailsContextAutomatePicker, function() {
                        QtHandler.contextAutomateActionListSelectionChanged(action)
                    })
                }
                // Placed by its opener at each opening.
                ContainerStringPicker {
                    id: manageCloudPicker
                    pickers: listPickers
                    objectName: "manageCloudPicker"
                    title: qsTr("Manage Cloud")
                    y: ribbonBottom()
                    model: sceneController() ? QtHandler.manageCloudPickerList() : 0
                    onListSelectionChanged: reportListChoice(manageCloudPicker, function() {
                        QtHandler.manageCloudPickerSelectionChanged(index)
                    })
                }
                // The library's pickers stand on the upper edge of its bottom bar;
                // the device's bottom inset lifts them, not their pointer.
                ContainerStringPicker {
                    id: sortProjectsPicker
                    pickers: listPickers
                    objectName: "sortProjectsPicker"
                    title: qsTr("Sort Projects")
                    direction: 1
                    y: libraryFooterTop() - height - listPickers.navigationBarBottomInset
                    pointToY: libraryFooterTop() - height
                    pointToX: libraryFooterCentre()
                    model: sceneController() ? QtHandler.sortProjectsPickerList() : 0
                    onListSelectionChanged: reportListChoice(sortProjectsPicker, function() {
                        QtHandler.sortProjectsPickerSelectionChanged(index)
                    })
                }
                ContainerStringPicker {
                    id: sortContextsPicker
                    pickers: listPickers
                    objectName: "sortContextsPicker"
                    title: qsTr("Sort Contexts")
                    direction: 1
                    y: libraryFooterTop() - height - listPickers.navigationBarBottomInset
                    pointToY: libraryFooterTop() - height
                    pointToX: libraryFooterCentre()
                    model: sceneController() ? QtHandler.sortContextsPickerList() : 0
                    onListSelectionChanged: reportListChoice(sortContextsPicker, function() {
                        QtHandler.sortContextsPickerSelectionChanged(index)
                    })
                }
                ContainerStringPicker {
                    id: focusActionPicker
                    pickers: listPickers
                    objectName: "focusActionPicker"
                    title: qsTr("Focus Actions")
                    direction: 1
                    y: libraryFooterTop() - height - listPickers.navigationBarBottomInset
                    pointToY: libraryFooterTop() - height
                    pointToX: libraryWheelButtonCentre()
                    lineCount: model === undefined ? 0 : model.length
                    onListSelectionChanged: reportListChoice(focusActionPicker, function() {
                        QtHandler.focusActionPickerSelectionChanged(index)
                    })
                }
                ContainerStringPicker {
                    id: projectsActionPicker
                    pickers: listPickers
                    objectName: "projectsActionPicker"
                    title: qsTr("Project Actions")
                    direction: 1
                    y: libraryFooterTop() - height - listPickers.navigationBarBottomInset
                    pointToY: libraryFooterTop() - height
                    pointToX: libraryWheelButtonCentre()
                    lineCount: model === undefined ? 0 : model.length
                    onListSelectionChanged: reportListChoice(projectsActionPicker, function() {
                        QtHandler.projectsActionPickerSelectionChanged(index)
                    })
                }
                ContainerStringPicker {
                    id: contextsActionPicker
                    pickers: listPickers
                    objectName: "contextsActionPicker"
                    title: qsTr("Context Actions")
                    direction: 1
                    y: libraryFooterTop() - height - listPickers.navigationBarBottomInset
                    pointToY: libraryFooterTop() - height
                    pointToX: libraryWheelButtonCentre()
                    lineCount: model === undefined ? 0 : model.length
                    onListSelectionChanged: reportListChoice(contextsActionPicker, function() {
                        QtHandler.contextsActionPickerSelectionChanged(index)
                    })
                }

                // The menus of the list shown, placed, filled and shown by their
                // openers; a choice goes to the controller with the picker's uid.
                ContainerActionPicker {
                    id: actionBarActionPicker
                    pickers: listPickers
                    objectName: "actionBarActionPicker"
                    property string type: ""
                    property string uid: ""
                    width: 300 * pixelScaleFactor
                    title: type === "P" ? qsTr("Project Actions") : type === "C" ? qsTr("Context Actions")
                         : type === "D" ? qsTr("Dashboard Actions") : qsTr("Actions")
                    onListSelectionChanged: reportListChoice(actionBarActionPicker, function() {
                        QtHandler.actionBarShowOptionsForSelectionChanged(action, uid)
                    })
                }
                ContainerActionPicker {
                    id: actionBarViewStylePicker
                    pickers: listPickers
                    objectName: "actionBarViewStylePicker"
                    property string type: ""
                    property string uid: ""
                    width: 300 * pixelScaleFactor
                    title: qsTr("View Style")
                    onListSelectionChanged: reportListChoice(actionBarViewStylePicker, function() {
                        QtHandler.actionBarViewStylesForSelectionChanged(action, uid)
                    })
                }
                ContainerActionPicker {
                    id: actionBarGroupStylePicker
                    pickers: listPickers
                    objectName: "actionBarGroupStylePicker"
                    property string type: ""
                    property string uid: ""
                    width: 300 * pixelScaleFactor
                    title: qsTr("Group Style")
                    onListSelectionChanged: reportListChoice(actionBarGroupStylePicker, function() {
                        QtHandler.actionBarGroupingStylesForSelectionChanged(action, uid)
                    })
                }
                ContainerActionPicker {
                    id: actionBarColumnStylePicker
                    pickers: listPickers
                    objectName: "actionBarColumnStylePicker"
                    property string type: ""
                    property string uid: ""
                    width: 300 * pixelScaleFactor
                    title: qsTr("Column Style")
                    onListSelectionChanged: reportListChoice(actionBarColumnStylePicker, function() {
                        QtHandler.actionBarColumnStylesForSelectionChanged(action, uid)
                    })
                }
                ContainerActionPicker {
                    id: actionBarViewFilterPicker
                    pickers: listPickers
                    objectName: "actionBarViewFilterPicker"
                    property string type: ""
                    property string uid: ""
                    width: 300 * pixelScaleFactor
                    title: qsTr("Sort by")
                    onListSelectionChanged: reportListChoice(actionBarViewFilterPicker, function() {
                        QtHandler.actionBarViewFilterForSelectionChanged(action, uid)
                    })
                }
                // The menus of a dashboard panel, of a kanban lane and of the zoom
                // scale; their openers place and fill them.
                ContainerActionPicker {
                    id: dashboardPanelActionPicker
                    pickers: listPickers
                    objectName: "dashboardPanelActionPicker"
                    property string panelUID: ""
                    title: qsTr("Dashboard Actions")
                    width: 300 * pixelScaleFactor
                    direction: 0
                    onListSelectionChanged: reportListChoice(dashboardPanelActionPicker, function() {
                        QtHandler.dashboardShowOptionsForPanelPickerSelectionChanged(action, panelUID)
                    })
                }
                ContainerActionPicker {
                    id: swimlaneActionPicker
                    pickers: listPickers
                    objectName: "swimlaneActionPicker"
                    property string swimLaneUID: ""
                    title: qsTr("Swimlane Actions")
                    width: 300 * pixelScaleFactor
                    direction: 0
                    onListSelectionChanged: reportListChoice(swimlaneActionPicker, function() {
                        QtHandler.kanbanShowOptionsForSwimLanePickerSelectionChanged(action, swimLaneUID)
                    })
                    onColorSelectionChanged: reportListChoice(swimlaneActionPicker, function() {
                        QtHandler.kanbanShowOptionsForSwimLanePickerColorSelectionChanged(index, swimLaneUID)
                    })
                }
                ContainerActionPicker {
                    id: actionBarViewScalePicker
                    pickers: listPickers
                    objectName: "actionBarViewScalePicker"
                    title: qsTr("Zoom Scale")
                    width: 140 * pixelScaleFactor
                    onListSelectionChanged: reportListChoice(actionBarViewScalePicker, function() {
                        QtHandler.actionBarViewScalesForSelectionChanged(action)
                    })
                }
            }
        }
    }
}
