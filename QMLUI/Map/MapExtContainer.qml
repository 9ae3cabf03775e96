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
    property int taskDetailsPickerX: mapSideBarRight.x + 6 * pixelScaleFactor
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
    property alias uiStyle: menu_content_.uiStyle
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
    property color windowTitleBarColor: isTouchPlatform() || menu_content_.uiStyle === 1 ? "#252525" : "#d2cfd2"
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
            menu_content_.endEdit()
    }

    function endEditMode() {
        menu_content_.endEditMode()
    }

    // ------------------------------------------------------------ the bars

    // The dock's width where the bars below the ribbon start beside it
    // (always on the desktop).
    function dockOffsetOfBars() {
        return projectDockVisible && (leftNavIsSlideIn || leftTopBarIsSlideIn) ? projectDock_.width : 0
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
    readonly property Item mapExtPSInspectorFooterBarRightIconRow_: mapExtPSInspector.footerRightIconRow
    readonly property Item mapExtPSInspectorFooterBarAutomateButton_: mapExtPSInspector.automateButton
    readonly property Item mapExtCSInspectorFooterBarRightIconRow_: mapExtCSInspector.footerRightIconRow
    readonly property Item mapExtCSInspectorFooterBarAutomateButton_: mapExtCSInspector.automateButton

    // Settings overlays, always in the order project, context, dashboard.
    function settingsOverlays() {
        return [mapExtPSInspector, mapExtCSInspector, mapExtDashboardInspector]
    }

    function isSettingsOverlayVisible() {
        return currentSettingsOverlay() !== 0
    }

    // 1, 2 or 3 for the first overlay shown; 0 for none.
    function currentSettingsOverlay() {
        var overlays = settingsOverlays()
        for (var i = 0; i < overlays.length; ++i) {
            if (overlays[i].visible)
                return i + 1
        }
        return 0
    }

    // The inspectors inside stay made.
    function hideSettingsOverlays() {
        trace("QML++ hideSettingsOverlays")
        settingsOverlays().forEach(function(overlay) { overlay.visible = false })
    }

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
        setSettingsOverlayEnabled("Project", "projectActionEnabled", mapExtPSInspector, enabled)
    }

    function setContextSettingsOverlayEnabled(enabled) {
        setSettingsOverlayEnabled("Context", "contextActionEnabled", mapExtCSInspector, enabled)
    }

    function setDashboardSettingsOverlayEnabled(enabled) {
        setSettingsOverlayEnabled("Dashboard", "dashboardActionEnabled", mapExtDashboardInspector, enabled)
    }

    // Shows one overlay and hides the other two first.
    function showSettingsOverlay(name, shown, load) {
        trace("QML++ show" + name + "SettingsOverlay")
        settingsOverlays().forEach(function(overlay) {
            if (overlay !== shown && overlay.visible)
                overlay.visible = false
        })
        load()
        shown.visible = true
    }

    function showProjectSettingsOverlay() {
        showSettingsOverlay("Project", mapExtPSInspector, loadProjectInspector)
    }

    function showContextSettingsOverlay() {
        showSettingsOverlay("Context", mapExtCSInspector, loadContextInspector)
    }

    function showDashboardSettingsOverlay() {
        showSettingsOverlay("Dashboard", mapExtDashboardInspector, loadDashboardInspector)
    }

    // The other overlays stay as they are.
    function toggleSettingsOverlay(name, overlay, load) {
        trace("QML++ toggle" + name + "SettingsOverlay")
        load()
        overlay.visible = !overlay.visible
    }

    function toggleProjectSettingsOverlay() {
        toggleSettingsOverlay("Project", mapExtPSInspector, loadProjectInspector)
    }

    function toggleContextSettingsOverlay() {
        toggleSettingsOverlay("Context", mapExtCSInspector, loadContextInspector)
    }

    function toggleDashboardSettingsOverlay() {
        toggleSettingsOverlay("Dashboard", mapExtDashboardInspector, loadDashboardInspector)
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
        picker.pointToX = menu_content_.slideInAdjustX + buttonInset + buttonWidth / 2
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
    function preloadInspector() {
        trace("MapExtContainer preloadInspector()")
        if (sbrInspectorLoader_.status !== Loader.Ready) {
            trace("MapExtContainer preloadInspector() sbrInspectorLoader_ start loading")
            sbrInspectorLoader_.sourceComponent = sbrInspectorComponent_
        }
    }

    function loadInspector() {
        trace("MapExtContainer loadInspector()")
        if (sbrInspectorLoader_.status !== Loader.Ready)
            sbrInspectorLoader_.sourceComponent = sbrInspectorComponent_
        sbrInspectorLoader_.visible = true
    }

    function unloadInspector() {
        sbrInspectorLoader_.visible = false
        sbrInspectorLoader_.sourceComponent = undefined
    }

    // A settings inspector is made once, ahead of need; its loader stays
    // visible until the inspector is unloaded.
    function preloadSettingsInspector(host) {
        if (host.loader.status !== Loader.Ready)
            host.loader.sourceComponent = host.inspectorComponent
    }

    // A loader that holds its inspector is left as it is.
    function loadSettingsInspector(host) {
        if (host.loader.status !== Loader.Ready) {
            host.loader.sourceComponent = host.inspectorComponent
            host.loader.visible = true
        }
    }

    function unloadSettingsInspector(host) {
        host.loader.visible = false
        host.loader.sourceComponent = undefined
    }

    function preloadProjectInspector() { preloadSettingsInspector(mapExtPSInspector) }
    function loadProjectInspector() { loadSettingsInspector(mapExtPSInspector) }
    function unloadProjectInspector() { unloadSettingsInspector(mapExtPSInspector) }
    // A settings inspector is on screen while its loader and the overlay
    // that holds it are shown.
    function isProjectInspectorVisible() { return mapExtPSInspector.loader.visible }
    function preloadContextInspector() { preloadSettingsInspector(mapExtCSInspector) }
    function loadContextInspector() { loadSettingsInspector(mapExtCSInspector) }
    function unloadContextInspector() { unloadSettingsInspector(mapExtCSInspector) }
    function isContextInspectorVisible() { return mapExtCSInspector.loader.visible }
    function preloadDashboardInspector() { preloadSettingsInspector(mapExtDashboardInspector) }
    function loadDashboardInspector() { loadSettingsInspector(mapExtDashboardInspector) }
    function unloadDashboardInspector() { unloadSettingsInspector(mapExtDashboardInspector) }
    function isDashboardInspectorVisible() { return mapExtDashboardInspector.loader.visible }

    // A second load keeps the overlay and shows the new text.
    function loadHelpOverlay() { overlays.loadHelpOverlay() }
    function unloadHelpOverlay() { overlays.unloadHelpOverlay() }

    // Closes every picker of the container, of the task inspector and of
    // the library list, and the backstage; nothing is reported.
    function hideAllPicker() {
        trace("MapExtContainer hideAllPicker()")
        listPickers.hideAll()
        panels.hideAll()
        if (sbrInspectorLoader_.item)
            sbrInspectorLoader_.item.hideAllPicker()
        menu_content_.hideAllPicker()
        fieldPickers.hideAll()
        hideRibbonBackstage()
    }

    function taskFieldPickers() { return fieldPickers.pickers() }

    // Backstage, right side bar, Back button and screenshot.
    // The backstage document is made in the background, once; later calls
    // only change whether it shows when ready.
    function preloadRibbonBackstage() { overlays.preloadRibbonBackstage() }
    function loadRibbonBackstage() { overlays.loadRibbonBackstage() }
    function isRibbonBackstageVisible() { return overlays.isRibbonBackstageVisible() }
    function showRibbonBackstage() { overlays.showRibbonBackstage() }
    // A backstage still loading keeps the section and applies it once made.
    function showRibbonBackstageSettings(settingsSection) { overlays.showRibbonBackstageSettings(settingsSection) }
    function hideRibbonBackstage() { overlays.hideRibbonBackstage() }

    function isSideBarRightVisible() {
        trace("QML MapExtContainer isSideBarRightVisible() ")
        return mapSideBarRight.state === "expanded"
    }

    // Show and hide are remembered for the next start; the toggle is not.
    function showSideBarRight() {
        trace("MapExtContainer showSideBarRight")
        mapSideBarRight.state = "expanded"
        QtHandler.endEdit(true)
        QtHandler.inspectorStatusChanged(true)
        sbrCollapsedFrameHoverMarker.state = "normal"
    }

    function hideSideBarRight() {
        mapSideBarRight.state = "collapsed"
        QtHandler.endEdit(true)
        QtHandler.inspectorStatusChanged(false)
        sbrCollapsedFrameHoverMarker.state = "normal"
    }

    function toggleSideBarRight() {
        mapSideBarRight.state = mapSideBarRight.state === "expanded" ? "collapsed" : "expanded"
        QtHandler.endEdit(true)
        sbrCollapsedFrameHoverMarker.state = "normal"
    }

    // The start state, taken at once in either direction.
    function initSideBarRight(visible) {
        trace("QML MapExtContainer initSideBarRight " + visible)
        trace("inspectorExpandedBackgroundColor " + inspectorExpandedBackgroundColor)
        trace("inspectorDarkUIStyle " + inspectorDarkUIStyle)
        trace("inspectorSolidBackgroundColor_ " + inspectorSolidBackgroundColor_)
        mapSideBarRightExpandTransition.enabled = false
        mapSideBarRightCollapseTransition.enabled = false
        mapSideBarRight.state = visible ? "expanded" : "collapsed"
        mapSideBarRightExpandTransition.enabled = true
        mapSideBarRightCollapseTransition.enabled = true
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
        var overlays = [[isDashboardInspectorVisible, mapExtDashboardInspector, "dashboardInspector"],
                        [isContextInspectorVisible, mapExtCSInspector, "contextInspector"],
                        [isProjectInspectorVisible, mapExtPSInspector, "projectInspector"]]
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

    // The frame of a settings inspector at the left edge, right of the
    // library dock and under the bars shown: the navigation bar of the touch
    // layouts, the inspector's loader, a footer with the automate button
    // where the host has one, and a division line along its right edge.
    // Only the navigation bar and the automate button take presses; a press
    // elsewhere on the footer reaches the shade beneath.
    component SettingsInspectorHost: Item {
        id: settingsHost

        // Object names of the parts: the host's name followed by theirs.
        property string partNames: objectName
        property string title: ""
        property string navigationBarTrace: ""
        property bool hasFooter: true
        property Component inspectorComponent
        readonly property alias loader: settingsHostLoader_
        readonly property alias footer: settingsHostFooter_
        readonly property alias footerRightIconRow: settingsHostFooterRightIconRow_
        readonly property alias automateButton: settingsHostAutomateButton_

        signal navigationBarClicked()
        signal automateClicked()

        anchors.left: parent.left
        anchors.leftMargin: (mapLayoutItem.projectDockVisible ? projectDock_.width : 0) + mapLayoutItem.deviceMarginLeftInset
        anchors.top: parent.top
        anchors.topMargin: mapLayoutItem.settingsInspectorTop()
        anchors.bottom: parent.bottom
        width: mapLayoutItem.inspectorWidth
        visible: false

        Rectangle {
            id: settingsHostNavigationBar_
            objectName: settingsHost.partNames + "NavigationBar"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            height: mapLayoutItem.navigationBarHeaderHeight
            color: mapLayoutItem.inspectorExpandedBackgroundColor
            border.color: mapLayoutItem.runsOnTinyScreen ? mapLayoutItem.divisionLineColor : "transparent"
            border.width: 1 * mapLayoutItem.pixelScaleFactor
            visible: mapLayoutItem.showNavigationBarForInspectors

            Text {
                objectName: settingsHost.partNames + "NavigationBarLabel"
                anchors.centerIn: parent
                text: settingsHost.title
                font: mapLayoutItem.frameLabelFont
                color: sbrCollapsedFrameLabel.color
                renderType: mapLayoutItem.fontRenderType
                smooth: false
            }

            Image {
                objectName: settingsHost.partNames + "NavigationBarLeftButton"
                anchors.left: parent.left
                anchors.leftMargin: 8 * mapLayoutItem.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 32 * mapLayoutItem.pixelScaleFactor
                height: 22 * mapLayoutItem.pixelScaleFactor
                source: "qrc:Elements/png/LeftArrow" + (mapLayoutItem.inspectorDarkUIStyle ? "White" : "Gray")
                        + mapLayoutItem.hidpi + ".png"
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: mapLayoutItem.frameLineColor
            }

            MouseArea {
                objectName: settingsHost.partNames + "NavigationBarMouseArea"
                anchors.fill: parent
                onPressed: mapLayoutItem.trace(settingsHost.navigationBarTrace)
                onClicked: settingsHost.navigationBarClicked()
            }
        }

        Loader {
            id: settingsHostLoader_
            objectName: settingsHost.partNames + "Loader_"
            anchors.fill: parent
            // The inspector leaves the division line uncovered.
            anchors.rightMargin: 1
            anchors.topMargin: settingsHostNavigationBar_.visible ? settingsHostNavigationBar_.height : 0
            anchors.bottomMargin: !settingsHost.hasFooter ? mapLayoutItem.navigationBarBottomInset
                                  : settingsHostFooter_.visible ? settingsHostFooter_.height : 0
        }

        // The four values the host hands to whichever inspector is loaded.
        Binding { target: settingsHostLoader_.item; property: "pixelScaleFactor"; value: mapLayoutItem.pixelScaleFactor }
        Binding { target: settingsHostLoader_.item; property: "_globalFontRenderType"; value: mapLayoutItem.fontRenderType }
        Binding { target: settingsHostLoader_.item; property: "inspectorDarkUIStyle"; value: mapLayoutItem.inspectorDarkUIStyle }
        Binding { target: settingsHostLoader_.item; property: "color"; value: sbrExpandedNavigationBar.color }

        Rectangle {
            id: settingsHostFooter_
            objectName: settingsHost.partNames + "Footer_"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            height: mapLayoutItem.navigationBarBottomInset + mapLayoutItem.navigationBarFooterHeight
            visible: settingsHost.hasFooter
                     && (!mapLayoutItem.runsOnTinyScreen || mapLayoutItem.width < mapLayoutItem.height)
            color: mapLayoutItem.inspectorExpandedBackgroundColor

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 1
                color: mapLayoutItem.frameLineColor
            }

            Item {
                objectName: settingsHost.partNames + "FooterBarIconRowContainer_"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.right: parent.right
                height: mapLayoutItem.navigationBarFooterHeight

                Row {
                    id: settingsHostFooterRightIconRow_
                    objectName: settingsHost.partNames + "FooterBarRightIconRow_"
                    anchors.right: parent.right
                    anchors.rightMargin: mapLayoutItem.barButtonInset
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    spacing: 4 * mapLayoutItem.pixelScaleFactor

                    AutomateDotsButton {
                        id: settingsHostAutomateButton_
                        objectName: settingsHost.partNames + "FooterBarAutomateButton_"
                        height: settingsHostFooterRightIconRow_.height
                        onClicked: settingsHost.automateClicked()
                    }
                }
            }

            SettingsInsetStrip {
                height: mapLayoutItem.navigationBarBottomInset - 1 * mapLayoutItem.pixelScaleFactor
            }
        }

        SettingsInsetStrip {
            objectName: settingsHost.partNames + "BottomInsetStrip_"
            visible: !settingsHost.hasFooter && mapLayoutItem.navigationBarBottomInset > 0
            height: mapLayoutItem.navigationBarBottomInset
        }

        Rectangle {
            objectName: settingsHost.partNames + "DivisionLine_"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.bottomMargin: mapLayoutItem.navigationBarBottomInsetBorder ? 0 : mapLayoutItem.navigationBarBottomInset
            width: 1
            color: mapLayoutItem.divisionLineColor
        }
    }

    // Three dots in a bar button that open an automate picker.
    component AutomateDotsButton: Item {
        id: automateDotsButton
        property int dotSize: 4 * mapLayoutItem.pixelScaleFactor
        property int dotSpacing: 2 * mapLayoutItem.pixelScaleFactor
        property color dotColor: mapLayoutItem.inspectorDarkUIStyle ? "white" : "black"
        signal clicked()
        width: mapLayoutItem.barButtonWidth

        Row {
            anchors.centerIn: parent
            spacing: automateDotsButton.dotSpacing
            Repeater {
                model: 3
                Rectangle {
                    width: automateDotsButton.dotSize
                    height: width
                    radius: width
                    color: automateDotsButton.dotColor
                }
            }
        }

        MouseArea {
            objectName: automateDotsButton.objectName.replace(/_$/, "") + "MouseArea"
            anchors.fill: parent
            onClicked: automateDotsButton.clicked()
        }
    }

    // The strip over the bottom inset of a touch screen.
    component SettingsInsetStrip: Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: mapLayoutItem.navigationBarBottomInset > 0
        color: kdPlatformOS === "android" ? "black" : mapLayoutItem.inspectorExpandedBackgroundColor
    }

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
                anchors.leftMargin: leftNavIsOverlay || !projectDockVisible ? 0 : projectDock_.width
                anchors.rightMargin: leftNavIsSlideIn && projectDockVisible && !rightNavIsStatic ? -projectDock_.width : 0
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
                                           ? deviceMarginRightInset + mapSideBarRight.width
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
                width: projectDock_.width
                height: projectDock_.height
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
                visible: projectDock_.visible && libraryFrozenGlasEffectEnabled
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
                anchors.leftMargin: leftNavIsSlideIn && projectDockVisible ? projectDock_.width : 0
                anchors.right: parent.right
                anchors.rightMargin: leftNavIsSlideIn && projectDockVisible && !rightNavIsStatic ? -projectDock_.width : 0
                // A hidden ribbon keeps its height for what hangs from its
                // lower edge.
                height: implicitHeight
                visible: ribbonBarVisible
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                _statusBarTopInset: mapLayoutItem.statusBarTopInset
                _deviceMarginLeftInset: mapLayoutItem.deviceMarginLeftInset
                _deviceMarginRightInset: mapLayoutItem.deviceMarginRightInset
                optimizeForTouch: mapLayoutItem.optimizeForTouch
                uiStyle: menu_content_.uiStyle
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
                anchors.rightMargin: leftNavIsSlideIn && projectDockVisible && !rightNavIsStatic ? -projectDock_.width : 0
                height: (optimizeForTouch ? 38 : desktopStyle ? 24 : 34) * pixelScaleFactor
                visible: showPermanently || showTemporary

                MapExtScopeBar {
                    id: mapExtScopeBar
                    objectName: "mapExtScopeBar"
                    anchors.fill: parent
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    desktopStyle: mapLayoutItem.desktopStyle
                    optimizeForTouch: mapLayoutItem.optimizeForTouch
                    uiStyle: menu_content_.uiStyle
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
                    uiStyle: menu_content_.uiStyle
                    backgroundColor: topBarExpandedBackgroundColor
                    darkColorMode: !topBarDarkUIStyle
                    // A docked inspector and the kanban board keep the top
                    // bar whole while the task area scrolls.
                    autoCollapseEnabled: !(taskDetailsInspectorIsDocked || currentMapStyle === 4)
                    projectActionDisplayed: mapExtPSInspector.visible
                    contextActionDisplayed: mapExtCSInspector.visible
                    dashboardActionDisplayed: mapExtDashboardInspector.visible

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
                        return margin + projectDock_.width
                    if (leftNavIsOverlay)
                        return margin
                    return projectDockVisible ? margin + projectDock_.width : margin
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
                                     + (mapSideBarRight.visible ? mapSideBarRight.width : 0)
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
                    if (runsOnTinyScreen && mapSideBarRight.visible)
                        return false
                    if (mapExtTopBar.projectUID === "INTERNAL PROJECT DASHBOARD")
                        return false
                    if (mapExtTopBar.projectIsReadOnly)
                        return false
                    if (leftNavIsSlideIn && projectDockVisible
                            && width + 2 * anchors.rightMargin > mapLayoutItem.width - projectDock_.width)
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

            // Frozen glass behind the right side bar: the wallpaper under it
            // and, partly transparent, the tasks under it.
            ShaderEffectSource {
                id: mapSideBarRightBackgroundEffectSource_
                objectName: "mapSideBarRightBackgroundEffectSource_"
                anchors.top: parent.top
                anchors.topMargin: mapSideBarRight.anchors.topMargin
                anchors.right: parent.right
                anchors.rightMargin: mapSideBarRight.anchors.rightMargin
                width: mapSideBarRight.width
                height: mapSideBarRight.height
                visible: false
                live: true
                enabled: rightSideBarFrozenGlasEffectEnabled
                sourceItem: contentAreaBackgroundImage
                sourceRect: Qt.rect(contentAreaBackgroundImage.width - mapSideBarRight.width,
                                    mapSideBarRight.anchors.topMargin - contentAreaBackgroundImage.anchors.topMargin,
                                    mapSideBarRight.width, mapSideBarRight.height)
            }
            FastBlur {
                objectName: "mapSideBarRightBackgroundBlur_"
                anchors.top: parent.top
                anchors.topMargin: mapSideBarRight.anchors.topMargin
                anchors.right: parent.right
                anchors.rightMargin: mapSideBarRight.anchors.rightMargin
                width: mapSideBarRight.width
                height: mapSideBarRight.height
                source: mapSideBarRightBackgroundEffectSource_
                radius: frozenGlassEffectRadius_
                visible: rightSideBarFrozenGlasEffectEnabled
                opacity: 1
            }

            ShaderEffectSource {
                id: mapSideBarRightTasksEffectSource_
                objectName: "mapSideBarRightTasksEffectSource_"
                property int topInset: 0
                anchors.top: parent.top
                anchors.left: mapExtScopeBarFrame_.left
                anchors.right: mapExtScopeBarFrame_.right
                height: mapSideBarRight.height
                visible: false
                live: true
                enabled: rightSideBarFrozenGlasEffectEnabled
                sourceItem: mapScrollView
                sourceRect: Qt.rect(contentAreaBackgroundImage.width - mapSideBarRight.width, topInset,
                                    mapSideBarRight.width, mapSideBarRight.height)
            }
            FastBlur {
                objectName: "mapSideBarRightTasksBlur_"
                anchors.top: parent.top
                anchors.topMargin: mapSideBarRight.anchors.topMargin
                anchors.right: parent.right
                anchors.rightMargin: mapSideBarRight.anchors.rightMargin
                width: mapSideBarRight.width
                height: mapSideBarRight.height
                source: mapSideBarRightTasksEffectSource_
                radius: frozenGlassEffectRadius_
                visible: rightSideBarFrozenGlasEffectEnabled
                opacity: frozenGlassEffectTaskOpacity_
            }

            Rectangle {
                id: mapSideBarRightDeviceMarginBackground_
                objectName: "mapSideBarRightDeviceMarginBackground_"
                anchors.left: mapSideBarRight.right
                anchors.top: mapSideBarRight.top
                anchors.bottom: mapSideBarRight.bottom
                width: deviceMarginRightInset
                visible: deviceMarginRightInset > 0 && mapSideBarRight.state === "expanded"
                color: divisionLineColor
            }

            // The right side bar: a narrow strip with a turned caption, or
            // the task inspector between its navigation bar and its footer.
            Item {
                id: mapSideBarRight
                objectName: "mapSideBarRight"
                // The footer parts its automate picker is placed by.
                readonly property Item footerRightIconRow: navFooterBarRightIconRow_
                readonly property Item automateButton: navBarAutomateButton_
                anchors.top: parent.top
                anchors.topMargin: runsOnTinyScreen ? (isTouchPlatform() ? statusBarTopInset : 0)
                                                    : (mapExtRibbonBar.visible ? mapExtRibbonBar.height : 0)
                                                      + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                                                      + (mapSideBarTop.visible ? mapSideBarTop.height : 0)
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                anchors.rightMargin: leftNavIsSlideIn && projectDockVisible && !rightNavIsStatic
                                     ? deviceMarginRightInset - projectDock_.width : deviceMarginRightInset
                width: 32 * pixelScaleFactor
                visible: isDesktopPlatform() || !runsOnTinyScreen || state === "expanded"
                state: "collapsed"

                // The scene controller's report after matching the selection
                // with the items on screen: only one task of a writable
                // project gets the inspector and its buttons.
                function setSelectionCount(count, readonly) {
                    trace("MapExtContainer setSelectionCount: " + count)
                    if (readonly) {
                        noSelectionLabel.visible = true
                        noSelectionLabel.text = qsTr("Project is read-only.")
                        showSelectionButtons(false)
                        sbrInspectorLoader_.visible = false
                    } else if (count === 0) {
                        noSelectionLabel.visible = true
                        showSelectionButtons(false)
                        noSelectionLabel.text = qsTr("No item selected.") + "<br>"
                                + (isTouchPlatform() ? qsTr("Tap to hide.") : qsTr("Click to hide."))
                        sbrInspectorLoader_.visible = false
                    } else if (count === 1) {
                        noSelectionLabel.visible = false
                        showSelectionButtons(true)
                        QtHandler.loadInspectorValues()
                        sbrInspectorLoader_.visible = true
                    } else if (typeof count === "number" && count > 1) {
                        noSelectionLabel.visible = true
                        noSelectionLabel.text = qsTr("Multiple items selected.")
                        showSelectionButtons(false)
                        sbrInspectorLoader_.visible = false
                    }
                }

                function showSelectionButtons(shown) {
                    navBarIconRow_.visible = shown
                    navFooterBarDivisionLine_.visible = shown
                    navFooterBarLeftIconRow_.visible = shown
                    navFooterBarCenterIconRow_.visible = shown
                    navFooterBarRightIconRow_.visible = shown
                }

                // The last step of the expansion: the captions return, and
                // the inspector where the selection asks for it.
                function finishAnimation() {
                    sbrLabel.visible = true
                    sbrNavigationBarLabel.visible = true
                    sbrInspectorLoader_.visible = !noSelectionLabel.visible
                }

                // A flag button's click: always the edit ends; the flag
                // changes only on the task of a loaded inspector.
                function toggleFlagOfInspectedTask(urgent) {
                    QtHandler.endEdit(true)
                    if (sbrInspectorLoader_.status !== Loader.Ready)
                        return
                    // An inspector that was never filled shows no task.
                    var index = sbrInspectorLoader_.item.itemModelIndex
                    if (index === undefined)
                        return
                    if (urgent)
                        QtHandler.setUrgentForItem(index, !navBarUrgentButton_.isUrgent)
                    else
                        QtHandler.setImportantForItem(index, !navBarImportantButton_.isImportant)
                }

                function openTaskAutomatePicker() {
                    QtHandler.endEdit(true)
                    listPickers.showTaskAutomatePicker()
                }

                function moveToPreviousTask() {
                    QtHandler.endEdit(true)
                    QtHandler.keysUpPressed()
                }

                function moveToNextTask() {
                    QtHandler.endEdit(true)
                    QtHandler.keysDownPressed()
                }

                states: [
                    State {
                        name: "collapsed"
                        PropertyChanges { target: sbrCollapsedFrame; visible: true }
                        PropertyChanges { target: sbrExpandedFrame; visible: false }
                        PropertyChanges { target: mapSideBarRight; width: 32 * pixelScaleFactor }
                    },
                    State {
                        name: "expanded"
                        PropertyChanges { target: sbrCollapsedFrame; visible: false }
                        PropertyChanges { target: sbrExpandedFrame; visible: true }
                        PropertyChanges { target: mapSideBarRight; width: mapLayoutItem.detailsInspectorWidth }
                    }
                ]

                transitions: [
                    Transition {
                        id: mapSideBarRightExpandTransition
                        from: "collapsed"
                        to: "expanded"
                        SequentialAnimation {
                            PropertyAction { target: sbrInspectorLoader_; property: "visible"; value: false }
                            PropertyAction { target: sbrLabel; property: "visible"; value: false }
                            PropertyAction { target: sbrNavigationBarLabel; property: "visible"; value: false }
                            PropertyAction { target: navigationBarRightButton; property: "visible"; value: true }
                            NumberAnimation {
                                target: mapSideBarRight
                                property: "width"
                                duration: 120
                                easing.type: Easing.InQuad
                            }
                            ScriptAction { script: mapLayoutItem.adjustMapWidth() }
                            PropertyAction { target: navigationBarRightButton; property: "visible"; value: true }
                            ScriptAction { script: mapSideBarRight.finishAnimation() }
                        }
                    },
                    Transition {
                        id: mapSideBarRightCollapseTransition
                        from: "expanded"
                        to: "collapsed"
                        SequentialAnimation {
                            PropertyAction { target: sbrCollapsedMouseArea; property: "enabled"; value: false }
                            NumberAnimation {
                                target: mapSideBarRight
                                property: "width"
                                duration: 120
                                easing.type: Easing.OutQuad
                            }
                            ScriptAction { script: mapLayoutItem.adjustMapWidth() }
                            PropertyAction { target: sbrCollapsedMouseArea; property: "enabled"; value: true }
                        }
                    }
                ]

                // Presses and wheel turns over the bar never reach the task
                // area below it.
                MouseArea {
                    anchors.fill: parent
                    propagateComposedEvents: false
                    preventStealing: true
                    hoverEnabled: true
                    onPressed: trace("QML::MapExtContainer::mapSideBarRight onPressed")
                    onWheel: wheel.accepted = true
                }

                Rectangle {
                    id: sbrCollapsedFrame
                    objectName: "sbrCollapsedFrame"
                    anchors.fill: parent
                    color: inspectorCollapsedBackgroundColor

                    // Covers the turned caption with room at both ends.
                    Rectangle {
                        id: sbrCollapsedFrameHoverMarker
                        objectName: "sbrCollapsedFrameHoverMarker"
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: sbrCollapsedFrameLabel.width + 16 * pixelScaleFactor
                        width: sbrCollapsedFrameLabel.height
                        radius: 2
                        color: "transparent"

                        states: [
                            State {
                                name: "highlighted"
                                PropertyChanges {
                                    target: sbrCollapsedFrameHoverMarker
                                    color: KDTheme.addAlphaToColor(navBarLabelColor, 24)
                                }
                            },
                            State { name: "normal" }
                        ]
                    }

                    Text {
                        id: sbrCollapsedFrameLabel
                        objectName: "sbrCollapsedFrameLabel"
                        anchors.centerIn: parent
                        rotation: -90
                        color: navBarLabelColor
                        smooth: false
                        font: mapLayoutItem.frameLabelFont
                        text: qsTr("Task Details Inspector")
                        renderType: fontRenderType
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 1
                        color: mapLayoutItem.divisionLineColor
                    }

                    MouseArea {
                        id: sbrCollapsedMouseArea
                        objectName: "sbrCollapsedMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: sbrCollapsedFrameHoverMarker.state = "highlighted"
                        onExited: sbrCollapsedFrameHoverMarker.state = "normal"
                        onPressed: trace("QML::MapExtContainer::sbrCollapsedFrame onPressed")
                        onClicked: {
                            trace("QML::MapExtContainer::sbrCollapsedFrame onClicked")
                            showSideBarRight()
                        }
                    }
                }

                Item {
                    id: sbrExpandedFrame
                    objectName: "sbrExpandedFrame"
                    anchors.fill: parent
                    visible: false

                    MapExtContainerOverlayBackground {
                        id: sbrExpandedNavigationBar
                        objectName: "sbrExpandedNavigationBar"
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.right: parent.right
                        height: navigationBarHeaderHeight
                        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        color: inspectorExpandedBackgroundColor
                        borderColor: runsOnTinyScreen ? mapLayoutItem.divisionLineColor : "transparent"
                        borderWidth: 1 * mapLayoutItem.pixelScaleFactor
                        _topLeftRadius: !navigationBarDisplayedAsOverlay ? 0
                                        : kdPlatformOS === "osx" ? 3 * mapLayoutItem.pixelScaleFactor
                                        : kdPlatformOS === "ios" ? 9 * mapLayoutItem.pixelScaleFactor : 0

                        // A click beside the flag buttons collapses the bar.
                        MouseArea {
                            id: sbrExpandedNavigationBarMouseArea
                            objectName: "sbrExpandedNavigationBarMouseArea"
                            anchors.fill: parent
                            onPressed: trace("QML::MapExtContainer::sbrExpandedNavigationBar onPressed")
                            onClicked: hideSideBarRight()
                        }

                        Row {
                            id: navBarIconRow_
                            objectName: "navBarIconRow_"
                            anchors.left: parent.left
                            anchors.leftMargin: barButtonInset
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            spacing: 4 * pixelScaleFactor

                            Item {
                                id: navBarImportantButton_
                                objectName: "navBarImportantButton_"
                                property bool isImportant: sbrInspectorLoader_.status === Loader.Ready
                                                           && (sbrInspectorLoader_.item.itemFlag & 1) !== 0
                                width: barButtonWidth
                                height: navBarIconRow_.height
                                visible: sbrExpandedNavigationBar.width > 96 * pixelScaleFactor
                                Accessible.name: "TaskDetailsNavigationBarImportantButton"
                                Accessible.role: Accessible.Button
                                Accessible.onPressAction: mapSideBarRight.toggleFlagOfInspectedTask(false)

                                Rectangle {
                                    id: navBarImportantButtonBackground_
                                    objectName: "navBarImportantButtonBackground_"
                                    anchors.centerIn: parent
                                    height: barRoundButtonSize
                                    width: height
                                    radius: height
                                    color: navBarImportantButton_.isImportant
                                           ? KDTheme.uiFlagAsImportantBackgroundColor() : "transparent"

                                    Image {
                                        id: navBarImportantButton
                                        objectName: "navBarImportantButton"
                                        anchors.centerIn: parent
                                        width: 24 * pixelScaleFactor
                                        height: 24 * pixelScaleFactor
                                        source: !visible ? ""
                                                : "qrc:/Elements/png/iconmonstr-star-2-24"
                                                  + (inspectorDarkUIStyle || navBarImportantButton_.isImportant ? "White" : "")
                                                  + hidpi + ".png"
                                    }
                                }

                                MouseArea {
                                    id: navBarImportantButtonMouseArea
                                    objectName: "navBarImportantButtonMouseArea"
                                    anchors.fill: parent
                                    onClicked: mapSideBarRight.toggleFlagOfInspectedTask(false)
                                }
                            }

                            Item {
                                id: navBarUrgentButton_
                                objectName: "navBarUrgentButton_"
                                property bool isUrgent: sbrInspectorLoader_.status === Loader.Ready
                                                        && (sbrInspectorLoader_.item.itemFlag & 2) !== 0
                                width: barButtonWidth
                                height: navBarIconRow_.height
                                visible: sbrExpandedNavigationBar.width > 96 * pixelScaleFactor
                                Accessible.name: "TaskDetailsNavigationBarUrgentButton"
                                Accessible.role: Accessible.Button
                                Accessible.onPressAction: mapSideBarRight.toggleFlagOfInspectedTask(true)

                                Rectangle {
                                    id: navBarUrgentButtonBackground_
                                    objectName: "navBarUrgentButtonBackground_"
                                    anchors.centerIn: parent
                                    height: barRoundButtonSize
                                    width: height
                                    radius: height
                                    color: navBarUrgentButton_.isUrgent
                                           ? KDTheme.uiFlagAsUrgentBackgroundColor() : "transparent"

                                    Image {
                                        id: navBarUrgentButton
                                        objectName: "navBarUrgentButton"
                                        anchors.centerIn: parent
                                        width: 24 * pixelScaleFactor
                                        height: 24 * pixelScaleFactor
                                        source: !visible ? ""
                                                : "qrc:/Elements/png/iconmonstr-rocket-13-24"
                                                  + (inspectorDarkUIStyle || navBarUrgentButton_.isUrgent ? "White" : "")
                                                  + hidpi + ".png"
                                    }
                                }

                                MouseArea {
                                    id: navBarUrgentButtonMouseArea
                                    objectName: "navBarUrgentButtonMouseArea"
                                    anchors.fill: parent
                                    onClicked: mapSideBarRight.toggleFlagOfInspectedTask(true)
                                }
                            }
                        }

                        Text {
                            id: sbrNavigationBarLabel
                            objectName: "sbrNavigationBarLabel"
                            anchors.centerIn: parent
                            color: sbrCollapsedFrameLabel.color
                            smooth: false
                            font: mapLayoutItem.frameLabelFont
                            text: qsTr("Task Details")
                            renderType: Text.NativeRendering
                        }

                        Image {
                            id: navigationBarRightButton
                            objectName: "navigationBarRightButton"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 32 * pixelScaleFactor
                            height: 22 * pixelScaleFactor
                            source: "qrc:Elements/png/RightArrow" + (inspectorDarkUIStyle ? "White" : "Gray") + hidpi + ".png"

                            Item {
                                anchors.fill: parent
                                Accessible.name: "TaskDetailsNavigationBarHeaderButton"
                                Accessible.role: Accessible.Button
                                Accessible.onPressAction: hideSideBarRight()
                            }
                        }

                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 1
                            color: frameLineColor
                        }
                    }

                    Rectangle {
                        id: sbrContentFrame
                        objectName: "sbrContentFrame"
                        anchors.fill: parent
                        anchors.topMargin: sbrExpandedNavigationBar.height
                        anchors.bottomMargin: sbrExpandedNavigationFooter.visible ? sbrExpandedNavigationFooter.height : 0
                        color: sbrExpandedNavigationBar.color

                        Item {
                            id: sbrLabel
                            objectName: "sbrLabel"
                            anchors.fill: parent
                            Accessible.name: "TaskDetailsNoSelectionHideButton"
                            Accessible.role: Accessible.Button
                            Accessible.onPressAction: hideSideBarRight()

                            Text {
                                id: noSelectionLabel
                                objectName: "noSelectionLabel"
                                anchors.fill: parent
                                anchors.margins: 12 * pixelScaleFactor
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                textFormat: Text.StyledText
                                text: ""
                                maximumLineCount: 4
                                wrapMode: Text.WordWrap
                                color: inspectorDarkUIStyle ? "white" : "black"
                                font: mapLayoutItem.infoLabelFont
                                renderType: fontRenderType
                                smooth: true
                            }

                            MapExtInspectorInlineMouseArea {
                                id: sbrLabelMouseArea
                                objectName: "sbrLabelMouseArea"
                                anchors.fill: parent
                                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                                onTriggered: hideSideBarRight()
                                // On the desktop a swipe is no gesture of its own.
                                onSwipedRight: {
                                    if (isTouchPlatform())
                                        hideSideBarRight()
                                }
                            }
                        }

                        Loader {
                            id: sbrInspectorLoader_
                            objectName: "sbrInspectorLoader_"
                            anchors.fill: parent
                            asynchronous: false

                            onStatusChanged: {
                                var names = [[Loader.Null, "Null"], [Loader.Ready, "Ready"],
                                             [Loader.Loading, "Loading"], [Loader.Error, "Error"]]
                                for (var i = 0; i < names.length; ++i) {
                                    if (status === names[i][0])
                                        trace("sbrInspectorLoader_ Loader." + names[i][1])
                                }
                            }
                            onLoaded: {
                                trace("MapExtContainer sbrInspector Loaded.")
                                if (sceneController())
                                    QtHandler.loadInspectorUIStyle()
                            }
                        }

                        // The inspector asks for the pop-up pickers of its
                        // fields and reports its changed values; an open
                        // picker of that field follows them.
                        Component {
                            id: sbrInspectorComponent_

                            MapExtInspector {
                                id: sbrInspector
                                anchors.fill: parent
                                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                                layoutFontBaseSize: mapLayoutItem.layoutFontBaseSize
                                _rootView: mapLayoutItem
                                visible: true
                                inspectorDarkUIStyle: mapLayoutItem.inspectorDarkUIStyle

                                // A state change of the side bar shows and hides
                                // its frames more than once before it settles;
                                // the rows are refilled once, if still shown.
                                onVisibleChanged: {
                                    if (visible)
                                        Qt.callLater(initWhenShown)
                                }

                                function initWhenShown() {
                                    if (visible)
                                        initUIFromValues()
                                }
                                onRequestSlideOut: {
                                    trace("MapExtContainer onRequestSlideOut")
                                    hideSideBarRight()
                                }

                                // Values first, then the reload, then shown: a
                                // picker never shows the previous task.
                                function showDatePicker(handler, type, dts) {
                                    trace("MapExtContainer " + handler)
                                    fieldPickers.showDatePicker(type, dts)
                                }

                                onShowReviewPicker: showDatePicker("onShowReviewPicker", 0, itemReviewSQLDTS)
                                onShowStartDatePicker: showDatePicker("onShowStartDatePicker", 1, itemStartSQLDTS)
                                onShowDueDatePicker: showDatePicker("onShowDueDatePicker", 2, itemEndSQLDTS)
                                onShowRepeatPicker: {
                                    trace("MapExtContainer onShowRepeatPicker")
                                    fieldPickers.showRepeatPicker(itemRepeatPattern, itemRepeatReviewDTS)
                                }
                                onShowContextPicker: {
                                    trace("MapExtContainer onShowContextPicker")
                                    fieldPickers.showContextPicker(contextType)
                                }
                                onShowDurationPicker: {
                                    trace("MapExtContainer onShowDurationPicker")
                                    fieldPickers.showDurationPicker(itemDurationInMinutes)
                                }
                                onShowProtectionPicker: {
                                    trace("MapExtContainer onShowProtectionPicker")
                                    fieldPickers.showProtectionPicker(protectionLevel)
                                }
                                onShowProjectPicker: {
                                    trace("MapExtContainer onShowProjectPicker")
                                    fieldPickers.showProjectPicker(itemProjectUID, itemUID)
                                }
                                onShowKanbanPicker: {
                                    trace("MapExtContainer onShowKanbanPicker")
                                    fieldPickers.showKanbanPicker(itemKanbanUID, itemProjectUID, itemUID)
                                }
                                onShowSubtasksPicker: {
                                    trace("MapExtContainer onShowSubtasksPicker")
                                    fieldPickers.showSubtasksPicker(itemUID, itemProjectUID)
                                }

                                // The date picker serves three fields; only the
                                // one it shows now follows.
                                function updateDatePicker(handler, type, current, dts) {
                                    trace("MapExtContainer " + handler + " to " + current + " using " + dts)
                                    fieldPickers.updateDatePicker(type, dts)
                                }

                                onUpdateReviewPicker: updateDatePicker("onUpdateReviewPicker", 0, itemReviewSQLDTS,
                                                                       newDTS)
                                onUpdateStartDatePicker: updateDatePicker("onUpdateStartDatePicker", 1,
                                                                          itemStartSQLDTS, newDTS)
                                onUpdateDueDatePicker: updateDatePicker("onUpdateDueDatePicker", 2, itemEndSQLDTS,
                                                                        newDTS)
                                onUpdateRepeatPicker: {
                                    trace("MapExtContainer onUpdateRepeatPicker to " + itemRepeatPattern
                                          + " using " + newPattern)
                                    fieldPickers.updateRepeatPicker(newPattern)
                                }
                                onUpdateRepeatInfo: fieldPickers.updateRepeatInfo(hrPattern)
                                // The picker keeps the type it was opened with.
                                onUpdateContextPicker: {
                                    trace("MapExtContainer onUpdateContextPicker")
                                    fieldPickers.updateContextPicker()
                                }
                                onUpdateDurationPicker: {
                                    trace("MapExtContainer onUpdateDurationPicker to " + itemDurationInMinutes
                                          + " using " + durationInMinutes)
                                    fieldPickers.updateDurationPicker(durationInMinutes)
                                }
                                onUpdateProtectionPicker: {
                                    trace("MapExtContainer onUpdateProtectionPicker to " + protectionLevel
                                          + " using " + newProtectionLevel)
                                    fieldPickers.updateProtectionPicker(newProtectionLevel)
                                }
                                onUpdateProjectPicker: trace("MapExtContainer onUpdateProjectPicker")

                                // The argument is part of the call only.
                                function mapItemX(itemx) {
                                    return sbrInspector.mapFromItem(mapBackground, x, y).x
                                }

                                function mapItemY(itemx) {
                                    return sbrInspector.mapFromItem(mapBackground, x, y).y
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: sbrExpandedNavigationFooter
                        objectName: "sbrExpandedNavigationFooter"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: mapLayoutItem.navigationBarBottomInset + mapLayoutItem.navigationBarFooterHeight
                        visible: runsOnTinyScreen ? mapLayoutItem.width < mapLayoutItem.height : true
                        color: inspectorExpandedBackgroundColor

                        Rectangle {
                            id: navFooterBarDivisionLine_
                            objectName: "navFooterBarDivisionLine_"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            height: 1
                            color: frameLineColor
                        }

                        Item {
                            id: navFooterBarIconRowContainer_
                            objectName: "navFooterBarIconRowContainer_"
                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.right: parent.right
                            height: mapLayoutItem.navigationBarFooterHeight

                            Row {
                                id: navFooterBarLeftIconRow_
                                objectName: "navFooterBarLeftIconRow_"
                                anchors.left: parent.left
                                anchors.leftMargin: barButtonInset
                                anchors.top: parent.top
                                anchors.bottom: parent.bottom
                                spacing: 4 * pixelScaleFactor

                                Item {
                                    id: navBarShareButton_
                                    objectName: "navBarShareButton_"
                                    width: barButtonWidth
                                    height: navFooterBarLeftIconRow_.height
                                    visible: sbrExpandedNavigationBar.width > 96 * pixelScaleFactor
                                    Accessible.name: "TaskDetailsNavigationBarShareButton"
                                    Accessible.role: Accessible.Button
                                    Accessible.onPressAction: QtHandler.qmlShareCurrentTaskButtonPressed()

                                    Image {
                                        id: navBarShareButton
                                        objectName: "navBarShareButton"
                                        anchors.centerIn: parent
                                        width: 20 * pixelScaleFactor
                                        height: 20 * pixelScaleFactor
                                        opacity: 1
                                        source: "qrc:Elements/png/Share_" + sharePictureStyle()
                                                + (inspectorDarkUIStyle ? "White" : "") + "20px" + hidpi + ".png"

                                        function sharePictureStyle() {
                                            if (kdPlatformOS === "windows" || kdPlatformOS === "winrt")
                                                return "win"
                                            return kdPlatformOS === "android" ? "android" : "ios"
                                        }
                                    }

                                    MouseArea {
                                        id: navBarShareButtonMouseArea
                                        objectName: "navBarShareButtonMouseArea"
                                        anchors.fill: parent
                                        onClicked: QtHandler.qmlShareCurrentTaskButtonPressed()
                                    }
                                }
                            }

                            Row {
                                id: navFooterBarCenterIconRow_
                                objectName: "navFooterBarCenterIconRow_"
                                anchors.top: parent.top
                                anchors.bottom: parent.bottom
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 4 * pixelScaleFactor
                                visible: sbrExpandedNavigationBar.width > 96 * pixelScaleFactor

                                Item {
                                    id: navBarPrevTaskButton_
                                    objectName: "navBarPrevTaskButton_"
                                    width: barButtonWidth
                                    height: navFooterBarCenterIconRow_.height
                                    Accessible.name: "TaskDetailsNavigationBarPrevTaskButton"
                                    Accessible.role: Accessible.Button
                                    Accessible.onPressAction: mapSideBarRight.moveToPreviousTask()

                                    Image {
                                        id: navBarPrevTaskButton
                                        objectName: "navBarPrevTaskButton"
                                        anchors.centerIn: parent
                                        width: 20 * pixelScaleFactor
                                        height: 20 * pixelScaleFactor
                                        opacity: 1
                                        source: "qrc:Elements/png/UpArrow" + (inspectorDarkUIStyle ? "White" : "")
                                                + "20px" + hidpi + ".png"
                                    }

                                    MouseArea {
                                        id: navBarPrevTaskButtonMouseArea
                                        objectName: "navBarPrevTaskButtonMouseArea"
                                        anchors.fill: parent
                                        onClicked: mapSideBarRight.moveToPreviousTask()
                                    }
                                }

                                Item {
                                    id: navBarNextTaskButton_
                                    objectName: "navBarNextTaskButton_"
                                    width: barButtonWidth
                                    height: navFooterBarCenterIconRow_.height
                                    Accessible.name: "TaskDetailsNavigationBarNextTaskButton"
                                    Accessible.role: Accessible.Button
                                    Accessible.onPressAction: mapSideBarRight.moveToNextTask()

                                    Image {
                                        id: navBarNextTaskButton
                                        objectName: "navBarNextTaskButton"
                                        anchors.centerIn: parent
                                        width: 20 * pixelScaleFactor
                                        height: 20 * pixelScaleFactor
                                        opacity: 1
                                        source: "qrc:Elements/png/DownArrow" + (inspectorDarkUIStyle ? "White" : "")
                                                + "20px" + hidpi + ".png"
                                    }

                                    MouseArea {
                                        id: navBarNextTaskButtonMouseArea
                                        objectName: "navBarNextTaskButtonMouseArea"
                                        anchors.fill: parent
                                        onClicked: mapSideBarRight.moveToNextTask()
                                    }
                                }
                            }

                            Row {
                                id: navFooterBarRightIconRow_
                                objectName: "navFooterBarRightIconRow_"
                                anchors.right: parent.right
                                anchors.rightMargin: barButtonInset
                                anchors.top: parent.top
                                anchors.bottom: parent.bottom
                                spacing: 4 * pixelScaleFactor

                                AutomateDotsButton {
                                    id: navBarAutomateButton_
                                    objectName: "navBarAutomateButton_"
                                    height: navFooterBarRightIconRow_.height
                                    visible: sbrExpandedNavigationBar.width > 96 * pixelScaleFactor
                                    Accessible.name: "TaskDetailsNavigationBarAutomateButton"
                                    Accessible.role: Accessible.Button
                                    Accessible.onPressAction: mapSideBarRight.openTaskAutomatePicker()
                                    onClicked: mapSideBarRight.openTaskAutomatePicker()
                                }
                            }
                        }

                        Rectangle {
                            id: navFooterBarBottomInset_
                            objectName: "navFooterBarBottomInset_"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.top: navFooterBarIconRowContainer_.bottom
                            color: navigationBarBottomInsetBackgroundColor
                            visible: navigationBarBottomInset > 0
                        }
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        anchors.topMargin: navigationBarDisplayedAsOverlay ? sbrExpandedNavigationBar.height : 0
                        anchors.bottomMargin: navigationBarBottomInsetBorder ? 0 : navigationBarBottomInset
                        width: 1
                        color: mapLayoutItem.divisionLineColor
                    }
                }
            }

            // The shade behind the settings inspectors: it takes every press
            // and the wheel while one is open, and a press closes them all.
            Rectangle {
                id: inspectorBackgroundOverlay
                objectName: "inspectorBackgroundOverlay"
                anchors.fill: kdPlatformOS === "ios" ? parent : mapBackground
                anchors.bottomMargin: -actionBarHeight
                color: popoverShadeOverlayColor
                visible: mapExtPSInspector.visible || mapExtCSInspector.visible || mapExtDashboardInspector.visible

                MouseArea {
                    id: inspectorBackgroundOverlayMouseArea_
                    objectName: "inspectorBackgroundOverlayMouseArea_"
                    anchors.fill: parent
                    enabled: inspectorBackgroundOverlay.visible
                    preventStealing: visible
                    propagateComposedEvents: false
                    hoverEnabled: true
                    onWheel: wheel.accepted = true
                    onPressed: {
                        trace("MapExtContainer inspectorBackgroundOverlay")
                        mapExtPSInspector.visible = false
                        mapExtCSInspector.visible = false
                        mapExtDashboardInspector.visible = false
                    }
                }
            }

            Rectangle {
                id: mapSideBarLeftDeviceMarginBackground_
                objectName: "mapSideBarLeftDeviceMarginBackground_"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: deviceMarginLeftInset
                visible: deviceMarginLeftInset > 0 && inspectorBackgroundOverlay.visible
                color: divisionLineColor
            }

            SettingsInspectorHost {
                id: mapExtPSInspector
                objectName: "mapExtPSInspector"
                title: qsTr("Project Settings")
                navigationBarTrace: "QML::MapExtContainer::mapExtPSInspectorNavigationBar onPressed"
                inspectorComponent: mapExtPSInspectorComponent
                onVisibleChanged: visible ? QtHandler.reloadValuesForProjectSettingsInspector()
                                          : QtHandler.projectSettingsInpectorDidHide()
                onNavigationBarClicked: {
                    visible = false
                    unloadProjectInspector()
                }
                onAutomateClicked: {
                    QtHandler.endEdit(true)
                    listPickers.showProjectAutomatePicker()
                }

                Component {
                    id: mapExtPSInspectorComponent
                    MapExtProjectSettingsInspector { objectName: "mapExtPSInspectorDetails" }
                }
            }

            SettingsInspectorHost {
                id: mapExtCSInspector
                objectName: "mapExtCSInspector"
                title: qsTr("Context Settings")
                navigationBarTrace: "QML::MapExtContainer::navigationBar onPressed"
                inspectorComponent: mapExtCSInspectorComponent
                onVisibleChanged: visible ? QtHandler.reloadValuesForContextSettingsInspector()
                                          : QtHandler.contextSettingsInpectorDidHide()
                onNavigationBarClicked: {
                    visible = false
                    unloadContextInspector()
                }
                onAutomateClicked: {
                    QtHandler.endEdit(true)
                    listPickers.showContextAutomatePicker()
                }

                Component {
                    id: mapExtCSInspectorComponent
                    MapExtContextSettingsInspector { objectName: "mapExtCSInspectorDetails" }
                }
            }

            SettingsInspectorHost {
                id: mapExtDashboardInspector
                objectName: "mapExtDashboardInspector"
                title: qsTr("Dashboard Settings")
                navigationBarTrace: "QML::MapExtContainer::mapExtDashboardInspectorNavigationBar onPressed"
                hasFooter: false
                inspectorComponent: mapExtDashbaordInspectorComponent
                onVisibleChanged: visible ? QtHandler.loadProjectDashboardMenuFromSettings()
                                          : QtHandler.dashboardSettingsInpectorDidHide()
                onNavigationBarClicked: {
                    visible = false
                    unloadDashboardInspector()
                }

                Component {
                    id: mapExtDashbaordInspectorComponent
                    MapExtDashboardSettingsInspector { objectName: "mapExtDashboardInspectorDetails" }
                }
            }

            // In the overlay layout the dock floats over the task area; a
            // tap beside it closes it.
            Rectangle {
                id: projectDockOverlayShade_
                objectName: "projectDockOverlayShade_"
                anchors.fill: parent
                visible: leftNavIsOverlay && projectDock_.visible
                color: popoverShadeOverlayColor

                MouseArea {
                    anchors.fill: parent
                    onPressed: trace("QML::MapExtContainer::projectDockOverlayShade_ onPressed")
                    onClicked: {
                        trace("QML::MapExtContainer::projectDockOverlayShade_ onClicked")
                        QtHandler.setProjectDockVisible(false)
                    }
                }
            }

            LinearGradient {
                id: projectDockOverlayShadow_
                objectName: "projectDockOverlayShadow_"
                anchors.left: projectDock_.right
                anchors.top: projectDock_.top
                anchors.bottom: projectDock_.bottom
                width: pixelScaleFactor * 16
                visible: leftNavIsOverlay && projectDock_.visible
                start: Qt.point(0, 0)
                end: Qt.point(width, 0)
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#48000000" }
                    GradientStop { position: 1.0; color: "#00000000" }
                }
            }

            // The library beside the task area. Its width is the dragged or
            // stored one; the panel inside stops short of the right edge.
            KDQuickItemSwipeHandler {
                id: projectDock_
                objectName: "projectDock_"
                property int topInset: !leftNavIsOverlay && !leftNavIsSlideIn && ribbonBarVisible
                                       ? mapExtRibbonBar.height : 0
                anchors.top: parent.top
                anchors.topMargin: topInset
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                width: 240 * pixelScaleFactor
                visible: projectDockVisible
                swipeThreshold: pixelScaleFactor * 64

                onSwipeLeftDetected: {
                    trace("KDQuickItemSwipeHandler projectDock_ onSwipeLeftDetected")
                    if (menu_content_.flicking) {
                        trace(" IGNORE - flicking")
                        return
                    }
                    QtHandler.setProjectDockVisible(false)
                }

                Rectangle {
                    id: projectDockPanel_
                    objectName: "projectDockPanel_"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    // The last 56 scaled pixels of the container stay free.
                    width: Math.min(projectDock_.width, mapLayoutItem.width - pixelScaleFactor * 56)
                    color: libraryBackgroundColor
                    opacity: projectDockVisible ? 1 : 0
                    onWidthChanged: trace("projectDock_ width changed to " + width)

                    Behavior on opacity {
                        NumberAnimation { duration: 300 }
                    }

                    MenuGridView {
                        id: menu_content_
                        objectName: "menu_content_"
                        property int slideInAdjustX: visible && leftNavIsSlideIn ? width : 0
                        anchors.fill: parent
                        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        _statusBarTopInset: mapLayoutItem.statusBarTopInset
                        _navigationBarBottomInset: mapLayoutItem.navigationBarBottomInset
                        _navigationBarBottomInsetBackgroundColor: mapLayoutItem.navigationBarBottomInsetBackgroundColor
                        desktopStyle: mapLayoutItem.desktopStyle
                        darkUIStyle: libraryDarkUIStyle
                        tabBarMarginLeftInset: deviceMarginLeftInset
                        itemInboxCount: mapLayoutItem.itemInboxCount
                        footerAdjustHeightBy: 0

                        // No focus sort picker exists; projects and contexts
                        // have theirs.
                        onShowSortFocusPicker: {}
                        onShowSortProjectsPicker: listPickers.showSortProjectsPicker()
                        onShowSortContextsPicker: listPickers.showSortContextsPicker()
                        onShowFocusActionPicker: listPickers.showFocusActionPicker()
                        onShowProjectsActionPicker: listPickers.showProjectsActionPicker()
                        onShowContextsActionPicker: listPickers.showContextsActionPicker()
                        onToggleCloudLoginPicker: {
                            trace("MapExtContainer onToggleCloudLoginPicker")
                            if (panels.cloudLoginShown) {
                                trace("HIDE cloudLoginPicker")
                                // The list has a hideAllPicker() of its own.
                                mapLayoutItem.hideAllPicker()
                            } else {
                                trace("SHOW cloudLoginPicker")
                                mapLayoutItem.showCloudLoginPicker()
                            }
                        }
                        onShowUIStylePicker: {
                            trace("MapExtContainer onShowUIStylePicker")
                            panels.showUIStylePicker()
                        }
                        onShowBackstage: {
                            trace("MapExtContainer MenuGridView onShowBackstage")
                            if (kdPlatformOS === "osx")
                                QtHandler.showPreferences("LIBRARY")
                            else
                                showRibbonBackstage()
                        }
                    }

                    Rectangle {
                        id: projectDock_Resizer_
                        objectName: "projectDock_Resizer_"
                        property bool inResize: false
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 1
                        color: libraryDivisionLineColor
                        visible: !leftNavIsOverlay

                        MouseArea {
                            id: projectDockResizerMouseArea_
                            objectName: "projectDockResizerMouseArea_"
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: cursorShape = Qt.SizeHorCursor
                            onExited: {
                                if (!projectDock_Resizer_.inResize)
                                    cursorShape = Qt.ArrowCursor
                            }
                            onPressed: {
                                trace("QML::MapExtContainer::projectDock_Resizer_ onPressed")
                                projectDock_Resizer_.inResize = true
                            }
                            onPositionChanged: {
                                var newWidth = projectDock_.width
                                if (projectDock_Resizer_.inResize && mouse.x !== 0)
                                    newWidth = projectDock_Resizer_.x + mouse.x
                                if (newWidth > pixelScaleFactor * 200 && newWidth !== projectDock_.width) {
                                    projectDock_.width = newWidth
                                    QtHandler.updateLayoutForProjectDockWidth(newWidth)
                                }
                            }
                            // The controller reads the stored width in pixels.
                            onReleased: {
                                cursorShape = Qt.ArrowCursor
                                projectDock_Resizer_.inResize = false
                                QtHandler.saveProjectDockWidth(projectDock_.width)
                            }
                        }
                    }
                }
            }
        }

        Overlays {
            id: overlays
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
            library: menu_content_
            libraryDock: projectDock_
            taskArea: mapBackground
            zoomButton: floatingZoomButton
            taskHost: mapSideBarRight
            projectHost: mapExtPSInspector
            contextHost: mapExtCSInspector
            onRibbonTabChosen: mapExtRibbonBar.selectedTab = tab
        }

        FieldPickers {
            id: fieldPickers
            anchors.fill: parent
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            taskDetailsPickerX: mapLayoutItem.taskDetailsPickerX
            inspector: sbrInspectorLoader_.item
        }

        Panels {
            id: panels
            anchors.fill: parent
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            statusBarTopInset: mapLayoutItem.statusBarTopInset
            library: menu_content_
            ribbonBottom: mapLayoutItem.ribbonBottom()
            topBarDarkColorMode: mapExtTopBar.darkColorMode
            onNetworkSettingsRequested: showRibbonBackstageSettings("NETWORK")
        }
    }
}
