import QtQuick 2.10
import QtQuick.Controls 2.3
import QtQuick.Window 2.2
import QtGraphicalEffects 1.0
import QtQml 2.12
import com.kandrovell.KDTheme 1.0
import com.kandrovell.KDQuickItemSwipeHandler 1.0
import "Container"
import "DeckViews"
import "../"

// The main container: everything inside the main window. The root holds the
// layout state that the bars, inspectors and pickers read and the
// controllers write; the task area shows the scene of task items, scrolls
// and takes the keys. Later siblings are drawn above earlier ones.
Item {
    id: mapLayoutItem
    objectName: "mapLayoutItem"

    // Trace lines of this document; silent unless TOLLIBAR_TRACE is set.
    ContainerShared { id: shared }

    // Long lines are built only while they are written.
    function tracing() { return shared.tracing() }
    function trace(text) { shared.trace(text) }

    // ----------------------------------------------------- identity, drag

    property bool acceptDrop: true
    property bool isValidDropTarget: true
    property bool inDragOperation: false
    property bool buildForAppStore: qtBuildForAppStore

    // ------------------------------------------------- platform and form

    property int wideLayoutThreshold: 460 * pixelScaleFactor
    property int compactStyleThreshold: 600 * pixelScaleFactor
    property int rightNavIsStaticThreshold: 700 * pixelScaleFactor
    property bool topBarExtendsWindowTitle: true

    property bool runsOnTinyScreen: kdPlatformOS === "windows" || kdPlatformOS === "osx"
                                    ? false : width <= wideLayoutThreshold || height <= wideLayoutThreshold
    property bool showNavigationBarForInspectors: isTouchPlatform() || runsOnTinyScreen
    property bool navigationBarDisplayedAsOverlay: runsOnTinyScreen
    property bool taskDetailsInspectorIsDocked: !runsOnTinyScreen
    property bool desktopStyle: !isTouchPlatform()
    property bool optimizeForTouch: isTouchPlatform()
    property bool leftNavIsOverlay: ["windows", "osx", "winrt", "ios"].indexOf(kdPlatformOS) < 0
    property bool leftNavIsSlideIn: kdPlatformOS === "ios"
    property bool leftTopBarIsSlideIn: ["windows", "osx", "winrt", "ios"].indexOf(kdPlatformOS) >= 0
    property bool rightNavIsStatic: kdPlatformOS === "ios" ? width > rightNavIsStaticThreshold : true
    property int showFilterBarPosition_: kdPlatformOS === "windows" || kdPlatformOS === "osx"
                                         ? 1 : (runsOnTinyScreen && height > width ? 0 : 1)

    function isTouchPlatform() {
        return kdPlatformOS === "ios" || kdPlatformOS === "android"
    }

    function isDesktopPlatform() {
        return kdPlatformOS === "windows" || kdPlatformOS === "osx" || kdPlatformOS === "winrt"
    }

    // ---------------------------------------------------- scale and fonts

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property real uiScaleFactor: 1
    property real _inPinchScaleFactor: 0
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property int infoLabelFontBaseSize: 24 * pixelScaleFactor
    property int frameLabelFontSize: kdPlatformOS === "ios" ? layoutFontBaseSize + 3 * pixelScaleFactor
                                     : kdPlatformOS === "android" ? layoutFontBaseSize + pixelScaleFactor
                                     : layoutFontBaseSize
    property font frameLabelFont: KDTheme.lightFont(frameLabelFontSize)
    property font infoLabelFont: KDTheme.thinFont(infoLabelFontBaseSize)

    // ------------------------------------------------------ device insets

    property int statusBarTopInset: 0
    property int navigationBarBottomInset: 0
    property int deviceMarginLeftInset: 0
    property int deviceMarginRightInset: 0
    property color navigationBarBottomInsetBackgroundColor: kdPlatformOS === "android" ? "black" : "transparent"
    property bool navigationBarBottomInsetBorder: kdPlatformOS === "ios"

    // ------------------------------------- sizes of bars and side bars

    property int barButtonInset: 8 * pixelScaleFactor
    property int barButtonWidth: (kdPlatformOS === "winrt" || isTouchPlatform() ? 42 : 28) * pixelScaleFactor
    property int barRoundButtonSize: (isTouchPlatform() ? 32 : kdPlatformOS === "winrt" ? 28 : 26) * pixelScaleFactor
    property int navigationBarHeaderHeight: (isTouchPlatform() ? 44 : 32) * pixelScaleFactor
    property int navigationBarFooterHeight: (isDesktopPlatform() ? 36 : kdPlatformOS === "ios" ? 44 : 48)
                                            * pixelScaleFactor
    property int actionBarHeight: (isDesktopPlatform() ? 36 : kdPlatformOS === "ios" ? 44 : 48)
                                  * pixelScaleFactor + navigationBarBottomInset
    property int detailsInspectorWidth: isDesktopPlatform() ? 300 * pixelScaleFactor
                                                            : touchDetailsInspectorWidth(width, rightNavIsStatic)
    property int filterBarCollapsedSize: (showFilterBarPosition_ === 0 ? 64 : 82) * pixelScaleFactor
    property int filterBarExpandedSize: 264 * pixelScaleFactor
    property int inspectorWidth: width > 412 * pixelScaleFactor ? 380 * pixelScaleFactor
                                                                : width - 12 * pixelScaleFactor
    property int taskDetailsPickerX: sideBarRight.bar.x + 6 * pixelScaleFactor
    property int floatingButtonInset: (runsOnTinyScreen ? 16 : 24) * pixelScaleFactor
    property int floatingButtonMiniSize: 40 * pixelScaleFactor
    property int floatingButtonDefaultSize: 56 * pixelScaleFactor

    // The right side bar's width where it may float over the task area.
    function touchDetailsInspectorWidth(containerWidth, staticBar) {
        var d = 400 * pixelScaleFactor
        if (staticBar) {
            if (containerWidth - d < containerWidth / 2)
                d = 320 * pixelScaleFactor
        } else if (d > containerWidth - 8 * pixelScaleFactor) {
            d = containerWidth - 8 * pixelScaleFactor
        }
        return d
    }

    // ------------------------------------------- visibility, view state

    property bool ribbonBarVisible: true
    property alias ribbonBarShowExpanded: mapExtRibbonBar.showRibbonExpanded
    property bool projectDockVisible: qtEnableInlineSidebars ? qtProjectDockVisible : false
    property bool showActionBar: false
    property bool showFloatingButton: true
    property int itemInboxCount: 0
    property alias uiStyle: libraryDock.uiStyle
    // Search is offered only in the list style, and not on the project
    // dashboard.
    property bool searchDisabledBasedOnCurrentViewStyle:
        searchDisabledFor(mapExtTopBar.currentMapStyle,
                          mapExtTopBar.currentMapStyle === 2 ? mapExtTopBar.projectUID : "")

    function searchDisabledFor(style, projectUID) {
        trace("UPDATE searchDisabledBasedOnCurrentViewStyle for mapExtTopBar.currentMapStyle " + style)
        return style !== 2 || projectUID === "INTERNAL PROJECT DASHBOARD"
    }

    // ----------------------------------------------------- style inputs

    property bool libraryDarkUIStyle: false
    property bool inspectorDarkUIStyle: false
    property bool filterBarDarkUIStyle: false
    property bool topBarDarkUIStyle: false
    property bool actionBarDarkUIStyle: false
    property int librarySolidBackgroundColor_: 0
    property int inspectorSolidBackgroundColor_: 0
    property int filterBarSolidBackgroundColor_: 0
    property int topBarSolidBackgroundColor_: 0
    property int actionBarSolidBackgroundColor_: 0
    property int ribbonBarSolidBackgroundColor_: 0
    property int libraryBackgroundSemiTransparentAlpha_: 192
    property int inspectorBackgroundSemiTransparentAlpha_: 192
    property int filterBarBackgroundSemiTransparentAlpha_: 192
    property int topBarBackgroundSemiTransparentAlpha_: 192

    // ------------------------------------------------------------ colours

    property color lightBackgroundColor: KDTheme.uiLightTableBackgroundColor()
    property color darkBackgroundColor: KDTheme.uiDarkTableBackgroundColor()
    property color libraryBackgroundColor: barBackgroundColor(librarySolidBackgroundColor_, libraryDarkUIStyle,
                                                              libraryBackgroundSemiTransparentAlpha_,
                                                              projectDockVisible && leftNavIsOverlay)
    property color filterBarExpandedBackgroundColor: barBackgroundColor(filterBarSolidBackgroundColor_,
                                                                        filterBarDarkUIStyle,
                                                                        filterBarBackgroundSemiTransparentAlpha_, false)
    property color topBarExpandedBackgroundColor: barBackgroundColor(topBarSolidBackgroundColor_, topBarDarkUIStyle,
                                                                     topBarBackgroundSemiTransparentAlpha_, false)
    property color inspectorExpandedBackgroundColor: barBackgroundColor(inspectorSolidBackgroundColor_,
                                                                        inspectorDarkUIStyle,
                                                                        inspectorBackgroundSemiTransparentAlpha_,
                                                                        runsOnTinyScreen)
    property color inspectorCollapsedBackgroundColor: inspectorExpandedBackgroundColor
    property color navBarLabelColor: inspectorDarkUIStyle ? "white" : "black"
    property color divisionLineColor: inspectorDarkUIStyle ? "black" : "#c8c7cc"
    property color frameLineColor: inspectorDarkUIStyle ? "black" : "#c8c7cc"
    property color libraryDivisionLineColor: libraryDarkUIStyle ? "black" : "#c8c7cc"
    property color windowTitleBarColor: isTouchPlatform() || libraryDock.library.uiStyle === 1 ? "#252525" : "#d2cfd2"
    property color popoverShadeOverlayColor: KDTheme.uiShadeBackgroundForOverlayColor()
    property color floatingActionButtonColor: "#616161"
    property color floatingActionButtonPressedColor: "#2e2e2e"
    property int floatingActionButtonBorderWidth: 0
    property color floatingActionButtonBorderColor: actionBarDarkUIStyle ? "white" : "#50909090"

    // A bar's background from its solid flag (0 semi-transparent, 1 solid,
    // 2 transparent) and dark flag.
    function barBackgroundColor(solid, dark, alpha, alsoSolid) {
        if (solid === 2)
            return "transparent"
        var base = dark ? darkBackgroundColor : lightBackgroundColor
        if (solid === 1 || alsoSolid)
            return base
        return KDTheme.addAlphaToColor(base, alpha)
    }

    // ------------------------------------------------------ frozen glass

    property bool libraryFrozenGlasEffectEnabled: blurBehind(librarySolidBackgroundColor_)
    property bool leftSideBarFrozenGlasEffectEnabled: blurBehind(filterBarSolidBackgroundColor_)
    property bool topSideBarFrozenGlasEffectEnabled: blurBehind(topBarSolidBackgroundColor_)
    property bool bottomSideBarFrozenGlasEffectEnabled: blurBehind(actionBarSolidBackgroundColor_)
    property bool rightSideBarFrozenGlasEffectEnabled: blurBehind(inspectorSolidBackgroundColor_)
    property bool ribbonBarFrozenGlasEffectEnabled: isTouchPlatform() || blurBehind(ribbonBarSolidBackgroundColor_)
    property int frozenGlassEffectRadius_: 32 * pixelScaleFactor
    property real frozenGlassEffectTaskOpacity_: isTouchPlatform() ? 0.42 : 0.52

    function blurBehind(solid) {
        return solid !== 1 && solid !== 2
    }

    // A hosting window recolours its title bar on this.
    signal updateWindowTitleBarRequested()

    // ------------------------------------------------ handlers of the root

    Component.onCompleted: {
        trace("MapExtContainer Component.onCompleted")
        adjustMapWidth()
    }
    onHeightChanged: autoHideRibbonUI()
    onWindowTitleBarColorChanged: {
        trace("MapExtContainer onWindowTitleBarColorChanged " + windowTitleBarColor)
        updateWindowTitleBarRequested()
    }
    onProjectDockVisibleChanged: trace("onProjectDockVisibleChanged to " + projectDockVisible)
    onStatusBarTopInsetChanged: trace("statusBarTopInset " + statusBarTopInset)
    onNavigationBarBottomInsetChanged: trace("navigationBarBottomInset " + navigationBarBottomInset)

    // ------------------------------------------- functions for the map

    function sceneController() { return shared.sceneController() }

    // The list, dashboard and matrix scenes fit their width to the view.
    function adjustMapWidth() {
        trace("MapExtContainer adjustMapWidth " + width)
        if (!sceneController())
            return
        var kind = mapScrollView.__currentFlickableType
        if (kind === 0 || kind === 2 || kind === 4)
            QtHandler.mapSizeChanged()
    }

    // The kanban board and the matrix fit their height to the view.
    function adjustMapHeight() {
        trace("MapExtContainer adjustMapHeight " + height)
        if (!sceneController())
            return
        var kind = mapScrollView.__currentFlickableType
        if (kind === 3 || kind === 4)
            QtHandler.mapSizeChanged()
    }

    // Collapses the ribbon on a short window; it never expands it again.
    function autoHideRibbonUI() {
        var fallback = kdPlatformOS === "windows" || kdPlatformOS === "osx" ? 1 : 0
        var setting = QtPreferencesHandler.getIntFromSettings("displayRibbonUIHideOnSmallScreen", fallback)
        if (setting === 0 && height < 600 * pixelScaleFactor)
            mapExtRibbonBar.showRibbonExpanded = false
    }

    // Where a row of the task inspector lies, for the pickers that point at
    // it; 0 without an inspector.
    function inspectorRowTop(rowName) { return fieldPickers.inspectorRowTop(rowName) }
    function getTopForReview() { return fieldPickers.getTopForReview() }
    function getTopForTimeline() { return fieldPickers.getTopForTimeline() }
    function getTopForContext(contextType) { return fieldPickers.getTopForContext(contextType) }
    function getTopForSecurity() { return fieldPickers.getTopForSecurity() }
    function getTopForProject() { return fieldPickers.getTopForProject() }
    function getTopForKanban() { return fieldPickers.getTopForKanban() }
    function getTopForSubtasks() { return fieldPickers.getTopForSubtasks() }
    function getInspectorLabelLineHeight() { return fieldPickers.getInspectorLabelLineHeight() }

    function endMenuGridEdit(success) {
        if (success)
            libraryDock.library.endEdit()
    }

    function endEditMode() {
        libraryDock.library.endEditMode()
    }

    // ------------------------------------------------------------ the bars

    // The dock's width where the bars below the ribbon start beside it
    // (always on the desktop).
    function dockOffsetOfBars() {
        return projectDockVisible && (leftNavIsSlideIn || leftTopBarIsSlideIn) ? libraryDock.dock.width : 0
    }

    // The height of the bars above the task area that the glass lies
    // under; on macOS the wallpaper begins below the ribbon.
    function barStackHeight() {
        return (kdPlatformOS !== "osx" && mapExtRibbonBar.visible ? mapExtRibbonBar.height : 0)
                + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                + (mapSideBarTop.visible ? mapSideBarTop.height : 0)
                + (mapFilterBar.visible && showFilterBarPosition_ === 0 ? mapFilterBar.height : 0)
    }

    // The ribbon's background by platform and its own interface style.
    function ribbonBackgroundFor(style) {
        if (kdPlatformOS === "osx")
            return topBarExtendsWindowTitle ? "transparent" : style === 1 ? "#0c0c0c" : "white"
        if (isTouchPlatform())
            return topBarExpandedBackgroundColor
        if (style === 1)
            return "#252525"
        return kdPlatformOS === "windows" ? "white" : "#d2cfd2"
    }

    // The ribbon's search button: the search is cleared on every press,
    // the field gets the focus only when the bar opens.
    function toggleTemporaryScopeBar() {
        trace("MapExtContainer mapExtRibbonBar onToggleSearch")
        mapExtScopeBar.clearSearch()
        mapExtScopeBarFrame_.showTemporary = !mapExtScopeBarFrame_.showTemporary
        if (mapExtScopeBarFrame_.showTemporary)
            mapExtScopeBar.activateSearch()
    }

    // How far the slid-in library pushes what stands at the right edge.
    function slideInOverhang() {
        return leftNavIsSlideIn && projectDockVisible && !rightNavIsStatic ? libraryDock.dock.width : 0
    }

    // Every enabled overlay is toggled, the project's first.
    function toggleSettingsOverlays() {
        if (mapExtTopBar.projectActionEnabled)
            toggleProjectSettingsOverlay()
        if (mapExtTopBar.contextActionEnabled)
            toggleContextSettingsOverlay()
        if (mapExtTopBar.dashboardActionEnabled)
            toggleDashboardSettingsOverlay()
    }

    // The menu of the list shown, always for the top bar's uid.
    function showRibbonOptionsMenu() {
        var type = mapExtTopBar.__projectActionAvailable ? "P"
                 : mapExtTopBar.__contextActionAvailable ? "C"
                 : mapExtTopBar.__dashboardActionAvailable ? "D"
                 : mapExtRibbonBar.titleOptionsMenuEnabled ? "P" : ""
        if (type !== "")
            showActionBarPickerForUID(type, mapExtTopBar.projectUID, true)
    }

    // ------------------------------------------------ control functions

    // The footer parts of the settings hosts that their automate pickers
    // are placed by.
    readonly property Item mapExtPSInspectorFooterBarRightIconRow_: settingsHosts.projectHost.footerRightIconRow
    readonly property Item mapExtPSInspectorFooterBarAutomateButton_: settingsHosts.projectHost.automateButton
    readonly property Item mapExtCSInspectorFooterBarRightIconRow_: settingsHosts.contextHost.footerRightIconRow
    readonly property Item mapExtCSInspectorFooterBarAutomateButton_: settingsHosts.contextHost.automateButton

    // Settings overlays, always in the order project, context, dashboard.
    function settingsOverlays() { return settingsHosts.settingsOverlays() }

    function isSettingsOverlayVisible() {
        return currentSettingsOverlay() !== 0
    }

    // 1, 2 or 3 for the first overlay shown; 0 for none.
    function currentSettingsOverlay() { return settingsHosts.currentSettingsOverlay() }
    // The inspectors inside stay made.
    function hideSettingsOverlays() { settingsHosts.hideSettingsOverlays() }

    function setTitleOptionsMenuEnabled(enabled) {
        trace("QML++ setTitleOptionsMenuEnabled " + enabled)
        mapExtTopBar.titleOptionsMenuEnabled = enabled
        mapExtRibbonBar.titleOptionsMenuEnabled = enabled
    }

    // Enabling never shows an overlay; disabling hides it and keeps its
    // inspector.
    function setSettingsOverlayEnabled(name, flag, overlay, enabled) {
        trace("QML++ set" + name + "SettingsOverlayEnabled " + enabled)
        mapExtTopBar[flag] = enabled
        if (enabled === false)
            overlay.visible = false
    }

    function setProjectSettingsOverlayEnabled(enabled) {
        setSettingsOverlayEnabled("Project", "projectActionEnabled", settingsHosts.projectHost, enabled)
    }

    function setContextSettingsOverlayEnabled(enabled) {
        setSettingsOverlayEnabled("Context", "contextActionEnabled", settingsHosts.contextHost, enabled)
    }

    function setDashboardSettingsOverlayEnabled(enabled) {
        setSettingsOverlayEnabled("Dashboard", "dashboardActionEnabled", settingsHosts.dashboardHost, enabled)
    }

    // Shows one overlay and hides the other two first.
    function showSettingsOverlay(name, shown, load) { settingsHosts.showSettingsOverlay(name, shown, load) }
    function showProjectSettingsOverlay() {
        showSettingsOverlay("Project", settingsHosts.projectHost, loadProjectInspector)
    }
    function showContextSettingsOverlay() {
        showSettingsOverlay("Context", settingsHosts.contextHost, loadContextInspector)
    }
    function showDashboardSettingsOverlay() {
        showSettingsOverlay("Dashboard", settingsHosts.dashboardHost, loadDashboardInspector)
    }

    // The other overlays stay as they are.
    function toggleSettingsOverlay(name, overlay, load) { settingsHosts.toggleSettingsOverlay(name, overlay, load) }
    function toggleProjectSettingsOverlay() {
        toggleSettingsOverlay("Project", settingsHosts.projectHost, loadProjectInspector)
    }
    function toggleContextSettingsOverlay() {
        toggleSettingsOverlay("Context", settingsHosts.contextHost, loadContextInspector)
    }
    function toggleDashboardSettingsOverlay() {
        toggleSettingsOverlay("Dashboard", settingsHosts.dashboardHost, loadDashboardInspector)
    }

    // Placing pickers: the list pickers and menus, the field pickers and
    // the panels are regions of their own.
    function showDashboardPickerForPanelUIDAt(uid, x, y) { listPickers.showDashboardPickerForPanelUIDAt(uid, x, y) }
    function showSwimlanePickerForSwimlaneUIDAt(uid, x, y) { listPickers.showSwimlanePickerForSwimlaneUIDAt(uid, x, y) }
    function showActionBarPickerForUID(type, uid, compactMode) {
        listPickers.showActionBarPickerForUID(type, uid, compactMode)
    }
    function showActionBarViewStylePicker() { listPickers.showActionBarViewStylePicker() }
    function showActionBarGroupStylePicker() { listPickers.showActionBarGroupStylePicker() }
    function showActionBarColumnStylePicker() { listPickers.showActionBarColumnStylePicker() }
    function showActionBarViewFilterPicker() { listPickers.showActionBarViewFilterPicker() }
    function reportListChoice(picker, report) { listPickers.reportListChoice(picker, report) }
    function showLibraryActionPicker(picker, entries) { listPickers.showLibraryActionPicker(picker, entries) }
    function footerAutomatePickerY(host, button, pickerHeight) {
        return listPickers.footerAutomatePickerY(host, button, pickerHeight)
    }
    function footerAutomateButtonCentre(host, row, button) {
        return listPickers.footerAutomateButtonCentre(host, row, button)
    }
    function ribbonBottom() {
        return mapExtRibbonBar.y + mapExtRibbonBar.height
    }
    function libraryFooterTop() { return listPickers.libraryFooterTop() }
    function libraryWheelButtonCentre() { return listPickers.libraryWheelButtonCentre() }

    // Points the picker at the middle of a ribbon button, hanging from the
    // ribbon's lower edge as it is now.
    function hangBelowRibbon(picker, buttonInset, buttonWidth) {
        picker.pointToX = libraryDock.library.slideInAdjustX + buttonInset + buttonWidth / 2
        picker.pointToY = ribbonBottom()
        picker.direction = 0
        picker.y = ribbonBottom()
    }

    function showTopBarMenuPicker(picker, insetX, insetY, entries, markedRow) {
        listPickers.showTopBarMenuPicker(picker, insetX, insetY, entries, markedRow)
    }
    function showTopBarZoomScalePicker(pointToInset) { listPickers.showTopBarZoomScalePicker(pointToInset) }
    function showActionBarZoomScalePicker() { listPickers.showActionBarZoomScalePicker() }
    function openZoomScalePicker(direction, pointToX, pointToY) {
        listPickers.openZoomScalePicker(direction, pointToX, pointToY)
    }
    function showCloudLoginPicker() { panels.showCloudLoginPicker() }
    function showShareOnCloudPicker() { panels.showShareOnCloudPicker() }
    function bindToCloudLoginHandler(picker, names) { panels.bindToCloudLoginHandler(picker, names) }
    function panelPickerWidth(scale) { return panels.panelPickerWidth(scale) }
    function openSupportPage() { panels.openSupportPage() }

    // Inspectors, help overlay and picker dismissal.
    // The task inspector is made once, ahead of need, and then only shown
    // and hidden until it is unloaded.
    function preloadInspector() { sideBarRight.preloadInspector() }
    function loadInspector() { sideBarRight.loadInspector() }
    function unloadInspector() { sideBarRight.unloadInspector() }

    // A settings inspector is made once, ahead of need; its loader stays
    // visible until the inspector is unloaded.
    function preloadSettingsInspector(host) { settingsHosts.preloadSettingsInspector(host) }
    function loadSettingsInspector(host) { settingsHosts.loadSettingsInspector(host) }
    function unloadSettingsInspector(host) { settingsHosts.unloadSettingsInspector(host) }
    function preloadProjectInspector() { preloadSettingsInspector(settingsHosts.projectHost) }
    function loadProjectInspector() { loadSettingsInspector(settingsHosts.projectHost) }
    function unloadProjectInspector() { unloadSettingsInspector(settingsHosts.projectHost) }
    // A settings inspector is on screen while its loader and the overlay
    // that holds it are shown.
    function isProjectInspectorVisible() { return settingsHosts.isInspectorVisible(settingsHosts.projectHost) }
    function preloadContextInspector() { preloadSettingsInspector(settingsHosts.contextHost) }
    function loadContextInspector() { loadSettingsInspector(settingsHosts.contextHost) }
    function unloadContextInspector() { unloadSettingsInspector(settingsHosts.contextHost) }
    function isContextInspectorVisible() { return settingsHosts.isInspectorVisible(settingsHosts.contextHost) }
    function preloadDashboardInspector() { preloadSettingsInspector(settingsHosts.dashboardHost) }
    function loadDashboardInspector() { loadSettingsInspector(settingsHosts.dashboardHost) }
    function unloadDashboardInspector() { unloadSettingsInspector(settingsHosts.dashboardHost) }
    function isDashboardInspectorVisible() { return settingsHosts.isInspectorVisible(settingsHosts.dashboardHost) }

    // A second load keeps the overlay and shows the new text.
    function loadHelpOverlay() { containerOverlays.loadHelpOverlay() }
    function unloadHelpOverlay() { containerOverlays.unloadHelpOverlay() }

    // Closes every picker of the container, of the task inspector and of
    // the library list, and the backstage; nothing is reported.
    function hideAllPicker() {
        trace("MapExtContainer hideAllPicker()")
        listPickers.hideAll()
        panels.hideAll()
        if (sideBarRight.inspectorLoader.item)
            sideBarRight.inspectorLoader.item.hideAllPicker()
        libraryDock.library.hideAllPicker()
        fieldPickers.hideAll()
        hideRibbonBackstage()
    }

    function taskFieldPickers() { return fieldPickers.pickers() }

    // Backstage, right side bar, Back button and screenshot.
    // The backstage document is made in the background, once; later calls
    // only change whether it shows when ready.
    function preloadRibbonBackstage() { containerOverlays.preloadRibbonBackstage() }
    function loadRibbonBackstage() { containerOverlays.loadRibbonBackstage() }
    function isRibbonBackstageVisible() { return containerOverlays.isRibbonBackstageVisible() }
    function showRibbonBackstage() { containerOverlays.showRibbonBackstage() }
    // A backstage still loading keeps the section and applies it once made.
    function showRibbonBackstageSettings(settingsSection) { containerOverlays.showRibbonBackstageSettings(settingsSection) }
    function hideRibbonBackstage() { containerOverlays.hideRibbonBackstage() }

    function isSideBarRightVisible() { return sideBarRight.isSideBarRightVisible() }
    // Show and hide are remembered for the next start; the toggle is not.
    function showSideBarRight() { sideBarRight.showSideBarRight() }
    function hideSideBarRight() { sideBarRight.hideSideBarRight() }
    function toggleSideBarRight() { sideBarRight.toggleSideBarRight() }

    // The start state, taken at once in either direction.
    function initSideBarRight(visible) {
        trace("QML MapExtContainer initSideBarRight " + visible)
        trace("inspectorExpandedBackgroundColor " + inspectorExpandedBackgroundColor)
        trace("inspectorDarkUIStyle " + inspectorDarkUIStyle)
        trace("inspectorSolidBackgroundColor_ " + inspectorSolidBackgroundColor_)
        sideBarRight.initState(visible)
    }

    // The task area's document at its own size. The controller opens the
    // file, so it hears of it only once the file is written.
    function saveScreenshot(filename) {
        trace("MapExtContainer::saveScreenshot(filename) " + filename)
        mapDocument.grabToImage(function(result) {
            trace("MapExtContainer::saveScreenshot grabToImage completed.")
            if (result.saveToFile(filename))
                QtHandler._grabToFileCompleted(filename)
            else
                shared.warn("MapExtContainer::saveScreenshot could not write " + filename)
        })
    }

    // Closes the first open panel; false when none was open.
    function handleBackButtonPressed() {
        trace("QML MapExtContainer handleBackButtonPressed")
        if (isRibbonBackstageVisible()) {
            trace("FOUND ribbonBackstage > HIDE")
            hideRibbonBackstage()
            return true
        }
        if (isSideBarRightVisible()) {
            trace("FOUND sideBarRight > HIDE")
            hideSideBarRight()
            return true
        }
        var overlays = [[isDashboardInspectorVisible, settingsHosts.dashboardHost, "dashboardInspector"],
                        [isContextInspectorVisible, settingsHosts.contextHost, "contextInspector"],
                        [isProjectInspectorVisible, settingsHosts.projectHost, "projectInspector"]]
        for (var i = 0; i < overlays.length; ++i) {
            if (overlays[i][0]()) {
                trace("FOUND " + overlays[i][2] + " > HIDE")
                overlays[i][1].visible = false
                return true
            }
        }
        return false
    }

    // ------------------------------------------------------ key routing

    // Ctrl or Alt held, Shift not: commands by key code. Every row is
    // tried; the codes differ, so at most one runs.
    function runCtrlShortcut(key) {
        var rows = [
            [Qt.Key_1, function() { QtApplicationHandler.goToInbox() }],
            [Qt.Key_2, function() { QtApplicationHandler.goToReviewNextSteps() }],
            [Qt.Key_3, function() { QtApplicationHandler.goToProjectDashboard() }],
            [Qt.Key_4, function() { QtApplicationHandler.goToReviewDuration() }],
            [Qt.Key_5, function() { QtApplicationHandler.goToProjects() }],
            [Qt.Key_6, function() { QtApplicationHandler.goToContexts() }],
            [Qt.Key_7, function() { QtApplicationHandler.goToCompleted() }],
            [Qt.Key_8, function() { QtApplicationHandler.goToTrash() }],
            [Qt.Key_A, function() { QtHandler.keysSelectAll() }],
            [Qt.Key_D, function() { QtApplicationHandler.deselectItem() }],
            [Qt.Key_F, function() { QtApplicationHandler.findItem() }],
            [Qt.Key_N, function() { QtApplicationHandler.addNewItemAsDefault() }],
            [Qt.Key_P, function() { QtApplicationHandler.print() }],
            [Qt.Key_R, function() { QtApplicationHandler.viewShowRefreshAllTriggered() }],
            [Qt.Key_T, function() { QtApplicationHandler.goToReviewNextStepsToday() }],
            [Qt.Key_Z, function() { QtApplicationHandler.undo() }]
        ]
        runShortcutRows(rows, key)
    }

    // Ctrl or Alt held, and Shift.
    function runCtrlShiftShortcut(key) {
        var rows = [
            [Qt.Key_C, function() { QtApplicationHandler.viewToggleCompletedButtonTriggered() }],
            [Qt.Key_J, function() { QtHandler.addContext() }],
            [Qt.Key_M, function() { QtHandler.addProject() }],
            [Qt.Key_N, function() { QtApplicationHandler.duplicate() }],
            [Qt.Key_T, function() { QtApplicationHandler.viewToggleTaskStructureButtonTriggered() }],
            [Qt.Key_Z, function() { QtApplicationHandler.redo() }]
        ]
        runShortcutRows(rows, key)
    }

    function runShortcutRows(rows, key) {
        for (var i = 0; i < rows.length; ++i) {
            if (key === rows[i][0])
                rows[i][1]()
        }
    }

    // Every key no own handler took: Back, the shortcut tables, then the
    // text of anything still unaccepted.
    function mapDocumentKeyPressed(event) {
        trace("MapExtContainer mapDocument Keys.onPressed key " + event.key)
        trace("MapExtContainer mapDocument Keys.onPressed modifiers " + event.modifiers)
        if (event.key === Qt.Key_Back) {
            trace("MapExtContainer mapDocument Back key")
            event.accepted = handleBackButtonPressed()
            return
        }
        var modifiers = event.modifiers
        if (modifiers & (Qt.ControlModifier | Qt.AltModifier)) {
            if (modifiers & Qt.ShiftModifier) {
                runCtrlShiftShortcut(event.key)
                event.accepted = true
                return
            }
            runCtrlShortcut(event.key)
        }
        if (!event.accepted) {
            QtHandler.regularKeyPressed(event.text)
            event.accepted = true
        }
    }

    // ------------------------------------------- settings inspector hosts

    // Under the bars shown, or under the status bar where the hosts bring
    // their own navigation bar.
    function settingsInspectorTop() {
        if (showNavigationBarForInspectors)
            return statusBarTopInset
        return (ribbonBarVisible ? mapExtRibbonBar.height : 0)
                + (mapSideBarTop.visible ? mapSideBarTop.height : 0)
                + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
    }

    // ------------------------------------------------------- the content

    // The keys go to the task area inside it once the window's loader has
    // the focus.
    FocusScope {
        anchors.fill: parent
        focus: true

        Item {
            id: contentArea_
            objectName: "contentArea_"
            anchors.fill: parent

            Image {
                id: contentAreaBackgroundImage
                objectName: "contentAreaBackgroundImage"
                anchors.fill: parent
                anchors.topMargin: kdPlatformOS === "osx" && mapExtRibbonBar.visible ? mapExtRibbonBar.height : 0
                visible: mapBackground.backgroundStyle === 2
                source: mapBackground.backgroundImage
                fillMode: mapBackground.backgroundRepeat ? Image.Tile : Image.PreserveAspectCrop
            }

            // The scene controller sets its colour.
            Rectangle {
                id: contentAreaBackgroundColor
                objectName: "contentAreaBackgroundColor"
                anchors.fill: contentAreaBackgroundImage
                visible: !contentAreaBackgroundImage.visible
            }

            Item {
                id: mapBackground
                objectName: "mapBackground"

                property int backgroundStyle: 0
                property string backgroundImage: ""
                property bool backgroundRepeat: true

                clip: true
                anchors.fill: parent
                anchors.topMargin: mapExtRibbonBar.visible ? mapExtRibbonBar.height : 0
                anchors.leftMargin: leftNavIsOverlay || !projectDockVisible ? 0 : libraryDock.dock.width
                anchors.rightMargin: leftNavIsSlideIn && projectDockVisible && !rightNavIsStatic ? -libraryDock.dock.width : 0
                anchors.bottomMargin: showActionBar ? actionBarHeight : 0

                Accessible.name: "MapBackgroud"
                Accessible.role: Accessible.Button

                Accessible.onPressAction: mapMouseArea.pressOnEmptySpace(0, 0, Qt.NoButton)

                // The strips the scroll view leaves free press like empty
                // space; the context menu opens at the same point of the map.
                MouseArea {
                    id: mapBackgroundMouseArea
                    objectName: "mapBackgroundMouseArea"
                    anchors.fill: parent
                    enabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onPressed: {
                        trace("MapExtContainer mapBackgroundMouseArea onPressed")
                        var point = mapToItem(mapContainer, mouse.x, mouse.y)
                        mapMouseArea.pressOnEmptySpace(point.x, point.y, mouse.button)
                        mouse.accepted = true
                    }
                }

                Item {
                    id: mapScrollView
                    objectName: "mapScrollView"

                    property int topInset: y + mapBackground.y
                    property int viewportWidth: width
                    property int viewportHeight: height
                    property int __currentFlickableType: 0
                    property bool __readjustingSize: false

                    signal scrollViewMoved()

                    focus: true
                    Keys.enabled: true
                    Keys.forwardTo: [mapDocument]

                    anchors.fill: parent
                    anchors.topMargin: topMarginBelowBars()
                    anchors.leftMargin: deviceMarginLeftInset
                                        + (mapFilterBar.visible && showFilterBarPosition_ === 1 ? mapFilterBar.width : 0)
                    anchors.rightMargin: runsOnTinyScreen ? deviceMarginRightInset
                                         : mapBackground.width > 640 * pixelScaleFactor
                                           ? deviceMarginRightInset + sideBarRight.bar.width
                                           : deviceMarginRightInset + 32 * pixelScaleFactor
                    anchors.bottomMargin: 0

                    // Clear of the scope bar, the top bar and a filter bar
                    // across the top; the collapsible part of the top bar
                    // lies over the flickable's own top margin.
                    function topMarginBelowBars() {
                        trace("recalc mapScrollView anchors.topMargin")
                        var margin = mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0
                        if (mapSideBarTop.visible) {
                            var style = mapExtTopBar.currentMapStyle
                            if (style === 4 || style === 5) {
                                margin += mapSideBarTop.height
                            } else {
                                margin += mapExtTopBar.implicitHeight
                                if (!taskDetailsInspectorIsDocked)
                                    margin -= mapExtTopBar.collapsibleAreaHeight
                            }
                        }
                        if (mapFilterBar.visible && showFilterBarPosition_ === 0)
                            return margin + mapFilterBar.height
                        return margin
                    }

                    onViewportWidthChanged: {
                        trace("MapExtContainer onViewportWidthChanged " + width)
                        if (!__readjustingSize)
                            adjustMapWidth()
                    }
                    onViewportHeightChanged: {
                        trace("MapExtContainer onViewportHeightChanged " + height)
                        if (!__readjustingSize)
                            adjustMapHeight()
                    }

                    function mapX() { return flickableItem.contentX }
                    function mapY() { return flickableItem.contentY }
                    function mapWidth() { return flickableItem.contentWidth }
                    function mapHeight() { return flickableItem.contentHeight }

                    function mapSetX(offsetX) {
                        trace("mapSetX from offset " + flickableItem.contentX + " to offset " + offsetX)
                        flickableItem.flickAutoAdjusted = -1
                        flickableItem.contentX = offsetX
                    }

                    function mapSetY(offsetY) {
                        trace("mapSetY from offset " + flickableItem.contentY + " to offset " + offsetY)
                        flickableItem.contentY = offsetY
                    }

                    // The top with the collapsible area of the top bar open;
                    // the kanban board has no such area to show.
                    function mapGoToTopCorner() {
                        trace("mapGoToTopCorner")
                        flickableItem.flickAutoAdjusted = -1
                        flickableItem.contentX = 0
                        flickableItem.contentY = mapExtTopBar.currentMapStyle === 4
                                ? 0 : -mapExtTopBar.collapsibleAreaHeight
                    }

                    // The argument is part of the controller's call only.
                    function mapItemX(itemx) {
                        trace("mapItemX")
                        return mapScrollView.mapFromItem(mapContainer, x, y).x
                    }

                    function mapItemY(itemx) {
                        trace("mapItemY")
                        return mapScrollView.mapFromItem(mapContainer, x, y).y
                    }

                    function setupFlickable(kind, interactive, direction, resetX, resetY) {
                        flickableItem.interactive = interactive
                        flickableItem.flickableDirection = direction
                        if (resetX)
                            flickableItem.contentX = 0
                        if (resetY)
                            flickableItem.contentY = 0
                        __currentFlickableType = kind
                    }

                    function setupFlickableForList() {
                        trace("MapExtContainer setupFlickableForList")
                        setupFlickable(0, true, Flickable.VerticalFlick, true, false)
                    }

                    function setupFlickableForMap() {
                        trace("MapExtContainer setupFlickableForMap")
                        setupFlickable(1, true, Flickable.AutoFlickDirection, false, false)
                    }

                    function setupFlickableForDashboard() {
                        trace("MapExtContainer setupFlickableForDashboard")
                        setupFlickable(2, true, Flickable.VerticalFlick, true, false)
                    }

                    function setupFlickableForKanbanBoard() {
                        trace("MapExtContainer setupFlickableForKanbanBoard")
                        setupFlickable(3, true, Flickable.HorizontalFlick, true, true)
                    }

                    function setupFlickableForMatrix() {
                        trace("MapExtContainer setupFlickableForMatrix")
                        setupFlickable(4, false, Flickable.AutoFlickDirection, true, true)
                    }

                    function lockFlickable() {
                        trace("MapExtContainer lockFlickable")
                        flickableItem.interactive = false
                    }

                    function unlockFlickable() {
                        trace("MapExtContainer unlockFlickable")
                        flickableItem.interactive = true
                    }

                    Flickable {
                        id: flickableItem
                        objectName: "flickableItem"

                        property int flickStartedX: 0
                        property int flickEndedX: 0
                        // The kanban lane x to hold after a snap; -1 none.
                        property int flickAutoAdjusted: -1

                        anchors.fill: parent
                        topMargin: taskDetailsInspectorIsDocked ? 0 : mapExtTopBar.collapsibleAreaHeight
                        contentWidth: mapDocument.width
                        contentHeight: mapDocument.height
                        interactive: inDragOperation
                        clip: !(topSideBarFrozenGlasEffectEnabled && bottomSideBarFrozenGlasEffectEnabled)
                        pixelAligned: true

                        Accessible.name: "MapContainerFlickable"
                        Accessible.role: Accessible.Canvas

                        onWidthChanged: trace("MapExtContainer Flickable NEW WIDTH " + width)
                        onHeightChanged: trace("MapExtContainer Flickable NEW HEIGHT " + height)

                        onTopMarginChanged: {
                            trace("MapExtContainer flickableItem.onTopMarginChanged: " + topMargin)
                            mapExtTopBar.collapsibleAreaAdjust = 0
                            contentY = -mapExtTopBar.collapsibleAreaHeight
                        }

                        // The dashboard and the matrix never scroll sideways;
                        // a snapped kanban board holds its lane.
                        onContentXChanged: {
                            trace("MapExtContainer flickableItem.onContentXChanged: " + contentX)
                            var kind = mapScrollView.__currentFlickableType
                            if (kind === 2)
                                contentX = 0
                            if (kind === 3 && flickAutoAdjusted >= 0)
                                contentX = flickAutoAdjusted
                            if (kind === 4)
                                contentX = 0
                            mapScrollView.scrollViewMoved()
                            flickableItemHorizontalScrollbar_.position = visibleArea.xPosition
                        }

                        // The kanban board and the matrix never scroll
                        // vertically; elsewhere the top bar collapses as the
                        // content moves up.
                        onContentYChanged: {
                            trace("MapExtContainer flickableItem.onContentYChanged: " + contentY)
                            var kind = mapScrollView.__currentFlickableType
                            if (kind === 3) {
                                contentY = 0
                                if (listPickers.laneMenuShown)
                                    return
                            }
                            if (kind === 4)
                                contentY = 0
                            mapScrollView.scrollViewMoved()
                            collapseTopBar()
                            flickableItemVerticalScrollbar_.position = visibleArea.yPosition
                            trace("MapExtContainer flickableItem.onContentYChanged completed with contentY: " + contentY
                                  + " mapExtTopBar.collapsibleAreaAdjust:" + mapExtTopBar.collapsibleAreaAdjust)
                        }

                        function collapseTopBar() {
                            if (!mapExtTopBar.autoCollapseEnabled) {
                                mapExtTopBar.collapsibleAreaAdjust = 0
                                return
                            }
                            var h = mapExtTopBar.collapsibleAreaHeight
                            var y = contentY + h
                            mapExtTopBar.collapsibleAreaAdjust = y >= h ? h : y > 0 ? y : 0
                        }

                        function traceMotion(what) {
                            trace(what + contentX + "horizontalOvershoot " + horizontalOvershoot
                                  + " / verticalOvershoot " + verticalOvershoot)
                        }

                        onMovementStarted: {
                            traceMotion("MOVEMENT flickableItem STARTED ")
                            flickAutoAdjusted = -1
                        }
                        onFlickStarted: {
                            traceMotion("FLICK flickableItem STARTED ")
                            flickStartedX = contentX
                        }
                        onFlickEnded: {
                            traceMotion("FLICK flickableItem ENDED ")
                            flickEndedX = contentX
                        }
                        onMovementEnded: {
                            traceMotion("MOVEMENT flickableItem ENDED ")
                            flickEndedX = contentX
                            if (runsOnTinyScreen && mapScrollView.__currentFlickableType === 3)
                                autoAdjustForSwimLane()
                        }

                        // On a tiny screen a swiped kanban board comes to
                        // rest on a lane.
                        function autoAdjustForSwimLane() {
                            trace("MapExtContainer autoAdjustForSwimLane()")
                            trace("flickStartedX = " + flickStartedX)
                            trace("flickEndedX = " + flickEndedX)
                            if (!runsOnTinyScreen)
                                return
                            var direction = flickStartedX < flickEndedX ? 0 : flickStartedX > flickEndedX ? 1 : -1
                            flickAutoAdjusted = QtHandler.kanbanSwimLaneSnapXForSwipeX(contentX, direction,
                                                                                        mapScrollView.width)
                            contentX = flickAutoAdjusted
                        }

                        // Two fingers preview one of the zoom steps; the
                        // step goes to the scene controller when they lift.
                        PinchArea {
                            objectName: "mapPinchArea_"
                            width: mapDocument.width
                            height: mapDocument.height
                            pinch.dragAxis: Pinch.NoDrag

                            property real initialScaleFactor
                            property real lastPreviewScaleFactor
                            property int currentMapStyle: mapExtTopBar.currentMapStyle
                            readonly property var zoomSteps: [0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4,
                                                              1.5, 1.75, 2.0, 2.25, 2.5]

                            // The gesture adds to the factor it started at;
                            // a value on a step moves to the next one.
                            function updateScaleFactor(adjustScaleFactor, inPinch) {
                                var v = initialScaleFactor + (adjustScaleFactor - 1)
                                var step = zoomSteps[zoomSteps.length - 1]
                                for (var i = 0; i < zoomSteps.length; ++i) {
                                    if (zoomSteps[i] > v) {
                                        step = zoomSteps[i]
                                        break
                                    }
                                }
                                var text = step.toFixed(2)
                                _inPinchScaleFactor = inPinch ? Number(text) : 0
                                return text
                            }

                            // Only the diagram styles are drawn at the
                            // previewed size during the gesture.
                            function previewDocumentScale() {
                                if (currentMapStyle !== 1 && currentMapStyle !== 0)
                                    return
                                var s = QtHandler.scaleFactor()
                                pinchDocumentScaler_.xScale = _inPinchScaleFactor / s
                                pinchDocumentScaler_.yScale = _inPinchScaleFactor / s
                            }

                            // The first step is worked out before the
                            // preview, so the document never shows at size 0.
                            function startPinch(scale) {
                                trace("PINCH STARTED WITH SCALE " + scale)
                                initialScaleFactor = QtHandler.scaleFactor()
                                trace("  STARTED WITH DOCUMENT AT " + mapDocument.x + "," + mapDocument.y
                                      + " WITH " + mapDocument.width + "x" + mapDocument.height)
                                trace("  DOCUMENT SCALE " + mapDocument.scale)
                                trace("  STARTED WITH FLICKABLE AT " + flickableItem.contentX + ","
                                      + flickableItem.contentY + " WITH CENTER AT "
                                      + (flickableItem.contentX + flickableItem.width / 2) + ","
                                      + (flickableItem.contentY + flickableItem.height / 2))
                                mapDocument.opacity = 0.7
                                flickableItemVerticalScrollbar_.visible = false
                                lastPreviewScaleFactor = Number(updateScaleFactor(scale, true))
                                previewDocumentScale()
                            }

                            function updatePinch(scale) {
                                trace("PINCH UPDATED WITH SCALE " + scale)
                                previewDocumentScale()
                                lastPreviewScaleFactor = Number(updateScaleFactor(scale, true))
                            }

                            // The scroll position keeps its place in the
                            // document rebuilt at the new factor.
                            function finishPinch(scale) {
                                trace("PINCH FINISHED WITH SCALE " + scale)
                                var x = flickableItem.contentX
                                var y = flickableItem.contentY
                                var oldFactor = QtHandler.scaleFactor()
                                lastPreviewScaleFactor = Number(updateScaleFactor(scale, true))
                                trace("  EFFECTIVE SCALE " + lastPreviewScaleFactor)
                                _inPinchScaleFactor = 0
                                if (lastPreviewScaleFactor !== QtHandler.scaleFactor())
                                    QtHandler.setScaleFactor(lastPreviewScaleFactor, true)
                                mapDocument.layer.enabled = false
                                mapDocument.opacity = 1
                                flickableItemVerticalScrollbar_.visible = true
                                pinchDocumentScaler_.xScale = 1
                                pinchDocumentScaler_.yScale = 1
                                var newFactor = QtHandler.scaleFactor()
                                if (newFactor === oldFactor)
                                    return
                                flickableItem.contentX = newFactor * x / oldFactor
                                flickableItem.contentY = newFactor * y / oldFactor
                            }

                            onPinchStarted: startPinch(pinch.scale)
                            onPinchUpdated: updatePinch(pinch.scale)
                            onPinchFinished: finishPinch(pinch.scale)
                            onSmartZoom: trace("SMART ZOOM WITH SCALE " + pinch.scale)

                            Rectangle {
                                id: mapDocument
                                objectName: "mapDocument"

                                width: mapContainer.width
                                height: mapContainer.height
                                color: "transparent"
                                focus: true

                                transform: Scale {
                                    id: pinchDocumentScaler_
                                    origin.x: flickableItem.contentX
                                    origin.y: flickableItem.contentY
                                }

                                Keys.enabled: true
                                Keys.onUpPressed: QtHandler.keysUpPressed(hasShift(event), hasAlt(event))
                                Keys.onLeftPressed: QtHandler.keysUpPressed(hasShift(event), hasAlt(event))
                                Keys.onDownPressed: QtHandler.keysDownPressed(hasShift(event), hasAlt(event))
                                Keys.onRightPressed: QtHandler.keysDownPressed(hasShift(event), hasAlt(event))
                                Keys.onEnterPressed: {
                                    trace("MapExtContainer Keys.onEnterPressed")
                                    QtHandler.keysEditPressed()
                                }
                                Keys.onReturnPressed: {
                                    trace("MapExtContainer Keys.onReturnPressed")
                                    QtHandler.keysEditPressed()
                                }
                                Keys.onDeletePressed: QtHandler.keysDeletePressed()
                                Keys.onEscapePressed: QtHandler.keysEscapePressed()
                                Keys.onPressed: mapDocumentKeyPressed(event)

                                function hasShift(event) {
                                    return (event.modifiers & Qt.ShiftModifier) !== 0
                                }

                                function hasAlt(event) {
                                    return (event.modifiers & Qt.AltModifier) !== 0
                                }

                                // The scene controller parents the task items
                                // here and sizes it to the laid-out view.
                                Item {
                                    id: mapContainer
                                    objectName: "mapContainer"

                                    property bool swipeActionOngoing_: false
                                    property real documentPixelScaleFactor: pixelScaleFactor

                                    smooth: false
                                    antialiasing: false
                                    focus: true

                                    onWidthChanged: trace("MapExtContainer mapContainer width " + width)
                                    onHeightChanged: trace("MapExtContainer mapContainer height " + height)

                                    // Takes the keys even from another focus scope.
                                    function setFocus() {
                                        forceActiveFocus()
                                    }

                                    function disableDropMode() {
                                        trace("MapExtContainer disableDropMode")
                                        acceptDrop = false
                                    }

                                    function enableDropMode() {
                                        trace("MapExtContainer enableDropMode")
                                        acceptDrop = true
                                    }

                                    // The one drop target of the task area: it
                                    // marks the node a drag would land on,
                                    // scrolls near the edges and hands each
                                    // drop to the scene controller by its
                                    // formats.
                                    DropArea {
                                        id: mapDropArea
                                        objectName: "mapDropArea"
                                        anchors.fill: parent
                                        visible: mapLayoutItem.isValidDropTarget && acceptDrop

                                        readonly property string outlookFormatPrefix:
                                            "application/x-qt-windows-mime;value="
                                        readonly property var outlookFormatNames: [
                                            "RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem",
                                            "FileGroupDescriptor", "FileGroupDescriptorW", "FileContents",
                                            "Object Descriptor"]

                                        function traceDrag(what, event) {
                                            if (tracing())
                                                trace("QML::MapExtContainer::mapDropArea V4 " + what + " " + event.x
                                                  + "," + event.y + " " + event.formats)
                                        }

                                        onEntered: {
                                            traceDrag("onEntered", drag)
                                            trace("  area at " + x + "," + y + " size " + width + "x" + height)
                                            if (!acceptDrop) {
                                                drag.accepted = false
                                                return
                                            }
                                            drag.accept(Qt.MoveAction)
                                            QtHandler.removeDropTargetMarker()
                                            QtHandler.initDropTargetMarker(drag.x, drag.y, drag.source)
                                        }

                                        onPositionChanged: {
                                            traceDrag("onPositionChanged", drag)
                                            if (!acceptDrop) {
                                                drag.accepted = false
                                                return
                                            }
                                            drag.accept(Qt.MoveAction)
                                            var markerX = drag.x
                                            if (mapFilterBar.visible && showFilterBarPosition_ !== 0)
                                                markerX -= mapFilterBar.width
                                            QtHandler.updateDropTargetMarker(markerX, drag.y, drag.source)
                                            autoScroll(drag.y)
                                        }

                                        onExited: {
                                            trace("QML::MapExtContainer::mapDropArea V4 onExited")
                                            QtHandler.removeDropTargetMarker()
                                        }

                                        // A step of the margin less the pointer's
                                        // distance from the edge; no further than
                                        // either end of the content.
                                        function autoScroll(dragY) {
                                            var margin = 32 * pixelScaleFactor
                                            var top = flickableItem.contentY
                                            var height = mapScrollView.height
                                            trace("  scroll margin " + margin + " top " + top + " height " + height)
                                            trace("  lower zone from " + (top + height - margin))
                                            if (top <= dragY && dragY < top + margin) {
                                                trace("QML::MapExtContainer onPositionChanged SCROLL UP")
                                                var depth = Math.max(0, dragY - top)
                                                flickableItem.contentY = Math.max(0, flickableItem.contentY
                                                                                     - (margin - depth))
                                            } else if (top + height - margin < dragY && dragY <= top + height) {
                                                trace("QML::MapExtContainer onPositionChanged SCROLL DOWN")
                                                var end = flickableItem.originY + flickableItem.contentHeight
                                                        + flickableItem.bottomMargin - flickableItem.height
                                                var current = flickableItem.contentY
                                                var next = Math.min(current + dragY - (top + height - margin), end)
                                                if (next > current)
                                                    flickableItem.contentY = next
                                            }
                                        }

                                        // The formats of a drop, read once per
                                        // drop: each read copies the whole list.
                                        function has(formats, format) {
                                            return formats.indexOf(format) >= 0
                                        }

                                        function textOf(drop, format) {
                                            return drop.getDataAsString(format)
                                        }

                                        function hasOutlookMail(formats) {
                                            for (var i = 0; i < outlookFormatNames.length; ++i) {
                                                if (!has(formats, outlookFormatPrefix + "\"" + outlookFormatNames[i] + "\""))
                                                    return false
                                            }
                                            return true
                                        }

                                        // The uids of the indexes below the count,
                                        // in index order, read from the formats the
                                        // drop carries rather than counted up to a
                                        // number another program chose.
                                        function selectionUIDs(drop) {
                                            trace("kd-uidcount " + textOf(drop, "kd-uidcount"))
                                            var uidcount = parseInt(textOf(drop, "kd-uidcount"), 10)
                                            var indexes = []
                                            drop.formats.forEach(function(format) {
                                                var match = /^kd-uid-(0|[1-9][0-9]*)$/.exec(format)
                                                if (match && Number(match[1]) < uidcount)
                                                    indexes.push(Number(match[1]))
                                            })
                                            indexes.sort(function(a, b) { return a - b })
                                            var traced = tracing()
                                            return indexes.map(function(i) {
                                                var uid = textOf(drop, "kd-uid-" + i)
                                                if (traced)
                                                    trace("DROPPED: " + uid)
                                                return uid
                                            })
                                        }

                                        // The first row whose formats the drop
                                        // carries takes it; false when none does.
                                        function dispatchByFormat(drop) {
                                            var formats = drop.formats
                                            var x = drop.x
                                            var y = drop.y
                                            var names = "application/x-kandrovell-url-name-list"
                                            if (has(formats, "vantorelle/aiitems_id")) {
                                                QtHandler.dropItemOnMap(x, y, drop.source, textOf(drop, "vantorelle/aiitems_id"),
                                                                        textOf(drop, "vantorelle/drag/source/aiprojects_uid"))
                                            } else if (has(formats, "vantorelle/aicontexts_uid")) {
                                                QtHandler.dropContextOnMap(x, y, textOf(drop, "vantorelle/aicontexts_uid"))
                                            } else if (has(formats, "vantorelle/aiprojects_uid")) {
                                                QtHandler.dropProjectOnMap(x, y, textOf(drop, "vantorelle/aiprojects_uid"))
                                            } else if (has(formats, "vantorelle/aicalendar_entry_notes")) {
                                                QtHandler.dropKDCALOnMap(x, y, textOf(drop, "vantorelle/aicalendar_entry_notes"),
                                                                         textOf(drop, names))
                                            } else if (hasOutlookMail(formats)) {
                                                trace("OUTLOOK MAIL DROP")
                                                QtHandler.dropOutlookMailOnMap(x, y)
                                            } else if (has(formats, "kd-uidcount")) {
                                                var uids = selectionUIDs(drop)
                                                QtHandler.dropMultiSelectionUIDsOnMap(x, y, textOf(drop, "kd-uidcount"), uids)
                                            } else if (has(formats, names)) {
                                                trace("text/uri-list " + textOf(drop, "text/uri-list"))
                                                trace("text/plain " + textOf(drop, "text/plain"))
                                                QtHandler.dropURLOnMap(x, y, textOf(drop, "text/uri-list"), textOf(drop, names),
                                                                       "", "", textOf(drop, "text/plain"))
                                            } else if (has(formats, "text/uri-list")) {
                                                var title = "application/x-kandrovell-public-url-name"
                                                trace("text/uri-list " + textOf(drop, "text/uri-list"))
                                                trace("text/plain " + textOf(drop, "text/plain"))
                                                trace(title + " " + textOf(drop, title))
                                                QtHandler.dropURLOnMap(x, y, textOf(drop, "text/uri-list"), textOf(drop, names),
                                                                       "", "", textOf(drop, title))
                                            } else if (has(formats, "application/x-kandrovell-promised-file-urls")) {
                                                QtHandler.dropPromisedFileOnMap(x, y,
                                                    textOf(drop, "application/x-kandrovell-promised-file-url-count"),
                                                    textOf(drop, "application/x-kandrovell-promised-file-content-type"),
                                                    textOf(drop, "application/x-kandrovell-promised-file-urls"))
                                            } else if (has(formats, "UniformResourceLocatorW")) {
                                                trace("UniformResourceLocatorW " + textOf(drop, "UniformResourceLocatorW")
                                                      + " " + drop.html + " " + drop.text + " " + drop.urls + " " + drop.keys
                                                      + " " + drop.getDataAsArrayBuffer("UniformResourceLocatorW")
                                                      + " Preferred DropEffect " + textOf(drop, "Preferred DropEffect"))
                                                drop.accepted = false
                                                return true
                                            } else {
                                                return false
                                            }
                                            drop.accept()
                                            return true
                                        }

                                        // Cards, lanes and task nodes dragged inside
                                        // the scene; true when one was taken.
                                        function dispatchBySource(drop) {
                                            var source = drop.source
                                            if (!source)
                                                return false
                                            if (source.mySourceType === "K") {
                                                trace("PROCESS KANBAN DROP OF " + source.myName)
                                                QtHandler.dropItemOnKanban(source._globalDragPosition.x,
                                                                           source._globalDragPosition.y, source,
                                                                           source.myUID, source.myProjectUID)
                                            } else if (source.mySourceType === "L") {
                                                trace("PROCESS KANBAN SWIMLANE DROP OF " + source.myName)
                                                QtHandler.dropSwimLaneOnKanban(source._globalDragPosition.x,
                                                                               source._globalDragPosition.y, source,
                                                                               source.myUID)
                                            } else if (drop.keys.indexOf("vantorelle/aiitems_id") > -1) {
                                                trace("MapExtContainer MOVE TASK TO PROJECT: " + source.myName + " ("
                                                      + source.myUID + ")")
                                                var currentMapStyle = mapExtTopBar.currentMapStyle
                                                if (currentMapStyle === 2)
                                                    QtHandler.dropItemOnMap(drop.x, drop.y, source, source.myUID,
                                                                            source.myProjectUID)
                                                if ((currentMapStyle === 0 || currentMapStyle === 1) && isTouchPlatform())
                                                    QtHandler.dropNodeAt(source.myItemView, source.mpx, source.mpy, false)
                                            } else {
                                                return false
                                            }
                                            drop.accepted = false
                                            source.visible = false
                                            return true
                                        }

                                        onDropped: {
                                            if (tracing())
                                                trace("QML::MapExtContainer::mapDropArea V4 onDropped " + drop.formats)
                                            QtHandler.removeDropTargetMarker()
                                            if (!acceptDrop) {
                                                drop.accepted = false
                                                return
                                            }
                                            if (dispatchByFormat(drop)) {
                                                trace("QML::MapExtContainer::mapDropArea V4 onDropped processed.")
                                                return
                                            }
                                            if (dispatchBySource(drop))
                                                return
                                            trace("DROP IS NOT RECOGNIZED")
                                            trace(textOf(drop, "application/x-kandrovell-promised-file-url-list"))
                                            trace(textOf(drop, "application/x-kandrovell-promised-file-content-type"))
                                            drop.accepted = false
                                            trace("QML::MapExtContainer::mapDropArea V4 onDropped processed.")
                                        }

                                        // Shown only in the controller's debug mode;
                                        // yellow while the pinch preview scales.
                                        Rectangle {
                                            objectName: "mapDropAreaDebugOverlay_"
                                            anchors.fill: parent
                                            visible: !!QtHandler && QtHandler.featureCheckDebugMode()
                                            color: pinchDocumentScaler_.xScale !== 1 ? "#40ffff00" : "#4000ffff"
                                        }
                                    }

                                    // Empty space: the task items lie above.
                                    MouseArea {
                                        id: mapMouseArea
                                        objectName: "mapMouseArea"
                                        anchors.fill: parent
                                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                                        hoverEnabled: true
                                        enabled: true

                                        // Without a button (the accessible
                                        // press) no context menu opens.
                                        function pressOnEmptySpace(x, y, button) {
                                            trace("MapExtContainer mapMouseArea onPressed " + x + "," + y)
                                            QtHandler.closeAllPickers(null, true)
                                            QtHandler.deselectAll()
                                            if (button === Qt.RightButton)
                                                QtHandler.showContextMenu(x, y, 0, 0)
                                            QtHandler.setFocus()
                                        }

                                        onPressed: {
                                            pressOnEmptySpace(mouse.x, mouse.y, mouse.button)
                                            mouse.accepted = true
                                        }
                                        onClicked: mouse.accepted = true
                                        onDoubleClicked: {
                                            trace("MapExtContainer mapMouseArea onDoubleClicked")
                                            floatingZoomButton.autoZoom()
                                        }
                                        Keys.enabled: true
                                        Keys.onReturnPressed: {
                                            trace("MapExtContainer mapMouseArea Keys.onReturnPressed")
                                            event.accepted = true
                                        }
                                    }
                                }
                            }
                        }
                    }

                    // The content follows a dragged handle only once it
                    // is released.
                    ScrollBar {
                        id: flickableItemVerticalScrollbar_
                        objectName: "flickableItemVerticalScrollbar_"
                        orientation: Qt.Vertical
                        anchors.top: flickableItem.top
                        anchors.right: flickableItem.right
                        anchors.bottom: flickableItem.bottom
                        size: flickableItem.visibleArea.heightRatio
                        hoverEnabled: true
                        active: hovered || pressed || flickableItem.moving
                        interactive: !KDTheme.uiFeatureTouchOptimized()
                        enabled: [0, 1, 2].indexOf(mapScrollView.__currentFlickableType) >= 0
                        onPositionChanged: trace("MapExtContainer vertical scroll bar position " + position)
                        onPressedChanged: {
                            trace("MapExtContainer vertical scroll bar pressed " + pressed)
                            if (!pressed)
                                flickableItem.contentY = flickableItem.originY - flickableItem.topMargin
                                        + position * (flickableItem.contentHeight + flickableItem.topMargin
                                                      + flickableItem.bottomMargin)
                        }
                    }

                    ScrollBar {
                        id: flickableItemHorizontalScrollbar_
                        objectName: "flickableItemHorizontalScrollbar_"
                        orientation: Qt.Horizontal
                        anchors.left: flickableItem.left
                        anchors.right: flickableItem.right
                        anchors.bottom: flickableItem.bottom
                        size: flickableItem.visibleArea.widthRatio
                        hoverEnabled: true
                        active: hovered || pressed || flickableItem.moving
                        interactive: !KDTheme.uiFeatureTouchOptimized()
                        enabled: [1, 3].indexOf(mapScrollView.__currentFlickableType) >= 0
                        onPositionChanged: trace("MapExtContainer horizontal scroll bar position " + position)
                        onPressedChanged: {
                            trace("MapExtContainer horizontal scroll bar pressed " + pressed)
                            if (!pressed)
                                flickableItem.contentX = flickableItem.originX - flickableItem.leftMargin
                                        + position * (flickableItem.contentWidth + flickableItem.leftMargin
                                                      + flickableItem.rightMargin)
                        }
                    }
                }

                // On a desktop kanban board: a sideways wheel leaves the
                // movement to the board, an upright one to the lane under
                // the pointer. Every event goes on to the items beneath.
                MouseArea {
                    id: mapScrollViewOverlayMouseArea_
                    objectName: "mapScrollViewOverlayMouseArea_"
                    anchors.fill: mapScrollView
                    enabled: ["ios", "android", "winrt"].indexOf(kdPlatformOS) < 0
                             && mapScrollView.__currentFlickableType === 3
                    visible: enabled

                    onWheel: {
                        trace("MapExtContainer overlay onWheel " + wheel.pixelDelta.x + "," + wheel.pixelDelta.y)
                        wheel.accepted = false
                        if (mapScrollView.__currentFlickableType !== 3)
                            return
                        if (wheel.pixelDelta.x !== 0 && wheel.pixelDelta.y === 0)
                            QtHandler.kanbanSwimLanesLockInteractive()
                        if (wheel.pixelDelta.x === 0 && wheel.pixelDelta.y !== 0)
                            QtHandler.kanbanSwimLanesUnlockInteractive()
                    }
                    onPressed: {
                        trace("MapExtContainer overlay onPressed")
                        mouse.accepted = false
                    }
                    onDoubleClicked: trace("MapExtContainer overlay onDoubleClicked")
                }
            }

            // Frozen glass: hidden live captures of what lies under the bars,
            // each drawn blurred in place. Only the regions under the bars
            // are captured.
            ShaderEffectSource {
                id: mapExtRibbonBarBackgroundEffectSource_
                objectName: "mapExtRibbonBarBackgroundEffectSource_"
                property int leftInset: dockOffsetOfBars()
                property int topInset: 0
                anchors.top: contentAreaBackgroundImage.top
                anchors.left: contentAreaBackgroundImage.left
                anchors.leftMargin: leftInset
                anchors.right: contentAreaBackgroundImage.right
                height: barStackHeight()
                visible: false
                live: true
                sourceItem: contentAreaBackgroundImage.visible ? contentAreaBackgroundImage : contentAreaBackgroundColor
                sourceRect: Qt.rect(leftInset, topInset, width, height)
            }
            FastBlur {
                objectName: "mapExtRibbonBarBackgroundBlur_"
                anchors.fill: mapExtRibbonBarBackgroundEffectSource_
                source: mapExtRibbonBarBackgroundEffectSource_
                radius: frozenGlassEffectRadius_
                visible: ribbonBarFrozenGlasEffectEnabled
                opacity: 1
            }

            ShaderEffectSource {
                id: mapLibraryEffectSource_
                objectName: "mapLibraryEffectSource_"
                property int topInset: contentAreaBackgroundImage.height - height
                anchors.bottom: contentAreaBackgroundImage.bottom
                anchors.left: contentAreaBackgroundImage.left
                width: libraryDock.dock.width
                height: libraryDock.dock.height
                visible: false
                live: true
                sourceItem: contentAreaBackgroundImage
                sourceRect: Qt.rect(0, topInset, width, height)
            }
            FastBlur {
                objectName: "mapLibraryBlur_"
                anchors.fill: mapLibraryEffectSource_
                source: mapLibraryEffectSource_
                radius: frozenGlassEffectRadius_
                visible: libraryDock.dock.visible && libraryFrozenGlasEffectEnabled
                opacity: 1
            }

            ShaderEffectSource {
                id: mapFilterBarEffectSource_
                objectName: "mapFilterBarEffectSource_"
                property int leftInset: dockOffsetOfBars()
                property int topInset: contentAreaBackgroundImage.height - height
                anchors.bottom: contentAreaBackgroundImage.bottom
                anchors.left: parent.left
                anchors.leftMargin: leftInset
                width: mapFilterBar.width
                height: mapFilterBar.height
                visible: false
                live: true
                sourceItem: contentAreaBackgroundImage
                sourceRect: Qt.rect(leftInset, topInset, width, height)
            }
            FastBlur {
                objectName: "mapFilterBarBlur_"
                anchors.fill: mapFilterBarEffectSource_
                source: mapFilterBarEffectSource_
                radius: frozenGlassEffectRadius_
                visible: mapFilterBar.visible && showFilterBarPosition_ !== 0 && leftSideBarFrozenGlasEffectEnabled
                opacity: 1
            }

            // The tasks scrolled up under the bars, over the ribbon glass;
            // right of a side filter bar.
            ShaderEffectSource {
                id: mapExtRibbonBarTasksEffectSource_
                objectName: "mapExtRibbonBarTasksEffectSource_"
                property int topInset: -height
                anchors.top: parent.top
                anchors.left: mapExtScopeBarFrame_.left
                anchors.leftMargin: (mapFilterBar.visible && showFilterBarPosition_ === 1 ? mapFilterBar.width : 0)
                                    + mapLayoutItem.deviceMarginLeftInset
                anchors.right: mapExtScopeBarFrame_.right
                anchors.rightMargin: mapLayoutItem.deviceMarginRightInset
                height: mapExtRibbonBarBackgroundEffectSource_.height
                visible: false
                live: true
                sourceItem: mapScrollView
                sourceRect: Qt.rect(0, topInset, width, height)
            }
            FastBlur {
                objectName: "mapExtRibbonBarTasksBlur_"
                anchors.top: parent.top
                anchors.topMargin: contentAreaBackgroundImage.anchors.topMargin
                anchors.left: mapExtRibbonBarTasksEffectSource_.left
                anchors.right: mapExtRibbonBarTasksEffectSource_.right
                height: mapExtRibbonBarTasksEffectSource_.height
                source: mapExtRibbonBarTasksEffectSource_
                radius: frozenGlassEffectRadius_
                visible: ribbonBarFrozenGlasEffectEnabled
                opacity: frozenGlassEffectTaskOpacity_
            }

            RibbonBar {
                id: mapExtRibbonBar
                objectName: "mapExtRibbonBar"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.leftMargin: leftNavIsSlideIn && projectDockVisible ? libraryDock.dock.width : 0
                anchors.right: parent.right
                anchors.rightMargin: leftNavIsSlideIn && projectDockVisible && !rightNavIsStatic ? -libraryDock.dock.width : 0
                // A hidden ribbon keeps its height for what hangs from its
                // lower edge.
                height: implicitHeight
                visible: ribbonBarVisible
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                _statusBarTopInset: mapLayoutItem.statusBarTopInset
                _deviceMarginLeftInset: mapLayoutItem.deviceMarginLeftInset
                _deviceMarginRightInset: mapLayoutItem.deviceMarginRightInset
                optimizeForTouch: mapLayoutItem.optimizeForTouch
                uiStyle: libraryDock.library.uiStyle
                searchFieldTemporaryDisabled: searchDisabledBasedOnCurrentViewStyle
                ribbonBackgroundColor: mapLayoutItem.ribbonBackgroundFor(uiStyle)
                markerIsWhite: isTouchPlatform() ? !mapExtTopBar.darkColorMode : uiStyle === 1
                projectTitle: mapExtTopBar.projectTitle
                // The scope bar's own search field is on screen otherwise.
                enableSearchButton: !mapExtScopeBarFrame_.showPermanently || mapExtScopeBarFrame_.showTemporary

                onToggleSearch: toggleTemporaryScopeBar()
                onToggleInspector: toggleSettingsOverlays()
                onShowOptionsMenu: showRibbonOptionsMenu()
                onShowBackstage: {
                    trace("MapExtContainer onShowBackstage")
                    showRibbonBackstage()
                }
                onShowLibrary: QtHandler.toggleProjectDockVisible()
                onShowZoomScalePicker: showTopBarZoomScalePicker(pointToInset)
                onShowHelp: mapLayoutItem.loadHelpOverlay()
                onShowFullMenuPicker: listPickers.showFullMenuPicker(selectedTab)
                onShowTaskStylePicker: listPickers.showTaskStylePicker(pointToInset)
                onShowSortPicker: listPickers.showSortPicker()
                onShowTaskFilterPicker: listPickers.showTaskFilterPicker()
                onShowAutomatePicker: listPickers.showAutomatePicker()
                onShowImportPicker: listPickers.showImportPicker()
                onShowAuthorizePicker: {
                    hangBelowRibbon(panels.authorizePanel, ribbonAuthorizeInset, ribbonAuthorizeWidth)
                    panels.showAuthorizePicker()
                }
                onShowManageCloudPicker: {
                    hangBelowRibbon(listPickers.manageCloudMenu, ribbonManageCloudInset, ribbonManageCloudWidth)
                    listPickers.manageCloudMenu.visible = true
                }
            }

            Item {
                id: mapExtScopeBarFrame_
                objectName: "mapExtScopeBarFrame_"
                // Tall windows keep the scope bar; the ribbon's search
                // button and the controller's deactivateSearch() switch
                // the temporary one.
                property bool showPermanently: isTouchPlatform() ? false : mapLayoutItem.height > compactStyleThreshold
                property bool showTemporary: false
                anchors.top: parent.top
                anchors.topMargin: ribbonBarVisible ? mapExtRibbonBar.height : 0
                anchors.left: parent.left
                anchors.leftMargin: dockOffsetOfBars()
                anchors.right: parent.right
                anchors.rightMargin: leftNavIsSlideIn && projectDockVisible && !rightNavIsStatic ? -libraryDock.dock.width : 0
                height: (optimizeForTouch ? 38 : desktopStyle ? 24 : 34) * pixelScaleFactor
                visible: showPermanently || showTemporary

                MapExtScopeBar {
                    id: mapExtScopeBar
                    objectName: "mapExtScopeBar"
                    anchors.fill: parent
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    desktopStyle: mapLayoutItem.desktopStyle
                    optimizeForTouch: mapLayoutItem.optimizeForTouch
                    uiStyle: libraryDock.library.uiStyle
                    markerIsWhite: topBarDarkUIStyle
                    enableLibrarySidebarToggle: false
                    enableCalendarSidebarToggle: false
                    searchFieldTemporaryDisabled: searchDisabledBasedOnCurrentViewStyle
                    backgroundColor: isTouchPlatform() ? mapExtRibbonBar.ribbonBackgroundColor
                                                       : topBarExpandedBackgroundColor
                    onShowScopePicker: listPickers.showScopePicker()
                }
            }

            Item {
                id: mapSideBarTop
                objectName: "mapSideBarTop"
                anchors.top: mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.bottom : mapExtRibbonBar.bottom
                anchors.left: mapExtScopeBarFrame_.left
                anchors.right: mapExtScopeBarFrame_.right
                height: mapExtTopBar.implicitHeight - mapExtTopBar.collapsibleAreaAdjust
                visible: true

                MapExtTopBar {
                    id: mapExtTopBar
                    objectName: "mapExtTopBar"
                    anchors.fill: parent
                    showSearchModeOptions: mapExtScopeBar.isSearching || mapExtRibbonBar.isSearching
                    showSearchModeSaveable: mapExtScopeBar.searchText.length > 0 || mapExtRibbonBar.searchText.length > 0
                    searchUpdatesEnabled: mapExtScopeBar.searchText.length > 0 || mapExtRibbonBar.searchText.length > 0
                    showCompact: !mapExtRibbonBar.showRibbonExpanded
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    optimizeForTouch: mapLayoutItem.optimizeForTouch
                    _deviceMarginLeftInset: mapLayoutItem.deviceMarginLeftInset
                    _deviceMarginRightInset: mapLayoutItem.deviceMarginRightInset
                    uiStyle: libraryDock.library.uiStyle
                    backgroundColor: topBarExpandedBackgroundColor
                    darkColorMode: !topBarDarkUIStyle
                    // A docked inspector and the kanban board keep the top
                    // bar whole while the task area scrolls.
                    autoCollapseEnabled: !(taskDetailsInspectorIsDocked || currentMapStyle === 4)
                    projectActionDisplayed: settingsHosts.projectShown
                    contextActionDisplayed: settingsHosts.contextShown
                    dashboardActionDisplayed: settingsHosts.dashboardShown

                    onCurrentMapStyleChanged: {
                        trace("mapExtTopBar onCurrentMapStyleChanged")
                        collapsibleAreaAdjust = 0
                        flickableItem.contentY = 0
                    }
                    onProjectSettingsClicked: showActionBarPickerForUID("P", projectUID, false)
                    onContextSettingsClicked: showActionBarPickerForUID("C", projectUID, false)
                    onDashboardSettingsClicked: showActionBarPickerForUID("D", projectUID, false)
                    onOptionsMenuClicked: showActionBarPickerForUID("P", projectUID, false)
                    onViewFilterSelectionRequested: showActionBarViewFilterPicker()
                    onViewStyleSelectionRequested: showActionBarViewStylePicker()
                    onGroupStyleSelectionRequested: showActionBarGroupStylePicker()
                    onColumnStyleSelectionRequested: showActionBarColumnStylePicker()
                }

                Rectangle {
                    objectName: "mapSideBarTopDivisionLine_"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: divisionLineColor
                    visible: taskDetailsInspectorIsDocked
                }
            }

            // The date or duration buttons beside the task area; the scene
            // controller shows, expands and hides them by name.
            Item {
                id: mapFilterBar
                objectName: "mapFilterBar"

                property alias sideBarButtonType: mapExtButtonFilterBar.sideBarButtonType

                anchors.top: mapSideBarTop.bottom
                anchors.bottom: showFilterBarPosition_ === 1 ? parent.bottom : undefined
                anchors.left: parent.left
                anchors.leftMargin: dockOffsetOfBars()
                anchors.right: showFilterBarPosition_ === 0 ? parent.right : undefined
                anchors.rightMargin: showFilterBarPosition_ === 0 ? mapScrollView.anchors.rightMargin : 0
                width: showFilterBarPosition_ === 1 ? deviceMarginLeftInset + filterBarSize() : undefined
                height: showFilterBarPosition_ === 0 ? filterBarSize() : undefined
                visible: false

                function filterBarSize() {
                    return mapExtButtonFilterBar.isExpanded ? mapExtButtonFilterBar.sideBarExpandedSize
                                                            : mapExtButtonFilterBar.sideBarCollapsedSize
                }

                // A bar that may not stay expanded is collapsed first; else
                // it keeps its state and lays itself out again.
                function showFilterBar(preselection, expandable) {
                    trace("MapExtContainer showFilterBar")
                    mapExtButtonFilterBar.isExpandable = expandable
                    if (!expandable && mapExtButtonFilterBar.isExpanded)
                        collapseFilterBar()
                    mapExtButtonFilterBar.initFilterBar(mapExtButtonFilterBar.isExpanded, "")
                    visible = true
                    setFilterBarPickerSelection(preselection)
                }

                // The expanded state stays with the bar.
                function hideFilterBar() {
                    visible = false
                }

                // There is no animation; the sizes switch at once.
                function expandFilterBar(animate, dts) {
                    trace("MapExtContainer expandFilterBar")
                    visible = true
                    mapExtButtonFilterBar.initFilterBar(true, dts)
                }

                function collapseFilterBar() {
                    trace("MapExtContainer collapseFilterBar")
                    visible = true
                    mapExtButtonFilterBar.isExpanded = false
                }

                // Whatever the state, the bar ends expanded.
                function toggleFilterBarExpandedState() {
                    trace("MapExtContainer toggleFilterBarExpandedState")
                    visible = true
                    expandFilterBar(false, "")
                }

                function setFilterBarPickerSelection(selection) {
                    mapExtButtonFilterBar.menuListView.currentIndex = selection
                }

                function filterBarPickerSelection() {
                    return mapExtButtonFilterBar.menuListView.currentIndex
                }

                Item {
                    id: filterBarFrame
                    objectName: "filterBarFrame"
                    anchors.fill: parent
                    visible: true

                    MapExtButtonFilterBar {
                        id: mapExtButtonFilterBar
                        objectName: "mapExtButtonFilterBar"
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.right: sideBarPosition === 0 ? parent.right : undefined
                        anchors.bottom: sideBarPosition === 1 ? parent.bottom : undefined
                        height: sideBarPosition === 0 ? parent.height : implicitHeight
                        width: sideBarPosition === 1 ? parent.width : implicitWidth
                        sideBarPosition: mapLayoutItem.showFilterBarPosition_
                        _deviceMarginLeftInset: mapLayoutItem.deviceMarginLeftInset
                        _deviceMarginRightInset: mapLayoutItem.deviceMarginRightInset
                        sideBarCollapsedSize: mapLayoutItem.filterBarCollapsedSize
                        sideBarExpandedSize: mapLayoutItem.filterBarExpandedSize
                        isExpandable: sideBarButtonType === 0
                        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        navigationOverlayColor: "transparent"
                        color: filterBarExpandedBackgroundColor
                        _globalFontRenderType: mapLayoutItem.fontRenderType
                    }
                }
            }

            // The zoom pill in the bottom-left corner: "-" and "+" step the
            // zoom, the middle opens the zoom picker.
            Rectangle {
                id: floatingZoomButton
                objectName: "floatingZoomButton"

                property int currentMapStyle: mapExtTopBar.currentMapStyle
                property real autoZoomFactor1: 1.0
                property real autoZommFactor2: 0.7

                anchors.left: parent.left
                anchors.leftMargin: zoomButtonLeftMargin()
                anchors.bottom: parent.bottom
                anchors.bottomMargin: floatingButtonInset + navigationBarBottomInset
                width: pixelScaleFactor * (KDTheme.uiFeatureTouchOptimized() ? 128 : 96)
                height: pixelScaleFactor * (KDTheme.uiFeatureTouchOptimized() ? 32 : 24)
                radius: height
                color: "#42000000"
                border.width: 1
                border.color: "white"
                visible: currentMapStyle === 1 || currentMapStyle === 0 || uiScaleFactor !== 1
                         || _inPinchScaleFactor > 0

                // Right of a side filter bar, and of the dock unless it
                // floats over the task area.
                function zoomButtonLeftMargin() {
                    var margin = floatingButtonInset + deviceMarginLeftInset
                    if (mapFilterBar.visible && showFilterBarPosition_ === 1)
                        margin += mapFilterBar.width
                    if (leftNavIsSlideIn && projectDockVisible)
                        return margin + libraryDock.dock.width
                    if (leftNavIsOverlay)
                        return margin
                    return projectDockVisible ? margin + libraryDock.dock.width : margin
                }

                // Steps of 0.1 up to 1.5, of 0.25 above; the factor goes as
                // text with two decimals.
                function zoomOut() {
                    var s = QtHandler.scaleFactor()
                    var n = s <= 1.5 ? s - 0.1 : s - 0.25
                    if (n < 0.5)
                        n = 0.5
                    applyZoom(n)
                }

                function zoomIn() {
                    var s = QtHandler.scaleFactor()
                    var n = s < 1.5 ? s + 0.1 : s + 0.25
                    if (n > 2.5)
                        n = 2.5
                    applyZoom(n)
                }

                function applyZoom(factor) {
                    if (factor !== QtHandler.scaleFactor())
                        QtHandler.setScaleFactor(factor.toFixed(2), true)
                }

                // The task area's double click: between 100 % and 70 %,
                // asked even when the factor stays.
                function autoZoom() {
                    var s = QtHandler.scaleFactor()
                    var factor = s === autoZoomFactor1 ? autoZommFactor2 : autoZoomFactor1
                    QtHandler.setScaleFactor(factor.toFixed(2), true)
                }

                MouseArea {
                    objectName: "floatingZoomButtonMouseArea_"
                    anchors.fill: parent
                    onClicked: showActionBarZoomScalePicker()
                }

                Text {
                    objectName: "floatingZoomButtonLabel_"
                    anchors.centerIn: parent
                    color: "white"
                    textFormat: Text.PlainText
                    renderType: fontRenderType
                    font.pixelSize: 12 * pixelScaleFactor
                    text: ((_inPinchScaleFactor > 0 ? _inPinchScaleFactor : uiScaleFactor) * 100).toFixed(0) + "%"
                }

                Item {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: height

                    Text {
                        objectName: "floatingZoomOutSign_"
                        anchors.centerIn: parent
                        color: "white"
                        textFormat: Text.PlainText
                        font.pixelSize: 14 * pixelScaleFactor
                        text: "-"
                        visible: uiScaleFactor > 0.5
                    }

                    // Takes the click even while its sign is hidden.
                    MouseArea {
                        objectName: "floatingZoomOutMouseArea_"
                        anchors.fill: parent
                        onClicked: floatingZoomButton.zoomOut()
                    }
                }

                Item {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: height

                    Text {
                        objectName: "floatingZoomInSign_"
                        anchors.centerIn: parent
                        color: "white"
                        textFormat: Text.PlainText
                        font.pixelSize: 14 * pixelScaleFactor
                        text: "+"
                        visible: uiScaleFactor < 2.5
                    }

                    MouseArea {
                        objectName: "floatingZoomInMouseArea_"
                        anchors.fill: parent
                        onClicked: floatingZoomButton.zoomIn()
                    }
                }
            }

            // The add button in the bottom-right corner: a click adds a
            // top-level task once the double-click interval has passed, a
            // double click adds one task instead.
            Rectangle {
                id: floatingActionButton
                objectName: "floatingActionButton"

                property int iconSize: pixelScaleFactor * 24
                property int baseSize: ["osx", "windows", "winrt"].indexOf(kdPlatformOS) >= 0 ? floatingButtonMiniSize
                                       : isTouchPlatform() ? floatingButtonDefaultSize
                                       : runsOnTinyScreen ? floatingButtonMiniSize : floatingButtonDefaultSize

                anchors.right: parent.right
                anchors.rightMargin: floatingButtonInset + deviceMarginRightInset
                                     + (sideBarRight.bar.visible ? sideBarRight.bar.width : 0)
                anchors.bottom: parent.bottom
                anchors.bottomMargin: floatingButtonInset + navigationBarBottomInset
                width: baseSize
                height: baseSize
                radius: baseSize
                z: runsOnTinyScreen ? 0 : 1000
                opacity: showActionBar ? 1.0 : 0.92
                color: floatingActionButtonColor
                border.width: floatingActionButtonBorderWidth
                border.color: floatingActionButtonBorderColor
                visible: actionButtonShown()

                Accessible.name: "ActionBarFloatingAddButton"
                Accessible.role: Accessible.Button
                Accessible.onPressAction: floatingActionButtonMouseArea.clickAction()

                // The first rule that applies decides.
                function actionButtonShown() {
                    if (mapScrollView.__currentFlickableType === 3)
                        return false
                    if (runsOnTinyScreen && sideBarRight.bar.visible)
                        return false
                    if (mapExtTopBar.projectUID === "INTERNAL PROJECT DASHBOARD")
                        return false
                    if (mapExtTopBar.projectIsReadOnly)
                        return false
                    if (leftNavIsSlideIn && projectDockVisible
                            && width + 2 * anchors.rightMargin > mapLayoutItem.width - libraryDock.dock.width)
                        return false
                    return showFloatingButton
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: floatingActionButton.iconSize
                    height: pixelScaleFactor * 2
                    color: "white"
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: pixelScaleFactor * 2
                    height: floatingActionButton.iconSize
                    color: "white"
                }

                MouseArea {
                    id: floatingActionButtonMouseArea
                    objectName: "floatingActionButtonMouseArea"
                    anchors.fill: parent

                    function clickAction() {
                        singleClickTimer_.start()
                    }

                    onPressed: floatingActionButton.color = floatingActionButtonPressedColor
                    onReleased: floatingActionButton.color = floatingActionButtonColor
                    onClicked: clickAction()
                    onDoubleClicked: {
                        singleClickTimer_.stop()
                        QtHandler.qmlAddButtonPressed(true)
                    }

                    Timer {
                        id: singleClickTimer_
                        objectName: "singleClickTimer_"
                        interval: KDTheme.mouseDoubleClickInterval()
                        repeat: false
                        running: false
                        onTriggered: QtHandler.qmlAddTopLevelButtonPressed()
                    }
                }
            }

            SideBarRight {
                id: sideBarRight
                anchors.fill: parent
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                hidpi: mapLayoutItem.hidpi
                fontRenderType: mapLayoutItem.fontRenderType
                frameLabelFont: mapLayoutItem.frameLabelFont
                infoLabelFont: mapLayoutItem.infoLabelFont
                layoutFontBaseSize: mapLayoutItem.layoutFontBaseSize
                inspectorDarkUIStyle: mapLayoutItem.inspectorDarkUIStyle
                inspectorExpandedBackgroundColor: mapLayoutItem.inspectorExpandedBackgroundColor
                inspectorCollapsedBackgroundColor: mapLayoutItem.inspectorCollapsedBackgroundColor
                navBarLabelColor: mapLayoutItem.navBarLabelColor
                divisionLineColor: mapLayoutItem.divisionLineColor
                frameLineColor: mapLayoutItem.frameLineColor
                runsOnTinyScreen: mapLayoutItem.runsOnTinyScreen
                navigationBarDisplayedAsOverlay: mapLayoutItem.navigationBarDisplayedAsOverlay
                navigationBarHeaderHeight: mapLayoutItem.navigationBarHeaderHeight
                navigationBarFooterHeight: mapLayoutItem.navigationBarFooterHeight
                navigationBarBottomInset: mapLayoutItem.navigationBarBottomInset
                navigationBarBottomInsetBackgroundColor: mapLayoutItem.navigationBarBottomInsetBackgroundColor
                navigationBarBottomInsetBorder: mapLayoutItem.navigationBarBottomInsetBorder
                barButtonInset: mapLayoutItem.barButtonInset
                barButtonWidth: mapLayoutItem.barButtonWidth
                barRoundButtonSize: mapLayoutItem.barRoundButtonSize
                detailsInspectorWidth: mapLayoutItem.detailsInspectorWidth
                deviceMarginRightInset: mapLayoutItem.deviceMarginRightInset
                statusBarTopInset: mapLayoutItem.statusBarTopInset
                rightSideBarFrozenGlasEffectEnabled: mapLayoutItem.rightSideBarFrozenGlasEffectEnabled
                frozenGlassEffectRadius_: mapLayoutItem.frozenGlassEffectRadius_
                frozenGlassEffectTaskOpacity_: mapLayoutItem.frozenGlassEffectTaskOpacity_
                barsHeight: (mapExtRibbonBar.visible ? mapExtRibbonBar.height : 0)
                            + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                            + (mapSideBarTop.visible ? mapSideBarTop.height : 0)
                slideInShift: slideInOverhang()
                barsLeftInset: dockOffsetOfBars()
                barsRightInset: -slideInOverhang()
                wallpaper: contentAreaBackgroundImage
                taskView: mapScrollView
                taskArea: mapBackground
                rootView: mapLayoutItem
                fieldPickers: fieldPickers
                onWidthSettled: adjustMapWidth()
                onAutomateClicked: listPickers.showTaskAutomatePicker()
            }

            SettingsHosts {
                id: settingsHosts
                anchors.fill: parent
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                fontRenderType: mapLayoutItem.fontRenderType
                hidpi: mapLayoutItem.hidpi
                frameLabelFont: mapLayoutItem.frameLabelFont
                labelColor: sideBarRight.labelColor
                inspectorDarkUIStyle: mapLayoutItem.inspectorDarkUIStyle
                inspectorExpandedBackgroundColor: mapLayoutItem.inspectorExpandedBackgroundColor
                inspectorColor: sideBarRight.navigationBarColor
                divisionLineColor: mapLayoutItem.divisionLineColor
                frameLineColor: mapLayoutItem.frameLineColor
                popoverShadeOverlayColor: mapLayoutItem.popoverShadeOverlayColor
                runsOnTinyScreen: mapLayoutItem.runsOnTinyScreen
                showNavigationBarForInspectors: mapLayoutItem.showNavigationBarForInspectors
                navigationBarHeaderHeight: mapLayoutItem.navigationBarHeaderHeight
                navigationBarFooterHeight: mapLayoutItem.navigationBarFooterHeight
                navigationBarBottomInset: mapLayoutItem.navigationBarBottomInset
                navigationBarBottomInsetBorder: mapLayoutItem.navigationBarBottomInsetBorder
                barButtonInset: mapLayoutItem.barButtonInset
                barButtonWidth: mapLayoutItem.barButtonWidth
                inspectorWidth: mapLayoutItem.inspectorWidth
                deviceMarginLeftInset: mapLayoutItem.deviceMarginLeftInset
                actionBarHeight: mapLayoutItem.actionBarHeight
                dockOffset: projectDockVisible ? libraryDock.dock.width : 0
                inspectorTop: settingsInspectorTop()
                taskAreaRect: Qt.rect(mapBackground.x, mapBackground.y, mapBackground.width, mapBackground.height)
                onProjectAutomateClicked: listPickers.showProjectAutomatePicker()
                onContextAutomateClicked: listPickers.showContextAutomatePicker()
            }

            LibraryDock {
                id: libraryDock
                anchors.fill: parent
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                statusBarTopInset: mapLayoutItem.statusBarTopInset
                navigationBarBottomInset: mapLayoutItem.navigationBarBottomInset
                navigationBarBottomInsetBackgroundColor: mapLayoutItem.navigationBarBottomInsetBackgroundColor
                deviceMarginLeftInset: mapLayoutItem.deviceMarginLeftInset
                desktopStyle: mapLayoutItem.desktopStyle
                libraryDarkUIStyle: mapLayoutItem.libraryDarkUIStyle
                libraryBackgroundColor: mapLayoutItem.libraryBackgroundColor
                libraryDivisionLineColor: mapLayoutItem.libraryDivisionLineColor
                popoverShadeOverlayColor: mapLayoutItem.popoverShadeOverlayColor
                leftNavIsOverlay: mapLayoutItem.leftNavIsOverlay
                leftNavIsSlideIn: mapLayoutItem.leftNavIsSlideIn
                projectDockVisible: mapLayoutItem.projectDockVisible
                itemInboxCount: mapLayoutItem.itemInboxCount
                topInset: !leftNavIsOverlay && !leftNavIsSlideIn && ribbonBarVisible ? mapExtRibbonBar.height : 0
                menus: listPickers
                panels: panels
                onHideAllPickersRequested: hideAllPicker()
                onBackstageRequested: showRibbonBackstage()
            }
        }

        Overlays {
            id: containerOverlays
            anchors.fill: parent
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            statusBarTopInset: mapLayoutItem.statusBarTopInset
            navigationBarBottomInset: mapLayoutItem.navigationBarBottomInset
            deviceMarginLeftInset: mapLayoutItem.deviceMarginLeftInset
            deviceMarginRightInset: mapLayoutItem.deviceMarginRightInset
            popoverShadeOverlayColor: mapLayoutItem.popoverShadeOverlayColor
            pickerShown: listPickers.anyShown || fieldPickers.anyShown || panels.anyShown
            onPickerShadePressed: hideAllPicker()
        }

        ListPickers {
            id: listPickers
            anchors.fill: parent
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            statusBarTopInset: mapLayoutItem.statusBarTopInset
            navigationBarBottomInset: mapLayoutItem.navigationBarBottomInset
            projectDockVisible: mapLayoutItem.projectDockVisible
            ribbon: mapExtRibbonBar
            scopeBar: mapExtScopeBar
            topBar: mapExtTopBar
            library: libraryDock.library
            libraryDock: libraryDock.dock
            taskArea: mapBackground
            zoomButton: floatingZoomButton
            taskHost: sideBarRight.bar
            projectHost: settingsHosts.projectHost
            contextHost: settingsHosts.contextHost
            onRibbonTabChosen: mapExtRibbonBar.selectedTab = tab
        }

        FieldPickers {
            id: fieldPickers
            anchors.fill: parent
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            taskDetailsPickerX: mapLayoutItem.taskDetailsPickerX
            inspector: sideBarRight.inspectorLoader.item
        }

        Panels {
            id: panels
            anchors.fill: parent
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            statusBarTopInset: mapLayoutItem.statusBarTopInset
            library: libraryDock.library
            ribbonBottom: mapLayoutItem.ribbonBottom()
            topBarDarkColorMode: mapExtTopBar.darkColorMode
            onNetworkSettingsRequested: showRibbonBackstageSettings("NETWORK")
        }
    }
}
