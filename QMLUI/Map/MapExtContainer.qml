import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Container"

// The main container: everything inside the main window. The root holds the
// layout state that the bars, inspectors and pickers read and the
// controllers write, and the functions the controllers call; the regions
// under Container/ draw and handle the rest, each given what it needs of the
// others through its properties. The task area shows the scene of task
// items, scrolls and takes the keys. Later siblings are drawn above earlier
// ones.
Item {
    id: mapLayoutItem
    objectName: "mapLayoutItem"

    // Trace lines of this document; silent unless TOLLIBAR_TRACE is set.
    ContainerShared { id: shared }

    // Long lines are built only while they are written.
    function tracing() { return shared.tracing() }
    function trace(text) { shared.trace(text) }

    // ----------------------------------------------------- identity, drag

    property alias acceptDrop: taskArea.acceptDrop
    property alias isValidDropTarget: taskArea.isValidDropTarget
    property alias inDragOperation: taskArea.inDragOperation
    property bool buildForAppStore: qtBuildForAppStore
    // The tasks the shown list hides by their protection level; the scene
    // controller sets it with every list.
    property int hiddenByProtection: 0

    // ------------------------------------------------- platform and form

    property int wideLayoutThreshold: 460 * pixelScaleFactor
    property alias compactStyleThreshold: barStack.compactStyleThreshold
    property int rightNavIsStaticThreshold: 700 * pixelScaleFactor
    property alias topBarExtendsWindowTitle: barStack.topBarExtendsWindowTitle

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

    function isTouchPlatform() { return shared.isTouchPlatform() }
    function isDesktopPlatform() { return shared.isDesktopPlatform() }

    // ---------------------------------------------------- scale and fonts

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property alias uiScaleFactor: floatingZoomButton.uiScaleFactor
    property alias _inPinchScaleFactor: taskArea._inPinchScaleFactor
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
    property alias filterBarCollapsedSize: barStack.filterBarCollapsedSize
    property alias filterBarExpandedSize: barStack.filterBarExpandedSize
    property int inspectorWidth: width > 412 * pixelScaleFactor ? 380 * pixelScaleFactor
                                                                : width - 12 * pixelScaleFactor
    property int taskDetailsPickerX: sideBarRight.bar.x + 6 * pixelScaleFactor
    property int floatingButtonInset: (runsOnTinyScreen ? 16 : 24) * pixelScaleFactor
    property alias floatingButtonMiniSize: floatingActionButton.floatingButtonMiniSize
    property alias floatingButtonDefaultSize: floatingActionButton.floatingButtonDefaultSize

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
    property alias ribbonBarShowExpanded: barStack.ribbonBarShowExpanded
    property bool projectDockVisible: qtEnableInlineSidebars ? qtProjectDockVisible : false
    property bool showActionBar: false
    property alias showFloatingButton: floatingActionButton.showFloatingButton
    property alias itemInboxCount: libraryDock.itemInboxCount
    property alias uiStyle: libraryDock.uiStyle
    // Search is offered only in the list style, and not on the project
    // dashboard.
    property alias searchDisabledBasedOnCurrentViewStyle: barStack.searchDisabledBasedOnCurrentViewStyle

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
    property alias inspectorCollapsedBackgroundColor: sideBarRight.inspectorCollapsedBackgroundColor
    property alias navBarLabelColor: sideBarRight.navBarLabelColor
    property color divisionLineColor: inspectorDarkUIStyle ? "black" : "#c8c7cc"
    property color frameLineColor: inspectorDarkUIStyle ? "black" : "#c8c7cc"
    property alias libraryDivisionLineColor: libraryDock.libraryDivisionLineColor
    property color windowTitleBarColor: isTouchPlatform() || libraryDock.library.uiStyle === 1 ? "#252525" : "#d2cfd2"
    property color popoverShadeOverlayColor: KDTheme.uiShadeBackgroundForOverlayColor()
    property alias floatingActionButtonColor: floatingActionButton.floatingActionButtonColor
    property alias floatingActionButtonPressedColor: floatingActionButton.floatingActionButtonPressedColor
    property alias floatingActionButtonBorderWidth: floatingActionButton.floatingActionButtonBorderWidth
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
    // The blur is left out while held back: the start-up's first frame over
    // a plain wallpaper, under which it shows the same colour.
    property bool frozenGlassHeldBack: false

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
        var kind = taskArea.scrollView.__currentFlickableType
        if (kind === 0 || kind === 2 || kind === 4)
            QtHandler.mapSizeChanged()
    }

    // The kanban board and the matrix fit their height to the view.
    function adjustMapHeight() {
        trace("MapExtContainer adjustMapHeight " + height)
        if (!sceneController())
            return
        var kind = taskArea.scrollView.__currentFlickableType
        if (kind === 3 || kind === 4)
            QtHandler.mapSizeChanged()
    }

    // Collapses the ribbon on a short window; it never expands it again.
    function autoHideRibbonUI() {
        var fallback = kdPlatformOS === "windows" || kdPlatformOS === "osx" ? 1 : 0
        var setting = QtPreferencesHandler.getIntFromSettings("displayRibbonUIHideOnSmallScreen", fallback)
        if (setting === 0 && height < 600 * pixelScaleFactor)
            barStack.ribbon.showRibbonExpanded = false
    }

    // Where the rows of the task inspector lie, for the pickers that point
    // at them; 0 without an inspector.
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

    // How far the slid-in library pushes what stands at the right edge.
    function slideInOverhang() {
        return leftNavIsSlideIn && projectDockVisible && !rightNavIsStatic ? libraryDock.dock.width : 0
    }

    // ------------------------------------------------ control functions

    // The footer parts of the settings hosts that their automate pickers
    // are placed by.
    readonly property Item mapExtPSInspectorFooterBarRightIconRow_: settingsHosts.projectHost.footerRightIconRow
    readonly property Item mapExtPSInspectorFooterBarAutomateButton_: settingsHosts.projectHost.automateButton
    readonly property Item mapExtCSInspectorFooterBarRightIconRow_: settingsHosts.contextHost.footerRightIconRow
    readonly property Item mapExtCSInspectorFooterBarAutomateButton_: settingsHosts.contextHost.automateButton

    function isSettingsOverlayVisible() {
        return currentSettingsOverlay() !== 0
    }

    // 1, 2 or 3 for the first overlay shown; 0 for none.
    function currentSettingsOverlay() { return settingsHosts.currentSettingsOverlay() }
    // The inspectors inside stay made.
    function hideSettingsOverlays() { settingsHosts.hideSettingsOverlays() }

    function setTitleOptionsMenuEnabled(enabled) {
        trace("QML++ setTitleOptionsMenuEnabled " + enabled)
        barStack.topBar.titleOptionsMenuEnabled = enabled
        barStack.ribbon.titleOptionsMenuEnabled = enabled
    }

    // Enabling never shows an overlay; disabling hides it and keeps its
    // inspector.
    function setSettingsOverlayEnabled(name, flag, overlay, enabled) {
        trace("QML++ set" + name + "SettingsOverlayEnabled " + enabled)
        barStack.topBar[flag] = enabled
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

    // Shows one overlay and hides the other two first; a toggle leaves the
    // other overlays as they are.
    function showProjectSettingsOverlay() { settingsHosts.showProjectSettingsOverlay() }
    function showContextSettingsOverlay() { settingsHosts.showContextSettingsOverlay() }
    function showDashboardSettingsOverlay() { settingsHosts.showDashboardSettingsOverlay() }

    function toggleProjectSettingsOverlay() { settingsHosts.toggleProjectSettingsOverlay() }
    function toggleContextSettingsOverlay() { settingsHosts.toggleContextSettingsOverlay() }
    function toggleDashboardSettingsOverlay() { settingsHosts.toggleDashboardSettingsOverlay() }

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
    function ribbonBottom() { return barStack.ribbon.y + barStack.ribbon.height }

    function showTopBarZoomScalePicker(pointToInset) { listPickers.showTopBarZoomScalePicker(pointToInset) }
    function showActionBarZoomScalePicker() { listPickers.showActionBarZoomScalePicker() }
    function showCloudLoginPicker() { panels.showCloudLoginPicker() }
    function showShareOnCloudPicker() { panels.showShareOnCloudPicker() }
    // At a point in the container's coordinates.
    function showCloudLoginPickerAt(x, y) { panels.showCloudLoginPickerFrom(mapLayoutItem, x, y) }
    function showShareOnCloudPickerAt(x, y) { panels.showShareOnCloudPickerFrom(mapLayoutItem, x, y) }

    // Inspectors, help overlay and picker dismissal.
    // The task inspector is made once, ahead of need, and then only shown
    // and hidden until it is unloaded.
    function preloadInspector() { sideBarRight.preloadInspector() }
    function loadInspector() { sideBarRight.loadInspector() }
    function unloadInspector() { sideBarRight.unloadInspector() }

    function preloadProjectInspector() { settingsHosts.preloadSettingsInspector(settingsHosts.projectHost) }
    function loadProjectInspector() { settingsHosts.loadSettingsInspector(settingsHosts.projectHost) }
    function unloadProjectInspector() { settingsHosts.unloadSettingsInspector(settingsHosts.projectHost) }
    // A settings inspector is on screen while its loader and the overlay
    // that holds it are shown.
    function isProjectInspectorVisible() { return settingsHosts.isInspectorVisible(settingsHosts.projectHost) }
    function preloadContextInspector() { settingsHosts.preloadSettingsInspector(settingsHosts.contextHost) }
    function loadContextInspector() { settingsHosts.loadSettingsInspector(settingsHosts.contextHost) }
    function unloadContextInspector() { settingsHosts.unloadSettingsInspector(settingsHosts.contextHost) }
    function isContextInspectorVisible() { return settingsHosts.isInspectorVisible(settingsHosts.contextHost) }
    function preloadDashboardInspector() { settingsHosts.preloadSettingsInspector(settingsHosts.dashboardHost) }
    function loadDashboardInspector() { settingsHosts.loadSettingsInspector(settingsHosts.dashboardHost) }
    function unloadDashboardInspector() { settingsHosts.unloadSettingsInspector(settingsHosts.dashboardHost) }
    function isDashboardInspectorVisible() { return settingsHosts.isInspectorVisible(settingsHosts.dashboardHost) }

    // A second load keeps the overlay and shows the new text.
    function loadHelpOverlay() { containerOverlays.loadHelpOverlay() }
    function unloadHelpOverlay() { containerOverlays.unloadHelpOverlay() }

    // The list pickers, the task inspector's field pickers, the panels and
    // the filter bar's calendar, made once the window has shown its first
    // frame; the ribbon's panel rows wait until their tabs are selected.
    function makeListPickers() {
        listPickers.makePickers()
        fieldPickers.makePickers()
        panels.makePanels()
        barStack.makeFilterBarCalendar()
    }

    function makePanels() { panels.makePanels() }

    // The inspectors the first frame does not show start compiling once it
    // is drawn, so that the start-up's own work does not wait for them.
    function compileHeldBackDocuments() {
        sideBarRight.compileInspector()
        settingsHosts.compileInspectors()
    }

    function preloadSearchGlyphs() { barStack.ribbon.preloadSearchGlyphs() }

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

    // ------------------------------------------------ the pickers' keys

    // A shown picker owns the keyboard: the task area takes no key, and an
    // Escape no field inside the picker took closes the pickers.
    readonly property bool pickerShown: listPickers.anyShown || fieldPickers.anyShown || panels.anyShown

    // A settings pane shown takes an Escape no field inside it took.
    Keys.onEscapePressed: {
        if (pickerShown)
            hideAllPicker()
        else if (!settingsHosts.hideShownInspector())
            event.accepted = false
    }

    // Keys the controller would hand back to the task area stay with the
    // shown picker; false with no picker shown.
    function keysToShownPicker() {
        if (!pickerShown)
            return false
        fieldPickers.takeKeys()
        return true
    }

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

    // The task area's document at its own size, grabbed in one go; the
    // controller encodes and writes the picture beside the window, with
    // the progress line, and opens the file once it is written.
    function saveScreenshot(filename) {
        trace("MapExtContainer::saveScreenshot(filename) " + filename)
        taskArea.document.grabToImage(function(result) {
            trace("MapExtContainer::saveScreenshot grabToImage completed.")
            if (!QtHandler._saveGrabbedPicture(result.image, filename))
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
        return settingsHosts.hideShownInspector()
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
                anchors.topMargin: kdPlatformOS === "osx" && barStack.ribbon.visible ? barStack.ribbon.height : 0
                visible: taskArea.backgroundStyle === 2
                source: taskArea.backgroundImage
                fillMode: taskArea.backgroundRepeat ? Image.Tile : Image.PreserveAspectCrop
            }

            // The scene controller sets its colour.
            Rectangle {
                id: contentAreaBackgroundColor
                objectName: "contentAreaBackgroundColor"
                anchors.fill: contentAreaBackgroundImage
                visible: !contentAreaBackgroundImage.visible
            }

            TaskArea {
                id: taskArea
                anchors.fill: parent
                anchors.topMargin: barStack.ribbon.visible ? barStack.ribbon.height : 0
                anchors.leftMargin: leftNavIsOverlay || !projectDockVisible ? 0 : libraryDock.dock.width
                anchors.rightMargin: -slideInOverhang()
                anchors.bottomMargin: showActionBar ? actionBarHeight : 0
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                deviceMarginLeftInset: mapLayoutItem.deviceMarginLeftInset
                deviceMarginRightInset: mapLayoutItem.deviceMarginRightInset
                runsOnTinyScreen: mapLayoutItem.runsOnTinyScreen
                showFilterBarPosition_: mapLayoutItem.showFilterBarPosition_
                taskDetailsInspectorIsDocked: mapLayoutItem.taskDetailsInspectorIsDocked
                topSideBarFrozenGlasEffectEnabled: mapLayoutItem.topSideBarFrozenGlasEffectEnabled
                bottomSideBarFrozenGlasEffectEnabled: mapLayoutItem.bottomSideBarFrozenGlasEffectEnabled
                sideBarWidth: sideBarRight.bar.width
                laneMenuShown: listPickers.laneMenuShown
                pickerShown: mapLayoutItem.pickerShown
                coveredLeft: Math.max(0, settingsHosts.shownRight - x)
                bars: barStack
                onWidthAdjustNeeded: adjustMapWidth()
                onHeightAdjustNeeded: adjustMapHeight()
                onTopBarCollapseAdjusted: barStack.topBar.collapsibleAreaAdjust = adjust
                onEmptySpaceDoubleClicked: floatingZoomButton.autoZoom()
                onBackKeyPressed: event.accepted = handleBackButtonPressed()
            }

            BarStack {
                id: barStack
                anchors.fill: parent
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                fontRenderType: mapLayoutItem.fontRenderType
                statusBarTopInset: mapLayoutItem.statusBarTopInset
                deviceMarginLeftInset: mapLayoutItem.deviceMarginLeftInset
                deviceMarginRightInset: mapLayoutItem.deviceMarginRightInset
                desktopStyle: mapLayoutItem.desktopStyle
                optimizeForTouch: mapLayoutItem.optimizeForTouch
                uiStyle: mapLayoutItem.uiStyle
                menu_content_: libraryDock.library
                ribbonBarVisible: mapLayoutItem.ribbonBarVisible
                topBarDarkUIStyle: mapLayoutItem.topBarDarkUIStyle
                topBarExpandedBackgroundColor: mapLayoutItem.topBarExpandedBackgroundColor
                filterBarExpandedBackgroundColor: mapLayoutItem.filterBarExpandedBackgroundColor
                divisionLineColor: mapLayoutItem.divisionLineColor
                taskDetailsInspectorIsDocked: mapLayoutItem.taskDetailsInspectorIsDocked
                runsOnTinyScreen: mapLayoutItem.runsOnTinyScreen
                showFilterBarPosition_: mapLayoutItem.showFilterBarPosition_
                ribbonBarFrozenGlasEffectEnabled: mapLayoutItem.ribbonBarFrozenGlasEffectEnabled
                libraryFrozenGlasEffectEnabled: mapLayoutItem.libraryFrozenGlasEffectEnabled
                leftSideBarFrozenGlasEffectEnabled: mapLayoutItem.leftSideBarFrozenGlasEffectEnabled
                frozenGlassEffectRadius_: mapLayoutItem.frozenGlassEffectRadius_
                frozenGlassEffectTaskOpacity_: mapLayoutItem.frozenGlassEffectTaskOpacity_
                frozenGlassHeldBack: mapLayoutItem.frozenGlassHeldBack
                dockOffset: dockOffsetOfBars()
                slideInWidth: leftNavIsSlideIn && projectDockVisible ? libraryDock.dock.width : 0
                slideInShift: slideInOverhang()
                dockWidth: libraryDock.dock.width
                dockHeight: libraryDock.dock.height
                dockShown: libraryDock.dock.visible
                slideInAdjustX: libraryDock.library.slideInAdjustX
                taskViewRightMargin: taskArea.scrollView.anchors.rightMargin
                projectSettingsShown: settingsHosts.projectShown
                contextSettingsShown: settingsHosts.contextShown
                dashboardSettingsShown: settingsHosts.dashboardShown
                wallpaper: contentAreaBackgroundImage
                wallpaperColour: contentAreaBackgroundColor
                taskView: taskArea.scrollView
                taskFlickable: taskArea.flickable
                menus: listPickers
                panels: panels
                onSettingsToggleRequested: settingsHosts.toggleEnabledOverlays(barStack.topBar)
                onBackstageRequested: showRibbonBackstage()
                onHelpRequested: loadHelpOverlay()
                onMapStyleChanged: taskArea.flickable.contentY = 0
            }

            FloatingZoomButton {
                id: floatingZoomButton
                objectName: "floatingZoomButton"
                currentMapStyle: barStack.topBar.currentMapStyle
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                fontRenderType: mapLayoutItem.fontRenderType
                _inPinchScaleFactor: mapLayoutItem._inPinchScaleFactor
                floatingButtonInset: mapLayoutItem.floatingButtonInset
                navigationBarBottomInset: mapLayoutItem.navigationBarBottomInset
                deviceMarginLeftInset: mapLayoutItem.deviceMarginLeftInset
                sideFilterBarWidth: barStack.filterBar.visible && showFilterBarPosition_ === 1 ? barStack.filterBar.width : 0
                leftNavIsSlideIn: mapLayoutItem.leftNavIsSlideIn
                leftNavIsOverlay: mapLayoutItem.leftNavIsOverlay
                projectDockVisible: mapLayoutItem.projectDockVisible
                dockWidth: libraryDock.dock.width
                onScalePickerRequested: showActionBarZoomScalePicker()
            }

            FloatingAddButton {
                id: floatingActionButton
                objectName: "floatingActionButton"
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                runsOnTinyScreen: mapLayoutItem.runsOnTinyScreen
                floatingButtonInset: mapLayoutItem.floatingButtonInset
                deviceMarginRightInset: mapLayoutItem.deviceMarginRightInset
                navigationBarBottomInset: mapLayoutItem.navigationBarBottomInset
                showActionBar: mapLayoutItem.showActionBar
                floatingActionButtonBorderColor: mapLayoutItem.floatingActionButtonBorderColor
                kanbanBoardShown: taskArea.scrollView.__currentFlickableType === 3
                sideBarShown: sideBarRight.bar.visible
                sideBarWidth: sideBarRight.bar.width
                projectUID: barStack.topBar.projectUID
                projectIsReadOnly: barStack.topBar.projectIsReadOnly
                leftNavIsSlideIn: mapLayoutItem.leftNavIsSlideIn
                projectDockVisible: mapLayoutItem.projectDockVisible
                dockWidth: libraryDock.dock.width
                containerWidth: mapLayoutItem.width
            }

            ProtectionNotice {
                id: protectionNotice
                anchors.horizontalCenter: taskArea.horizontalCenter
                anchors.horizontalCenterOffset: -(sideBarRight.bar.visible ? sideBarRight.bar.width : 0) / 2
                anchors.bottom: taskArea.bottom
                anchors.bottomMargin: 16 * pixelScaleFactor
                z: 1000
                hiddenCount: mapLayoutItem.hiddenByProtection
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                onAuthorizeRequested: barStack.showAuthorizePicker()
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
                frozenGlassHeldBack: mapLayoutItem.frozenGlassHeldBack
                barsHeight: barStack.barsHeight
                slideInShift: slideInOverhang()
                barsLeftInset: dockOffsetOfBars()
                barsRightInset: -slideInOverhang()
                wallpaper: contentAreaBackgroundImage
                taskView: taskArea.scrollView
                taskArea: taskArea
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
                // Under the status bar where the hosts bring their own navigation bar.
                inspectorTop: showNavigationBarForInspectors ? statusBarTopInset : barStack.barsHeight
                taskAreaRect: Qt.rect(taskArea.x, taskArea.y, taskArea.width, taskArea.height)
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
                popoverShadeOverlayColor: mapLayoutItem.popoverShadeOverlayColor
                leftNavIsOverlay: mapLayoutItem.leftNavIsOverlay
                leftNavIsSlideIn: mapLayoutItem.leftNavIsSlideIn
                projectDockVisible: mapLayoutItem.projectDockVisible
                topInset: !leftNavIsOverlay && !leftNavIsSlideIn && ribbonBarVisible ? barStack.ribbon.height : 0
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
            pickerShown: mapLayoutItem.pickerShown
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
            ribbon: barStack.ribbon
            scopeBar: barStack.scopeBar
            topBar: barStack.topBar
            library: libraryDock.library
            libraryDock: libraryDock.dock
            taskArea: taskArea
            zoomButton: floatingZoomButton
            taskHost: sideBarRight.bar
            projectHost: settingsHosts.projectHost
            contextHost: settingsHosts.contextHost
            onRibbonTabChosen: barStack.ribbon.selectedTab = tab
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
            topBarDarkColorMode: barStack.topBar.darkColorMode
            onNetworkSettingsRequested: showRibbonBackstageSettings("NETWORK")
        }
    }
}
