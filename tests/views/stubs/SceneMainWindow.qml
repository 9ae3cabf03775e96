import QtQuick 2.10
import QtQuick.Window 2.2

// Stub of the main window with the main container's named items. Every
// function the controller may call appends "item.function(arguments)" to
// `calls`, in order; the scroll view's size and offsets can be set.
Window {
    id: stubWindow

    width: 1280
    height: 800
    visible: false

    property var calls: []
    property int actionBarHeight: 0
    // 1 dark, 0 light, as the library's colour style sets it.
    property int uiStyle: -1
    function record(item, name, args) {
        calls = calls.concat([item + "." + name + "(" + (args === undefined ? "" : args.join(",")) + ")"])
    }

    // The template picker of the main window document.
    function loadTemplatePicker() { record("root", "loadTemplatePicker") }
    Item {
        objectName: "applicationTemplatePicker_"
        property var templateModel: null
        property string userDefinedTemplatesFolder: "unset"
        property bool userDefinedTemplatesFolderExists: false
        function show() { stubWindow.record("applicationTemplatePicker_", "show") }
        function hide() { stubWindow.record("applicationTemplatePicker_", "hide") }
    }

    Item {
        id: mapLayoutItem
        objectName: "mapLayoutItem"
        // The content item has no size while the window is hidden.
        width: stubWindow.width
        height: stubWindow.height

        property real uiScaleFactor: 1
        property int actionBarHeight: 0
        property int hiddenByProtection: 0
        property bool isValidDropTarget: false
        property bool ribbonBarVisible: true
        property bool projectDockVisible: true
        property bool inDragOperation: false
        property bool libraryDarkUIStyle: false
        property int librarySolidBackgroundColor_: 0
        // The bars' looks; -1 until the controller sets them.
        property var actionBarDarkUIStyle: "unset"
        property var filterBarDarkUIStyle: "unset"
        property var inspectorDarkUIStyle: "unset"
        property var topBarDarkUIStyle: "unset"
        property int actionBarSolidBackgroundColor_: -1
        property int filterBarSolidBackgroundColor_: -1
        property int inspectorSolidBackgroundColor_: -1
        property int topBarSolidBackgroundColor_: -1
        Item { objectName: "mapExtButtonFilterBar"; property var filterBarDarkUIStyle: "unset" }
        function loadHelpOverlay() { note("loadHelpOverlay") }
        function unloadHelpOverlay() { note("unloadHelpOverlay") }
        function showShareOnCloudPicker() { note("showShareOnCloudPicker") }
        function showCloudLoginPicker() { note("showCloudLoginPicker") }
        property bool ribbonBarShowExpanded: false

        function note(name, args) { stubWindow.record("mapLayoutItem", name, args) }
        // A test takes the panels' names away as if not made yet; making
        // them gives the names back.
        function makePanels() {
            note("makePanels")
            stubCloudLoginPicker.objectName = "cloudLoginPicker"
            stubCloudSharePicker.objectName = "cloudSharePicker"
        }
        // The backstage and the settings inspectors of the shown list.
        function showRibbonBackstage() { note("showRibbonBackstage") }
        function showRibbonBackstageSettings(preselection) { note("showRibbonBackstageSettings", [preselection]) }
        function hideRibbonBackstage() { note("hideRibbonBackstage") }
        property bool settingsOverlayVisible: false
        function showProjectSettingsOverlay() { settingsOverlayVisible = true; note("showProjectSettingsOverlay") }
        function showContextSettingsOverlay() { settingsOverlayVisible = true; note("showContextSettingsOverlay") }
        function showDashboardSettingsOverlay() { settingsOverlayVisible = true; note("showDashboardSettingsOverlay") }
        function hideSettingsOverlays() { settingsOverlayVisible = false; note("hideSettingsOverlays") }
        function isSettingsOverlayVisible() { return settingsOverlayVisible }
        // Two buttons of the action bar.
        Item { objectName: "showCompletedToggleButton"; property bool checked: false }
        Item { objectName: "authorizeButton"; property bool checked: false }
        Item {
            objectName: "mapExtRibbonBackstage"
            visible: false
            function reloadSettingsForCalendar() { stubWindow.record("mapExtRibbonBackstage", "reloadSettingsForCalendar") }
        }
        function setProjectSettingsOverlayEnabled(enabled) { note("setProjectSettingsOverlayEnabled", [enabled]) }
        function setContextSettingsOverlayEnabled(enabled) { note("setContextSettingsOverlayEnabled", [enabled]) }
        function setDashboardSettingsOverlayEnabled(enabled) { note("setDashboardSettingsOverlayEnabled", [enabled]) }
        function setTitleOptionsMenuEnabled(enabled) { note("setTitleOptionsMenuEnabled", [enabled]) }
        function hideAllPicker() { note("hideAllPicker") }
        // No picker shows on the stage: the task area keeps its keys.
        function keysToShownPicker() { return false }
        function showDashboardPickerForPanelUIDAt(uid, x, y) { note("showDashboardPickerForPanelUIDAt", [uid, x, y]) }
        function showSwimlanePickerForSwimlaneUIDAt(uid, x, y) { note("showSwimlanePickerForSwimlaneUIDAt", [uid, x, y]) }
        function endEditMode() { note("endEditMode") }
        function endMenuGridEdit(success) { note("endMenuGridEdit", [success]) }

        // The right side bar that hosts the task inspector.
        property bool sideBarRightVisible: false
        function initSideBarRight(visible) { sideBarRightVisible = visible; note("initSideBarRight", [visible]) }
        function showSideBarRight() { sideBarRightVisible = true; note("showSideBarRight") }
        function hideSideBarRight() { sideBarRightVisible = false; note("hideSideBarRight") }
        function toggleSideBarRight() { sideBarRightVisible = !sideBarRightVisible; note("toggleSideBarRight") }
        function isSideBarRightVisible() { return sideBarRightVisible }
        function loadInspector() { note("loadInspector") }

        Item {
            objectName: "mapExtRibbonBar"
            property int currentMapStyle: -1
            // The ribbon's search mode.
            property bool searchActive: false
            function activateSearch() { searchActive = true; stubWindow.record("mapExtRibbonBar", "activateSearch") }
            function deactivateSearch() { searchActive = false; stubWindow.record("mapExtRibbonBar", "deactivateSearch") }
            property int currentPerspective: -1
            property int taskStyleSelectionIconId: -1
            Item {
                objectName: "ribbonButtonAIDFilter"
                property int currentSelectionIconId: -1
            }
        }

        // The top bar's search field and the scope bar's search section.
        Item {
            objectName: "searchFieldInputDesktop"
            property string text: ""
        }
        Item {
            objectName: "searchFieldFrame"
            function activate() { stubWindow.record("searchFieldFrame", "activate") }
        }
        // The scope bar's field bears the same name.
        Item {
            objectName: "searchFieldFrame"
            function activate() { stubWindow.record("scopeSearchFieldFrame", "activate") }
        }

        // The scope bar: its frame, the bar and its choice row, which fills
        // its rows from the controller by the kind it shows.
        Item {
            objectName: "mapExtScopeBarFrame_"
            property bool showTemporary: true
            Item {
                objectName: "mapExtScopeBar"
                y: 30
                height: 24
                visible: false
            }
        }
        Item {
            objectName: "scopeFieldFrame"
            property var options: []
            property int markedSelector: -2
            property int markedIndex: -2
            function reloadSelectionOptions() {
                var kind = QtHandler.currentFilterSelector()
                options = kind === 0 ? QtHandler.currentViewProjectNameList()
                                     : kind === 1 ? QtHandler.currentViewContextNameList() : []
                stubWindow.record("scopeFieldFrame", "reloadSelectionOptions")
            }
            function setCurrentScopeFilter(selector, index) {
                markedSelector = selector
                markedIndex = index
                stubWindow.record("scopeFieldFrame", "setCurrentScopeFilter", [selector, index])
            }
        }

        // Selection pickers that take the models the controller builds.
        Item { objectName: "projectSelectorPicker_"; property var projectModel: null }
        Item { objectName: "contextSelectorPicker_"; property var contextModel: null }
        Item { objectName: "subtasksSelectorPicker_"; property var subtasksModel: null }

        Item {
            objectName: "mapExtTopBar"
            property int currentMapStyle: -1
            property int currentGroupingStyle: -1
            property int currentColumnStyle: -2
            property real currentScaleFactor: 0
            property string projectTitle: ""
            property bool projectIsReadOnly: false
            property string projectDuration: ""
            property string projectProgress: ""
            property int projectProgressValue: -1
            property int itemSortOrder: -1
            // The search filter switches and their options.
            property bool filterForCompletedActive: false
            property bool filterForEisenhowerActive: false
            property bool filterForReviewDateActive: false
            property bool filterLimitActive: false
            property int filterForCompletedOption: 0
            property int filterForEisenhowerOption: 0
            property int filterForReviewDateOption: 0
            property int filterLimitRows: 0
            property int historyCount: -1
            // The shown list as initTopBar describes it.
            property bool viewStyleSelectionEnabled: false
            property bool viewFilterSelectionEnabled: false
            property bool groupStyleSelectionEnabled: false
            property bool columnStyleSelectionEnabled: false
            property bool projectIsSharedByMe: false
            property bool joinedProjectAsTeamMember: false
            property bool joinedProjectAsManager: false
            property string projectUID: "unset"
            property string projectType: "unset"
            property string displaySpanSubtitle: "unset"
            property string projectCategory: "unset"
            property string projectFlagged: "unset"
            // The part that collapses while the task area scrolls.
            property bool autoCollapseEnabled: false
            property int collapsibleAreaHeight: 0
            property int collapsibleAreaAdjust: 0
            // Which settings inspectors the shown list offers.
            property bool projectActionEnabled: true
            property bool contextActionEnabled: false
            property bool dashboardActionEnabled: false
            property int forwardHistoryCount: -1
        }

        Item {
            objectName: "mapFilterBar"
            property int sideBarButtonType: -1
            // The button shown as picked.
            property int selection: -1
            function hideFilterBar() { stubWindow.record("mapFilterBar", "hideFilterBar") }
            function showFilterBar(preselection, animated) {
                selection = preselection
                stubWindow.record("mapFilterBar", "showFilterBar", [preselection, animated])
            }
            function expandFilterBar(animated, date) {
                stubWindow.record("mapFilterBar", "expandFilterBar", [animated, date])
            }
            function collapseFilterBar(animated, date) {
                stubWindow.record("mapFilterBar", "collapseFilterBar", [animated, date])
            }
            function setFilterBarPickerSelection(row) { selection = row }
            function filterBarPickerSelection() { return selection }
        }

        Item {
            objectName: "mapSideBarRight"
            property int selectionCount: -1
            // Set by a test: the next count asks for two more passes at once.
            property bool askTwiceDuringPass: false
            function setSelectionCount(count, readOnly) {
                selectionCount = count
                if (askTwiceDuringPass) {
                    askTwiceDuringPass = false
                    QtHandler._syncDisplayWithSelectionModel()
                    QtHandler._syncDisplayWithSelectionModel()
                }
                stubWindow.record("mapSideBarRight", "setSelectionCount", [count, readOnly])
            }
        }
        TaskInspectorStub {
            objectName: "mapExtInspector"
            function reviewAllDataForChanges() { stubWindow.record("mapExtInspector", "reviewAllDataForChanges") }
            function editTitle() { stubWindow.record("mapExtInspector", "editTitle") }
        }
        Item { objectName: "projectDock_"; width: 240 }

        // The project and context settings inspectors' details: what is set
        // while itemIsLoading holds is recorded.
        // The settings overlay shown, as currentSettingsOverlay() answers.
        property int shownSettingsOverlay: 0
        function currentSettingsOverlay() { return shownSettingsOverlay }
        Item {
            objectName: "mapExtPSInspector"
            y: 37
            Item {
                objectName: "mapExtPSInspectorDetails"
                property bool itemIsLoading: false
                onItemIsLoadingChanged: stubWindow.record("ps", "itemIsLoading", [itemIsLoading])
                onProjectUIDChanged: stubWindow.record("ps", "projectUID", [itemIsLoading])
                onProjectModifiedDTSChanged: stubWindow.record("ps", "projectModifiedDTS", [itemIsLoading])
                function initUIFromValues() { stubWindow.record("ps", "initUIFromValues", [itemIsLoading]) }
                property string projectUID: "unset"
                property string projectTitle: "unset"
                property string projectParentUID: "unset"
                property string projectParentTitle: "unset"
                property string projectNote: "unset"
                property string projectReviewDTS: "unset"
                property string projectStartDTS: "unset"
                property string projectEndDTS: "unset"
                property string projectCreatedDTS: "unset"
                property string projectModifiedDTS: "unset"
                property int projectIsFlagged: -1
                property int projectCategory: -1
                property int defaults_taskPriority: -1
                property int defaults_taskAIDType: -1
                property int projectRunStatus: -1
                property int projectStatus: -1
                property int projectBackgroundColor: -1
                property int projectStartYear: -1
                property int projectStartMonth: -1
                property int projectStartDay: -1
                property int projectEndYear: -1
                property int projectEndMonth: -1
                property int projectEndDay: -1
                property int projectDefaultViewStyleBehaviour: -1
                property int projectDefaultViewStyle: -1
                property int projectDefaultsBehaviour: -1
                property int raci_O_PillCount: -1
                property int raci_B_PillCount: -1
                property int raci_P_PillCount: -1
                property int raci_T_PillCount: -1
                property int defaultsContextPillCount: -1
                property int defaults_raci_R_PillCount: -1
                property int defaults_raci_A_PillCount: -1
                property int defaults_raci_C_PillCount: -1
                property int defaults_raci_I_PillCount: -1
                property bool projectHasNote: false
                property bool displayProjectOnDashboard: false
                Item { objectName: "extProjectInspectorRACI_O_PillRect" }
                Item { objectName: "extProjectInspectorRACI_B_PillRect" }
                Item { objectName: "extProjectInspectorRACI_P_PillRect" }
                Item { objectName: "extProjectInspectorRACI_T_PillRect" }
                Item { objectName: "extInspectorDefaultsContextPillRect" }
                Item { objectName: "extProjectInspectorDefaultsRACI_R_PillRect" }
                Item { objectName: "extProjectInspectorDefaultsRACI_A_PillRect" }
                Item { objectName: "extProjectInspectorDefaultsRACI_C_PillRect" }
                Item { objectName: "extProjectInspectorDefaultsRACI_I_PillRect" }
            }
        }
        Item {
            objectName: "mapExtCSInspectorDetails"
            property bool itemIsLoading: false
            onItemIsLoadingChanged: stubWindow.record("cs", "itemIsLoading", [itemIsLoading])
            onContextUIDChanged: stubWindow.record("cs", "contextUID", [itemIsLoading])
            function initUIFromValues() { stubWindow.record("cs", "initUIFromValues", [itemIsLoading]) }
            property string contextUID: "unset"
            property string contextTitle: "unset"
            property string contextParentUID: "unset"
            property string contextParentTitle: "unset"
            property int contextIsFlagged: -1
            property string context_adr_email: "unset"
            property string context_adr_acronym: "unset"
            property string context_adr_name: "unset"
            property string context_adr_lastname: "unset"
            property string context_adr_phone: "unset"
            property string context_adr_company: "unset"
            property string context_adr_division: "unset"
            property string context_adr_team: "unset"
            property string context_adr_street: "unset"
            property string context_adr_zip: "unset"
            property string context_adr_city: "unset"
            property string context_adr_country: "unset"
            property string context_location_name: "unset"
            property string context_latitude: "unset"
            property string context_longitude: "unset"
            property string contextNote: "unset"
            property string contextCreatedDTS: "unset"
            property string contextModifiedDTS: "unset"
            property int contextType: -1
            property int contextBackgroundColor: -1
            property int contextStatus: -1
            property bool contextHasNote: false
        }

        Item {
            objectName: "mapExtDashboardInspectorDetails"
            property int displayPreviewItems: -1
            property bool displayInbox: false
            property bool displayOverdue: false
            property bool displayToday: false
            property bool displayThisWeek: false
            property bool displayFlagged: false
            property bool displayImportant: false
            property bool displayUrgent: false
            property bool displayUrgentAndImportant: false
            property bool displaySomeday: false
            property bool displayEverything: false
            property bool displayPriority: false
            property bool displayStatsCompletionDaily: false
            property bool displayStatsCompletionWeekly: false
            property bool displayStatsCompletionLastYear: false
            property bool displayStatsCompletionCurrentYear: false
            property bool displayStatsCompletionCurrentQuarter: false
            property bool displayStatsCompletionCurrentMonth: false
            property bool displayStatsCompletionCurrentWeek: false
        }

        Item {
            objectName: "menu_content_"
            property string selectedUID: ""
            property int projectSortOrder: -1
            property int contextSortOrder: -1
            property bool isInSourceDragOperation: false
            // 1 projects, 2 contexts, 0 focus areas.
            property int selectedTab: 0
            function changeTabBarSelection(name) {
                selectedTab = name === "PROJECT" ? 1 : (name === "CONTEXT" ? 2 : 0)
                stubWindow.record("menu_content_", "changeTabBarSelection", [name])
            }
            function startEdit() { stubWindow.record("menu_content_", "startEdit") }
            function startEditFor(uid) { stubWindow.record("menu_content_", "startEditFor", [uid]) }
            function scrollToIndex(row) { stubWindow.record("menu_content_", "scrollToIndex", [row]) }
            function refocusAfterSearch() { stubWindow.record("menu_content_", "refocusAfterSearch") }
            property int uiTabSize: -1
            property int uiFontSize: -1
            property bool itemInboxPublishedByMe: false
            function cancelSourceDrag() { stubWindow.record("menu_content_", "cancelSourceDrag") }
            property int cloudSyncPushBacklog: -1
            property int cloudSyncPullBacklog: -1
            function reloadRating() { stubWindow.record("menu_content_", "reloadRating") }
        }

        Item {
            id: stubCloudLoginPicker
            objectName: "cloudLoginPicker"
            function showPage(page) { stubWindow.record("cloudLoginPicker", "showPage", [page]) }
            function resetLogin() { stubWindow.record("cloudLoginPicker", "resetLogin") }
            function resetLoginWithEmail(email, activate) {
                stubWindow.record("cloudLoginPicker", "resetLoginWithEmail", [email, activate])
            }
        }

        Item {
            id: stubCloudSharePicker
            objectName: "cloudSharePicker"
            function showPage(page) { stubWindow.record("cloudSharePicker", "showPage", [page]) }
        }

        Rectangle { objectName: "contentAreaBackgroundColor" }

        Item {
            objectName: "mapBackground"
            property int backgroundStyle: 0
            property string backgroundImage: ""
            property bool backgroundRepeat: false
        }

        Item {
            id: mapScrollView
            objectName: "mapScrollView"
            width: parent.width
            height: parent.height

            property int viewportWidth: 1000
            property int viewportHeight: 700
            property int topInset: 0
            property bool __readjustingSize: false
            property real contentX: 0
            property real contentY: 0

            signal scrollViewMoved()

            function note(name, args) { stubWindow.record("mapScrollView", name, args) }
            function mapX() { return contentX }
            function mapY() { return contentY }
            function mapWidth() { return mapContainer.width }
            function mapHeight() { return mapContainer.height }
            function mapSetX(value) { contentX = value; note("mapSetX", [value]) }
            function mapSetY(value) { contentY = value; note("mapSetY", [value]) }
            function mapItemX(x) { return x - contentX }
            function mapItemY(y) { return y - contentY + topInset }
            function mapGoToTopCorner() { contentX = 0; contentY = 0; note("mapGoToTopCorner") }
            function lockFlickable() { note("lockFlickable") }
            function unlockFlickable() { note("unlockFlickable") }
            // Sent while the controller builds, as a document's own calls may be.
            signal buildingList()
            function setupFlickableForList() { note("setupFlickableForList"); buildingList() }
            function setupFlickableForMap() { note("setupFlickableForMap") }
            function setupFlickableForDashboard() { note("setupFlickableForDashboard") }
            function setupFlickableForMatrix() { note("setupFlickableForMatrix") }
            function setupFlickableForKanbanBoard() { note("setupFlickableForKanbanBoard") }

            Item {
                id: mapContainer
                objectName: "mapContainer"
                width: 2000
                height: 2000

                property bool swipeActionOngoing_: false
                property real documentPixelScaleFactor: 1

                function enableDropMode() { stubWindow.record("mapContainer", "enableDropMode") }
                function disableDropMode() { stubWindow.record("mapContainer", "disableDropMode") }
                function setFocus() { stubWindow.record("mapContainer", "setFocus") }
            }
        }
    }
}
