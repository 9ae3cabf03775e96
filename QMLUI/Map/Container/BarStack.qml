import QtQuick 2.10
import ".."

// The bars over the task area: the ribbon, the scope bar, the top bar and
// the filter bar, over the frozen glass of what lies under them. Their
// buttons open the menus and panels given. It fills the content area.
Item {
    id: barStack

    property real pixelScaleFactor: 1
    property int fontRenderType: Text.QtRendering
    property int statusBarTopInset: 0
    property int deviceMarginLeftInset: 0
    property int deviceMarginRightInset: 0
    property bool desktopStyle: true
    property bool optimizeForTouch: false
    property int uiStyle: 0
    property int compactStyleThreshold: 600 * pixelScaleFactor
    property bool ribbonBarVisible: true
    property bool topBarExtendsWindowTitle: true
    property bool topBarDarkUIStyle: false
    property color topBarExpandedBackgroundColor: "white"
    property color filterBarExpandedBackgroundColor: "white"
    property color divisionLineColor: "#c8c7cc"
    // Search is offered only in the list style, and not on the project
    // dashboard.
    property bool searchDisabledBasedOnCurrentViewStyle:
        searchDisabledFor(mapExtTopBar.currentMapStyle,
                          mapExtTopBar.currentMapStyle === 2 ? mapExtTopBar.projectUID : "")
    property bool taskDetailsInspectorIsDocked: true
    // The top bar reads it through the scope for its title font.
    property bool runsOnTinyScreen: false
    property int showFilterBarPosition_: 1
    property int filterBarCollapsedSize: (showFilterBarPosition_ === 0 ? 64 : 82) * pixelScaleFactor
    property int filterBarExpandedSize: 264 * pixelScaleFactor
    property bool ribbonBarFrozenGlasEffectEnabled: false
    property bool libraryFrozenGlasEffectEnabled: false
    property bool leftSideBarFrozenGlasEffectEnabled: false
    property int frozenGlassEffectRadius_: 0
    property real frozenGlassEffectTaskOpacity_: 1
    property bool frozenGlassHeldBack: false
    // The library dock: the bars below the ribbon start beside it by
    // dockOffset, the ribbon by slideInWidth; slideInShift pushes them past
    // the right edge.
    property int dockOffset: 0
    property int slideInWidth: 0
    property int slideInShift: 0
    property int dockWidth: 0
    property int dockHeight: 0
    property bool dockShown: false
    property int slideInAdjustX: 0
    // A filter bar across the top keeps to the task view's right margin.
    property int taskViewRightMargin: 0
    property bool projectSettingsShown: false
    property bool contextSettingsShown: false
    property bool dashboardSettingsShown: false
    // The wallpaper, its colour and the scrolling task view under the glass.
    property Item wallpaper: null
    property Item wallpaperColour: null
    property Item taskView: null
    property Item taskFlickable: null
    // The menus and panels the bars open.
    property Item menus: null
    property Item panels: null
    // The library sidebar, whose interface style the ribbon's outer line follows.
    property Item menu_content_: null

    readonly property Item ribbon: mapExtRibbonBar
    readonly property Item scopeBarFrame: mapExtScopeBarFrame_
    readonly property Item scopeBar: mapExtScopeBar
    readonly property Item topBarFrame: mapSideBarTop
    // The height of the bars shown above the task area.
    readonly property int barsHeight: (mapExtRibbonBar.visible ? mapExtRibbonBar.height : 0)
                                      + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                                      + (mapSideBarTop.visible ? mapSideBarTop.height : 0)
    readonly property Item topBar: mapExtTopBar
    readonly property Item filterBar: mapFilterBar
    property alias ribbonBarShowExpanded: mapExtRibbonBar.showRibbonExpanded

    signal settingsToggleRequested()
    signal backstageRequested()
    signal helpRequested()
    // The top bar's view style changed; the task area returns to its top.
    signal mapStyleChanged()

    ContainerShared { id: shared }

    function trace(text) { shared.trace(text) }
    function isTouchPlatform() { return shared.isTouchPlatform() }

    function searchDisabledFor(style, projectUID) {
        trace("UPDATE searchDisabledBasedOnCurrentViewStyle for mapExtTopBar.currentMapStyle " + style)
        return style !== 2 || projectUID === "INTERNAL PROJECT DASHBOARD"
    }

    function makeFilterBarCalendar() { mapExtButtonFilterBar.makeCalendar() }

    function wallpaperTop() { return wallpaper ? wallpaper.anchors.topMargin : 0 }
    function wallpaperHeight() { return wallpaper ? wallpaper.height : 0 }

    // The height of the bars above the task area that the glass lies
    // under; on macOS the wallpaper begins below the ribbon.
    function barStackHeight() {
        return (kdPlatformOS !== "osx" && mapExtRibbonBar.visible ? mapExtRibbonBar.height : 0)
                + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                + (mapSideBarTop.visible ? mapSideBarTop.height : 0)
                + (mapFilterBar.visible && showFilterBarPosition_ === 0 ? mapFilterBar.height : 0)
    }

    // Off macOS the desktop ribbon is opaque and the glass starts under
    // it: the part of the glass it covers is neither captured nor blurred.
    // A band of the blur's reach is kept under it, so that the glass below
    // the ribbon is blurred from the same neighbours as before.
    function coveredGlassHeight() {
        if (kdPlatformOS === "osx" || isTouchPlatform() || !mapExtRibbonBar.visible)
            return 0
        return Math.max(0, mapExtRibbonBar.height - frozenGlassEffectRadius_)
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

    // The menu of the list shown, always for the top bar's uid.
    function showRibbonOptionsMenu() {
        var type = mapExtTopBar.__projectActionAvailable ? "P"
                 : mapExtTopBar.__contextActionAvailable ? "C"
                 : mapExtTopBar.__dashboardActionAvailable ? "D"
                 : mapExtRibbonBar.titleOptionsMenuEnabled ? "P" : ""
        if (type !== "")
            menus.showActionBarPickerForUID(type, mapExtTopBar.projectUID, true)
    }

    // Points the picker at the middle of a ribbon button, hanging from the
    // ribbon's lower edge as it is now.
    // The authorise panel below the ribbon's Authorize button, wherever it
    // is asked for.
    function showAuthorizePicker() {
        hangBelowRibbon(panels.madeAuthorizePanel(), mapExtRibbonBar.ribbonAuthorizeInset,
                        mapExtRibbonBar.ribbonAuthorizeWidth)
        panels.showAuthorizePicker()
    }

    function hangBelowRibbon(picker, buttonInset, buttonWidth) {
        picker.pointToX = slideInAdjustX + buttonInset + buttonWidth / 2
        picker.pointToY = mapExtRibbonBar.y + mapExtRibbonBar.height
        picker.direction = 0
        picker.y = mapExtRibbonBar.y + mapExtRibbonBar.height
    }

    // Frozen glass: hidden live captures of what lies under the bars,
    // each drawn blurred in place. Only the regions under the bars
    // are captured, and a capture whose blur is hidden stops following
    // its source until the blur shows again.
    ShaderEffectSource {
        id: mapExtRibbonBarBackgroundEffectSource_
        objectName: "mapExtRibbonBarBackgroundEffectSource_"
        property int leftInset: dockOffset
        property int topInset: coveredGlassHeight()
        anchors.top: parent.top
        anchors.topMargin: wallpaperTop() + topInset
        anchors.left: parent.left
        anchors.leftMargin: leftInset
        anchors.right: parent.right
        height: barStackHeight() - topInset
        visible: false
        live: ribbonBarFrozenGlasEffectEnabled
        sourceItem: wallpaper && wallpaper.visible ? wallpaper : wallpaperColour
        sourceRect: Qt.rect(leftInset, topInset, width, height)
    }
    FrozenGlassBlur {
        objectName: "mapExtRibbonBarBackgroundBlur_"
        anchors.fill: mapExtRibbonBarBackgroundEffectSource_
        source: mapExtRibbonBarBackgroundEffectSource_
        radius: frozenGlassEffectRadius_
        heldBack: frozenGlassHeldBack
        visible: !frozenGlassHeldBack && ribbonBarFrozenGlasEffectEnabled
        opacity: 1
    }

    ShaderEffectSource {
        id: mapLibraryEffectSource_
        objectName: "mapLibraryEffectSource_"
        property int topInset: wallpaperHeight() - height
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: dockWidth
        height: dockHeight
        visible: false
        live: dockShown && libraryFrozenGlasEffectEnabled
        sourceItem: wallpaper
        sourceRect: Qt.rect(0, topInset, width, height)
    }
    FrozenGlassBlur {
        objectName: "mapLibraryBlur_"
        anchors.fill: mapLibraryEffectSource_
        source: mapLibraryEffectSource_
        radius: frozenGlassEffectRadius_
        heldBack: frozenGlassHeldBack
        visible: !frozenGlassHeldBack && dockShown && libraryFrozenGlasEffectEnabled
        opacity: 1
    }

    ShaderEffectSource {
        id: mapFilterBarEffectSource_
        objectName: "mapFilterBarEffectSource_"
        property int leftInset: dockOffset
        property int topInset: wallpaperHeight() - height
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: leftInset
        width: mapFilterBar.width
        height: mapFilterBar.height
        visible: false
        live: mapFilterBar.visible && showFilterBarPosition_ !== 0 && leftSideBarFrozenGlasEffectEnabled
        sourceItem: wallpaper
        sourceRect: Qt.rect(leftInset, topInset, width, height)
    }
    FrozenGlassBlur {
        objectName: "mapFilterBarBlur_"
        anchors.fill: mapFilterBarEffectSource_
        source: mapFilterBarEffectSource_
        radius: frozenGlassEffectRadius_
        heldBack: frozenGlassHeldBack
        visible: !frozenGlassHeldBack && mapFilterBar.visible && showFilterBarPosition_ !== 0
                 && leftSideBarFrozenGlasEffectEnabled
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
                            + barStack.deviceMarginLeftInset
        anchors.right: mapExtScopeBarFrame_.right
        anchors.rightMargin: barStack.deviceMarginRightInset
        height: mapExtRibbonBarBackgroundEffectSource_.height
        visible: false
        // Above the first task there is nothing to follow; the band is
        // taken once more as it empties.
        live: ribbonBarFrozenGlasEffectEnabled && shared.rectMeetsTasks(taskView, taskFlickable, sourceRect)
        sourceItem: taskView
        sourceRect: Qt.rect(0, topInset, width, height)
        onLiveChanged: if (!live) scheduleUpdate()
    }
    FrozenGlassBlur {
        objectName: "mapExtRibbonBarTasksBlur_"
        anchors.top: parent.top
        anchors.topMargin: wallpaperTop() + mapExtRibbonBarBackgroundEffectSource_.topInset
        anchors.left: mapExtRibbonBarTasksEffectSource_.left
        anchors.right: mapExtRibbonBarTasksEffectSource_.right
        height: mapExtRibbonBarTasksEffectSource_.height
        source: mapExtRibbonBarTasksEffectSource_
        radius: frozenGlassEffectRadius_
        heldBack: frozenGlassHeldBack
        visible: !frozenGlassHeldBack && ribbonBarFrozenGlasEffectEnabled
        opacity: frozenGlassEffectTaskOpacity_
    }

    RibbonBar {
        id: mapExtRibbonBar
        objectName: "mapExtRibbonBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: slideInWidth
        anchors.right: parent.right
        anchors.rightMargin: -slideInShift
        // A hidden ribbon keeps its height for what hangs from its
        // lower edge.
        height: implicitHeight
        visible: ribbonBarVisible
        pixelScaleFactor: barStack.pixelScaleFactor
        _statusBarTopInset: barStack.statusBarTopInset
        _deviceMarginLeftInset: barStack.deviceMarginLeftInset
        _deviceMarginRightInset: barStack.deviceMarginRightInset
        optimizeForTouch: barStack.optimizeForTouch
        uiStyle: barStack.uiStyle
        searchFieldTemporaryDisabled: searchDisabledBasedOnCurrentViewStyle
        ribbonBackgroundColor: barStack.ribbonBackgroundFor(uiStyle)
        markerIsWhite: isTouchPlatform() ? !mapExtTopBar.darkColorMode : uiStyle === 1
        projectTitle: mapExtTopBar.projectTitle
        // The scope bar's own search field is on screen otherwise.
        enableSearchButton: !mapExtScopeBarFrame_.showPermanently || mapExtScopeBarFrame_.showTemporary

        onToggleSearch: toggleTemporaryScopeBar()
        onToggleInspector: barStack.settingsToggleRequested()
        onShowOptionsMenu: showRibbonOptionsMenu()
        onShowBackstage: {
            trace("MapExtContainer onShowBackstage")
            barStack.backstageRequested()
        }
        onShowLibrary: QtHandler.toggleProjectDockVisible()
        onShowZoomScalePicker: menus.showTopBarZoomScalePicker(pointToInset)
        onShowHelp: barStack.helpRequested()
        onShowFullMenuPicker: menus.showFullMenuPicker(selectedTab)
        onShowTaskStylePicker: menus.showTaskStylePicker(pointToInset)
        onShowSortPicker: menus.showSortPicker()
        onShowTaskFilterPicker: menus.showTaskFilterPicker()
        onShowAutomatePicker: menus.showAutomatePicker()
        onShowImportPicker: menus.showImportPicker()
        onShowAuthorizePicker: barStack.showAuthorizePicker()
        onShowManageCloudPicker: {
            var menu = menus.madeManageCloudMenu()
            hangBelowRibbon(menu, ribbonManageCloudInset, ribbonManageCloudWidth)
            menu.visible = true
        }
    }

    Item {
        id: mapExtScopeBarFrame_
        objectName: "mapExtScopeBarFrame_"
        // Tall windows keep the scope bar; the ribbon's search
        // button and the controller's deactivateSearch() switch
        // the temporary one.
        property bool showPermanently: isTouchPlatform() ? false : barStack.height > compactStyleThreshold
        property bool showTemporary: false
        anchors.top: parent.top
        anchors.topMargin: ribbonBarVisible ? mapExtRibbonBar.height : 0
        anchors.left: parent.left
        anchors.leftMargin: dockOffset
        anchors.right: parent.right
        anchors.rightMargin: -slideInShift
        height: (optimizeForTouch ? 38 : desktopStyle ? 24 : 34) * pixelScaleFactor
        visible: showPermanently || showTemporary

        MapExtScopeBar {
            id: mapExtScopeBar
            objectName: "mapExtScopeBar"
            anchors.fill: parent
            pixelScaleFactor: barStack.pixelScaleFactor
            desktopStyle: barStack.desktopStyle
            optimizeForTouch: barStack.optimizeForTouch
            uiStyle: barStack.uiStyle
            markerIsWhite: topBarDarkUIStyle
            enableLibrarySidebarToggle: false
            enableCalendarSidebarToggle: false
            searchFieldTemporaryDisabled: searchDisabledBasedOnCurrentViewStyle
            backgroundColor: isTouchPlatform() ? mapExtRibbonBar.ribbonBackgroundColor
                                               : topBarExpandedBackgroundColor
            onShowScopePicker: menus.showScopePicker()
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
            pixelScaleFactor: barStack.pixelScaleFactor
            optimizeForTouch: barStack.optimizeForTouch
            _deviceMarginLeftInset: barStack.deviceMarginLeftInset
            _deviceMarginRightInset: barStack.deviceMarginRightInset
            uiStyle: barStack.uiStyle
            backgroundColor: topBarExpandedBackgroundColor
            darkColorMode: !topBarDarkUIStyle
            // A docked inspector and the kanban board keep the top
            // bar whole while the task area scrolls.
            autoCollapseEnabled: !(taskDetailsInspectorIsDocked || currentMapStyle === 4)
            projectActionDisplayed: projectSettingsShown
            contextActionDisplayed: contextSettingsShown
            dashboardActionDisplayed: dashboardSettingsShown

            onCurrentMapStyleChanged: {
                trace("mapExtTopBar onCurrentMapStyleChanged")
                collapsibleAreaAdjust = 0
                barStack.mapStyleChanged()
            }
            onProjectSettingsClicked: menus.showActionBarPickerForUID("P", projectUID, false)
            onContextSettingsClicked: menus.showActionBarPickerForUID("C", projectUID, false)
            onDashboardSettingsClicked: menus.showActionBarPickerForUID("D", projectUID, false)
            onOptionsMenuClicked: menus.showActionBarPickerForUID("P", projectUID, false)
            onViewFilterSelectionRequested: menus.showActionBarViewFilterPicker()
            onViewStyleSelectionRequested: menus.showActionBarViewStylePicker()
            onGroupStyleSelectionRequested: menus.showActionBarGroupStylePicker()
            onColumnStyleSelectionRequested: menus.showActionBarColumnStylePicker()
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
        anchors.leftMargin: dockOffset
        anchors.right: showFilterBarPosition_ === 0 ? parent.right : undefined
        anchors.rightMargin: showFilterBarPosition_ === 0 ? taskViewRightMargin : 0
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
                sideBarPosition: barStack.showFilterBarPosition_
                _deviceMarginLeftInset: barStack.deviceMarginLeftInset
                _deviceMarginRightInset: barStack.deviceMarginRightInset
                sideBarCollapsedSize: barStack.filterBarCollapsedSize
                sideBarExpandedSize: barStack.filterBarExpandedSize
                isExpandable: sideBarButtonType === 0
                pixelScaleFactor: barStack.pixelScaleFactor
                navigationOverlayColor: "transparent"
                color: filterBarExpandedBackgroundColor
                _globalFontRenderType: barStack.fontRenderType
            }
        }
    }
}
