import QtQuick 2.10
import QtQuick.Controls 2.3
import QtQml.Models 2.2
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DropFormats 1.0
import "../Container"
import "MenuGrid"

// The library deck beside the task area: a vertical tab bar choosing the
// Focus, Projects or Contexts tree, and the chosen tree as a list under a
// search header that collapses while the list scrolls. Every size, colour
// and font is derived on the root from a few inputs (scale, desktop flag,
// dark style, tab and font size), so the whole deck follows a change of
// any of them. Below the list stand the rating panel and the bottom bar,
// beside it the tab column's buttons. The deck holds no data: the scene
// controller writes its inputs by the object name "menu_content_" and
// calls its functions. The tab bar, the list's search header, the rating
// panel, the side buttons, the bottom bar and the header menu are regions
// under MenuGrid/, each given the deck, and so are the rules of the rows'
// drags and drops; the list and its rows stay here, as a row reads the
// deck by name.
Item {
    id: menu_frame_

    // --- what the container binds
    property real pixelScaleFactor: 1
    property int _statusBarTopInset: 0
    property int _navigationBarBottomInset: 0
    property color _navigationBarBottomInsetBackgroundColor: "transparent"
    property bool desktopStyle: false
    property bool darkUIStyle: false
    property int tabBarMarginLeftInset: 0
    // Bound by the container; the deck does not read these four.
    property int footerAdjustHeightBy: 300 * pixelScaleFactor
    property int itemInboxCount: 0
    property string baseEmail: ""
    property string baseToken: ""

    // --- what the scene controller writes
    // 0 text tabs, any other value image tabs.
    property int uiTabSize: 0
    // 0 small, 1 medium, 2 large rows.
    property int uiFontSize: 0
    property string selectedUID: "GLOBAL INBOX"
    property int projectSortOrder: -1
    property int contextSortOrder: -1
    property int cloudSyncPushBacklog: 0
    property int cloudSyncPullBacklog: 0
    property string itemInboxPublishedByMe: ""
    // Until the window's first frame the list makes only the rows in view.
    property bool onlyRowsInView: false

    // --- the deck's own state
    // 0 Focus, 1 Projects, 2 Contexts; only changeTabBarSelection sets it.
    property int selectedTab: 0
    property bool inReorderMode: false
    property bool inImplicitEditMode: !shared.isTouchPlatform()
    property bool swipeActionEnabled: shared.isTouchPlatform()
    property bool isInSourceDragOperation: false
    property var dragOperationSource
    // How far the list's search header has scrolled away, 0 to its height.
    property int collapsibleAreaAdjust: 0
    property bool liveSearch: kdPlatformOS !== "android"
    // reloadRating() replaces the first answer.
    property bool enableRateMePanel: QtHandler ? QtHandler.featureCheckForRateMe() : false
    property bool taskDetailsInspectorIsDocked: false
    property bool showTabBarOnLeft: true
    // The rating panel starts with four stars lit and follows no pointer
    // where the controller sends ratings to the store itself.
    property bool forkRateOnAppStore: QtHandler ? QtHandler.processRatingForkOnAppStore(4) : false

    // --- where the bottom bar and the side buttons stand, for the
    // container's pickers
    property int footerInset: menuDeckBottomBar.x
    property int footerWidth: menuDeckBottomBar.width
    property int footerHeight: menuDeckBottomBar.height
    property int wheelButtonInset: wheel_button_.x
    property int wheelButtonWidth: wheel_button_.width
    property int cloudLoginButtonInsetX: cloud_login_button_.x
    property int cloudLoginButtonWidth: cloud_login_button_.width
    property int cloudLoginButtonInsetY: cloud_login_button_.y
    property int cloudLoginButtonHeight: cloud_login_button_.height
    property int uiStyleButtonInsetX: uistyle_button_.x
    property int uiStyleButtonWidth: uistyle_button_.width
    property int uiStyleButtonInsetY: uistyle_button_.y
    property int uiStyleButtonHeight: uistyle_button_.height

    property alias flicking: root.flicking
    property alias menuGridView: root

    // The named items of the regions, as the deck's functions reach them.
    readonly property Item menu_left_filler_bottom_: menu_left_tabBar_.fillerBottom
    readonly property Item rateMePanelLine1_: rateMePanel_.titleLine
    readonly property Item rateMePanelHide_: rateMePanel_.hideButton
    readonly property Item rateMePanelLine2_: rateMePanel_.starLine
    readonly property Item rateMeStars_: rateMePanel_.stars
    readonly property Item add_button_: menuDeckBottomBar.addButton
    readonly property Item sort_button_: menuDeckBottomBar.sortButton
    readonly property Item sort_botton_label_: menuDeckBottomBar.sortLabel
    readonly property Item wheel_button_: menuDeckBottomBar.wheelButton
    readonly property Item cloud_login_button_: sideButtons.cloudLoginButton
    readonly property Item uistyle_button_: sideButtons.uiStyleButton
    readonly property Item settings_button_: sideButtons.settingsButton
    readonly property Item headerActionPicker: headerMenu.picker
    readonly property Item pickerBackgroundOverlay: headerMenu.overlay

    // --- style: switches
    // 0 light, 1 dark. The container's alias may write it; the handler
    // below keeps it following the dark flag after such a write.
    property int uiStyle: darkUIStyle ? 1 : 0
    property bool markerIsWhite: uiStyle === 1
    property int tabStyle: uiTabSize === 0 ? 1 : 2
    property bool tabImageEnabled: uiTabSize !== 0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property int tabBarFontRenderType: globalFontRenderType
    property int sectionHeaderFontRenderType: globalFontRenderType
    property int itemFontRenderType: globalFontRenderType

    // --- style: by platform (android, ios, winrt, osx, windows, other)
    property int collapsibleAreaHeight: byPlatform([121, 121, 72, 78, 74, 78]) * pixelScaleFactor
    property int _collapsibleAreaFieldLabelBottomInset: byPlatform([10, 10, 10, 8, 12, 8]) * pixelScaleFactor
    property int _collapsibleAreaFieldBottomInset: byPlatform([15, 15, 4, 8, 4, 8]) * pixelScaleFactor
    property int _collapsibleAreaFieldLRInset: _collapsibleAreaFieldBottomInset
    property int _collapsibleAreaFieldSearchFrameHeight: byPlatform([36, 36, 24, 23, 23, 23]) * pixelScaleFactor
    property int _collapsibleAreaFieldSearchFrameRadius: byPlatform([8, 8, 8, 3, 3, 3]) * pixelScaleFactor
    property int titleFontSize: byPlatform([28, 32, 18, 24, 18, 24]) * pixelScaleFactor
    // Other platforms have no size here; the theme's fonts raise it.
    property int smallHeaderFontSize: byPlatform([15, 15, 12, 11, 9, 0]) * pixelScaleFactor
    property int searchFieldFontSize: byPlatform([15, 16, 14, 13, 11, 0]) * pixelScaleFactor
    property string imageSizeTag: shared.isTouchPlatform() ? "28px" : "18px"
    property int imageSizeForButton: byPlatform([28, 22, 18, 18, 18, 18]) * pixelScaleFactor
    property color tabCircleBackgroundSelected: shared.isTouchPlatform() ? (markerIsWhite ? "#42444444" : "#42bbbbbb")
                                                                         : (markerIsWhite ? "#393a39" : "#e2e1e6")

    // --- style: by light or dark style
    property color fontColor: uiStyle === 1 ? "white" : "#424242"
    property int fontStyle: Text.Normal
    property color fontStyleColor: uiStyle === 1 ? "white" : "#60dbdbdb"
    property color tabFontColor: uiStyle === 1 ? fontColor : "black"
    property color divisionLineColor: uiStyle === 1 ? KDTheme.uiDarkTableHeaderBackgroundColor()
                                                    : tabButtonBarBackgroundColor
    property color starColor: uiStyle === 1 ? "#9e9f9e" : "#c3c3c7"
    property color sectionHeaderBackgroundColor: "transparent"
    property real tabBarDeselectedIconTransparency: tabStyle === 2 ? (uiStyle === 0 ? 0.48 : 0.38) : 1.0

    // --- style: fixed colours
    property color selectionBackgroundColor: "#f00068d8"
    property color tabSelectedBackgroundColor: "#d1e4f7"
    property color tabButtonBarBackgroundColor: "transparent"
    property color contentBackgroundColor: "transparent"
    property color footerBackgroundColor: contentBackgroundColor
    property color starActiveColor: "#4d9adf"
    property color _collapsibleAreaFieldSearchFrameBackgroundColor: "#dedee1"
    property color popoverShadeOverlayColor: KDTheme.uiShadeBackgroundForInspectorOverlayColor()

    // --- style: tabs
    property int tabButtonWidth: (tabImageEnabled ? 64 : 32) * pixelScaleFactor
    property int tabButtonHeight: (tabImageEnabled ? 64 : 84) * pixelScaleFactor
    property int tabBarFontSize: (desktopStyle && shared.isDesktopPlatform() ? 11 : 13) * pixelScaleFactor
    // Too short for the side buttons of the tab column.
    property bool showLimitedTabBar: height < ((desktopStyle ? 36 : 48) * pixelScaleFactor - 1) * 6
                                             + 64 * pixelScaleFactor + 48 * pixelScaleFactor

    // --- style: fonts
    property font cloudSyncStatusFont: KDTheme.lightFont(7 * pixelScaleFactor)
    property font _collapsibleAreaFieldHeaderLabelFont: shared.isTouchPlatform() ? KDTheme.boldFont(titleFontSize)
                                                                                 : KDTheme.semiBoldFont(titleFontSize)
    property font _collapsibleAreaFieldSearchFieldFont: KDTheme.lightFont(searchFieldFontSize)
    property font _collapsibleAreaSmallHeaderFont: KDTheme.lightFont(smallHeaderFontSize)
    property font tabBarFont: KDTheme.lightFont(tabBarFontSize)
    property font tabBarFontSelected: tabStyle === 2 && uiStyle === 0 ? KDTheme.regularFont(tabBarFontSize) : tabBarFont
    property font sectionHeaderFont: KDTheme.compactSectionHeaderFontForList(uiFontSize - 1)
    property font itemFont: KDTheme.lightFont(itemFontSize)
    property font itemSubtitleFont: KDTheme.lightFont(itemSubtitleFontSize)
    property font itemCounterFont: KDTheme.lightFont((kdPlatformOS === "winrt" ? 10 : 9) * pixelScaleFactor)
    property font itemBadgeFont: KDTheme.regularFont(6 * pixelScaleFactor)
    property font footerFont: KDTheme.lightFont(13 * pixelScaleFactor)

    // --- style: rows and section headers, by uiFontSize 0, 1, 2 and any
    // other value
    readonly property int _fontSizeRow: uiFontSize >= 0 && uiFontSize <= 2 ? uiFontSize : 3
    property int itemFontSize: (desktopStyle ? [12, 14, 17, 15] : [15, 17, 19, 17])[_fontSizeRow] * pixelScaleFactor
    property int itemHeight: (desktopStyle ? [28, 38, 44, 38] : [38, 48, 58, 48])[_fontSizeRow] * pixelScaleFactor
    property int itemSubtitleFontSize: itemFontSize - 4 * pixelScaleFactor
    property int sectionHeaderHeight: (26 + [-2, 0, 2, 0][_fontSizeRow]) * pixelScaleFactor
    property int sectionHeaderLeftInset: 8 * pixelScaleFactor
    property int sectionHeaderBottomInset: 2 * pixelScaleFactor

    signal showSortFocusPicker()
    signal showSortProjectsPicker()
    signal showSortContextsPicker()
    signal showFocusActionPicker()
    signal showProjectsActionPicker()
    signal showContextsActionPicker()
    signal showBackstage()
    signal toggleCloudLoginPicker()
    // The cloud controller's older request; nothing here emits it.
    signal showCloudLoginPicker()
    signal showUIStylePicker()

    onDarkUIStyleChanged: uiStyle = darkUIStyle ? 1 : 0

    ContainerShared { id: shared }

    // The value of the platform's column: android, ios, winrt, osx,
    // windows, then that of any other name.
    function byPlatform(values) {
        var column = ["android", "ios", "winrt", "osx", "windows"].indexOf(kdPlatformOS)
        return values[column < 0 ? 5 : column]
    }

    function tabTitle(tab) {
        return tab === 1 ? qsTr("Projects") : tab === 2 ? qsTr("Contexts") : qsTr("Focus")
    }

    // Only the text tabs fill the selected one.
    function tabColor(selected) {
        return tabStyle === 1 && selected ? tabSelectedBackgroundColor : tabButtonBarBackgroundColor
    }

    function sideButtonHeight() {
        return (desktopStyle ? 36 : 48) * pixelScaleFactor - 1
    }

    // The pictures of the side buttons have one name in both sets.
    function sideButtonIcon(name) {
        return iconPath(name + imageSizeTag, name + imageSizeTag, markerIsWhite)
    }

    function iconPath(darkName, lightName, white) {
        return (white ? "qrc:/IconSetScreenLight/Regular/png/" + lightName
                      : "qrc:/IconSetScreenDark/Regular/png/" + darkName) + hidpi + ".png"
    }

    // The built-in lists draw icons of the deck's own sets, dark and light;
    // every other row takes the complete address its model gives.
    readonly property var _builtInRowIcons: ({
        "INTERNAL REVIEW EVERYTHING": ["isbReviewEverything", "isbReviewEverythingWhite"],
        "INTERNAL REVIEW FLAGGED": ["isbReviewFlagged", "isbReviewFlaggedWhite"],
        "INTERNAL REVIEW IMPORTANT": ["isbReviewImportant", "isbReviewImportantWhite"],
        "INTERNAL REVIEW URGENT": ["isbReviewUrgent", "isbReviewUrgentWhite"],
        "INTERNAL REVIEW URGENT AND IMPORTANT": ["isbReviewUrgentAndImportant", "isbReviewUrgentAndImportantWhite"],
        "INTERNAL REVIEW DURATION": ["isbReviewDuration", "isbReviewDurationWhite"],
        "INTERNAL PROJECT DASHBOARD": ["isbDashboard", "isbDashboardWhite"],
        "INTERNAL REVIEW NEXT STEPS": ["isbReviewNextSteps", "isbReviewNextStepsWhite"],
        "GLOBAL INBOX": ["isbInbox", "isbInboxWhite"],
        "INTERNAL REVIEW PRIORITY": ["isbReviewPrioritized", "isbReviewPrioritizedWhite"],
        "INTERNAL REVIEW REPEATING": ["isbReviewRepeating", "isbReviewRepeatingWhite"],
        "GLOBAL COMPLETED": ["ActionCheckboxTaskOn24", "ActionCheckboxTaskOnWhite24"]
    })

    function rowIconPath(uid, white, modelPath) {
        var names = _builtInRowIcons[uid]
        return names ? iconPath(names[0], names[1], white) : modelPath
    }

    function isSpecialUID(uid) {
        return uid.substring(0, 6) === "GLOBAL" || uid.substring(0, 8) === "INTERNAL"
    }

    // Only user projects and contexts move, and only in an edit mode.
    function isDraggableRow(uid, kind) {
        shared.trace("MenuGridView drag target for " + uid)
        return (inImplicitEditMode || inReorderMode) && uid !== undefined && !isSpecialUID(uid)
                && (kind === "P" || kind === "C")
    }

    // The model goes in before selectedTab changes, so whatever follows the
    // tab finds the new rows already there.
    function changeTabBarSelection(targetTab) {
        shared.trace("changeTabBarSelection " + targetTab)
        inReorderMode = false
        QtHandler.closeAllPickers(null, true)
        if (root.headerItem)
            root.headerItem.clearSearch()
        if (targetTab === "PROJECT") {
            root.model = projectSelectionModel
            selectedTab = 1
        } else if (targetTab === "CONTEXT") {
            root.model = contextSelectionModel
            selectedTab = 2
        } else {
            root.model = focusSelectionModel
            selectedTab = 0
        }
    }

    function currentRowView() {
        var row = root.currentItem
        return row && row.cell.level >= 0 ? row.cell.item : null
    }

    function startEdit() {
        shared.trace("MenuGridView startEdit()")
        shared.trace("root.currentIndex = " + root.currentIndex)
        var view = currentRowView()
        if (view)
            view.startEdit()
    }

    // The view of the first made row that passes the test; a section
    // header has none.
    function madeRowView(test) {
        var rows = root.contentItem.children
        for (var i = 0; i < rows.length; ++i) {
            var row = rows[i]
            if (row.cell && row.cell.level >= 0 && row.cell.item && test(row))
                return row.cell.item
        }
        return null
    }

    // A right-clicked row is renamed without becoming the current one.
    function startEditFor(uid) {
        shared.trace("MenuGridView startEditFor() " + uid)
        var view = madeRowView(function(row) { return row.myUID === uid })
        if (view)
            view.startEdit()
    }

    // Accepts a running rename, of the current row or of another.
    function endEdit() {
        shared.trace("MenuGridView endEdit()")
        shared.trace("root.currentIndex = " + root.currentIndex)
        var view = madeRowView(function(row) { return row.cell.item.isEditing === true })
        if (view)
            view.acceptAndCloseEdit()
    }

    function startEditMode() { inReorderMode = true }
    function endEditMode() { inReorderMode = false }
    function toggleEditMode() { inReorderMode = !inReorderMode }

    // The row's own end of the drag clears the flag.
    function cancelSourceDrag() {
        shared.trace("MenuGridView cancelSourceDrag")
        if (!isInSourceDragOperation)
            return
        shared.trace("CANCEL DRAG")
        dragOperationSource.cancelDrag()
    }

    function reloadRating() {
        shared.trace("MenuGridView reloadRating()")
        enableRateMePanel = QtHandler.featureCheckForRateMe()
    }

    function hideAllPicker() {
        shared.trace("MenuGridView hideAllPicker()")
        headerActionPicker.visible = false
    }

    // --- the bottom bar's clicks

    // The signal named for the shown tab; another tab number emits nothing.
    function emitForTab(names) {
        if (selectedTab >= 0 && selectedTab < names.length)
            menu_frame_[names[selectedTab]]()
    }

    function addClicked() {
        shared.trace("MenuGridView add_ma_ onClicked")
        endEdit()
        if (selectedTab === 0)
            QtHandler.addFocus()
        else if (selectedTab === 1)
            QtHandler.addProject()
        else
            QtHandler.addContext()
    }

    function sortClicked() {
        shared.trace("MenuGridView sort_ma_ onClicked")
        endEdit()
        emitForTab(["showSortFocusPicker", "showSortProjectsPicker", "showSortContextsPicker"])
    }

    // Ends every edit of the window, the current row's rename among them.
    function wheelClicked() {
        shared.trace("MenuGridView wheel_ma_ onClicked")
        QtHandler.endEdit(true)
        emitForTab(["showFocusActionPicker", "showProjectsActionPicker", "showContextsActionPicker"])
    }

    // The contexts' orders are numbered 0, 6, 7 and 8.
    function sortOrderLabel() {
        var labels = selectedTab === 1 ? [qsTr("Manual"), qsTr("Name"), qsTr("Status"), qsTr("Start Date"),
                                          qsTr("Due Date"), qsTr("Priority")]
                   : selectedTab === 2 ? [qsTr("Manual"), "", "", "", "", "", qsTr("Name"), qsTr("Contact"),
                                          qsTr("Location")]
                   : []
        var label = labels[selectedTab === 1 ? projectSortOrder : contextSortOrder]
        return label === undefined ? "" : label
    }

    // Glides from where the list stands to where the positioning put it.
    function animateTo(position) {
        var from = root.contentY
        position()
        anim.from = from
        anim.to = root.contentY
        anim.running = true
    }

    // The row at the top of the view, as far as the list's bounds allow.
    function scrollToIndex(index) {
        animateTo(function() { root.positionViewAtIndex(index, ListView.Beginning) })
    }

    function scrollToTop() {
        animateTo(function() { root.positionViewAtBeginning() })
    }

    // Called by the controller after a search reload: typing goes on in
    // the field while the list is rebuilt under it.
    function refocusAfterSearch() {
        if (!liveSearch || !root.headerItem || root.headerItem.text === "")
            return
        shared.trace("CONTINUE SEARCH " + root.headerItem.text)
        root.headerItem.activateSearch()
    }

    // Collapses the search header as far as the list has scrolled, takes
    // the focus from a search field the user scrolls away from and keeps
    // the scroll bar in step.
    function followListScroll() {
        if (taskDetailsInspectorIsDocked) {
            collapsibleAreaAdjust = 0
        } else {
            var height = collapsibleAreaHeight
            var scrolled = root.contentY + height
            collapsibleAreaAdjust = scrolled >= height ? height : (scrolled > 0 ? scrolled : 0)
        }
        if (liveSearch && root.headerItem && root.headerItem.text !== "") {
            shared.trace("UNFOCUS SEARCH")
            wheel_button_.forceActiveFocus()
        }
        flickableItemVerticalScrollbar_.position = root.visibleArea.yPosition
    }

    // --- row drags and drops: what the rows hand over; the rules of their
    // drags and drops stand in rowDrops

    // What a drag over the row shows there, and in a manual order the move
    // of a library row passing it.
    function processDragActionAtPosition(row, drag) {
        rowDrops.processDragActionAtPosition(row, drag)
    }


    function rowDragKeys(tab) {
        return tab === 1 ? ["aiprojects_uid", "name"] : tab === 2 ? ["aicontexts_uid", "name"] : []
    }

    function rowDragData(tab, uid, name) {
        return tab === 1 ? { "aiprojects_uid": uid, "name": name }
                         : tab === 2 ? { "aicontexts_uid": uid, "name": name } : {}
    }

    function rowDragType(kind) {
        if (kind === "P" || kind === "C")
            return Drag.Internal
        shared.trace("DRAG NOT SUPPORTED FOR MODELTYPE " + kind)
        return Drag.None
    }

    DeckRowDrops {
        id: rowDrops
        deck: menu_frame_
        list: root
    }

    // Takes what nothing above it takes; a swipe to the left puts the deck
    // away.
    MenuInlineMouseArea {
        objectName: "menuInlineMouseArea_"
        anchors.fill: parent
        pixelScaleFactor: menu_frame_.pixelScaleFactor
        propagateComposedEvents: false
        preventStealing: true
        hoverEnabled: true

        onSwipedLeft: {
            shared.trace("MenuGridView MenuInlineMouseArea onSwipedLeft")
            QtHandler.setProjectDockVisible(false)
        }
    }

    // Under the image tabs the filler covers the deck and draws its right
    // edge.
    Rectangle {
        id: menu_left_filler_full_
        objectName: "menu_left_filler_full_"
        anchors.fill: parent
        visible: tabStyle === 2
        color: contentBackgroundColor

        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 1
            color: divisionLineColor
        }
    }

    DeckTabBar {
        id: menu_left_tabBar_
        objectName: "menu_left_tabBar_"
        deck: menu_frame_
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: tabButtonWidth + tabBarMarginLeftInset
        visible: showTabBarOnLeft
        color: tabButtonBarBackgroundColor
    }

    Rectangle {
        id: rootScrollViewBackground
        objectName: "rootScrollViewBackground"
        anchors.left: showTabBarOnLeft ? menu_left_tabBar_.right : parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.bottom: rateMePanel_.visible ? rateMePanel_.top : menuDeckBottomBar.top
        color: contentBackgroundColor

        // The tab's title once the search header has scrolled fully away;
        // a click anywhere on it, title or not, brings the list back up.
        Item {
            id: rootScrollViewFixedHeader_
            objectName: "rootScrollViewFixedHeader_"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: _statusBarTopInset
            height: 24 * pixelScaleFactor

            Text {
                objectName: "rootScrollViewFixedHeaderTitle_"
                anchors.centerIn: parent
                visible: collapsibleAreaAdjust === collapsibleAreaHeight
                text: tabTitle(selectedTab)
                textFormat: Text.PlainText
                color: tabFontColor
                font: _collapsibleAreaSmallHeaderFont
                renderType: globalFontRenderType
            }

            MouseArea {
                objectName: "rootScrollViewFixedHeaderArea_"
                anchors.fill: parent
                onClicked: scrollToTop()
            }
        }

        Item {
            id: rootScrollView
            objectName: "rootScrollView"
            anchors.left: parent.left
            anchors.top: rootScrollViewFixedHeader_.bottom
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            // Takes what falls beside the rows; a row's own drop area lies
            // above it.
            DropArea {
                objectName: "rootScrollViewDropArea_"
                anchors.fill: parent

                onEntered: {
                    drag.accept(true)
                    if (rowDrops.isLibraryRowDrag(drag.source)) {
                        shared.trace("GOT REORDER DRAG")
                        drag.source.cell.showDropAsTopleveltaskIndicator = true
                    }
                }
                onExited: {
                    if (rowDrops.isLibraryRowDrag(drag.source))
                        drag.source.cell.showDropAsTopleveltaskIndicator = false
                }
                onDropped: rowDrops.dropOnFreeSpace(drop)

                Rectangle {
                    anchors.fill: parent
                    color: "#400000ff"
                    visible: QtHandler ? QtHandler.featureCheckDebugMode() : false
                }
            }

            ListView {
                id: root
                property int cellWidth: width
                property int cellHeight: itemHeight
                property real pixelScaleFactor: menu_frame_.pixelScaleFactor
                property int footerAdjustHeightBy: 300 * pixelScaleFactor
                // The row whose swipe button shows, set by the rows.
                property bool accessoryButtonVisible: false
                property int accessoryButtonIndex
                // A drag changed the shown order and it is not saved yet.
                property bool unsafedReorderChanges: false

                // Rows are made while the list lays itself out, when it
                // takes no new current row: the selected one asks after.
                function followSelectedRow(index, uid) {
                    if (uid === selectedUID && currentIndex !== index)
                        currentIndex = index
                }

                // Only the Quick Access header has a menu: it opens above the
                // header's row, pointing at pointToX of the row.
                function showContextMenuForHeader(item, pointToX) {
                    shared.trace("MenuGridView showContextMenuForHeader " + pointToX)
                    var uid = item.parent.itemUID
                    var x = pointToX + (showTabBarOnLeft ? menu_left_tabBar_.width : 0)
                    var rowY = item.parent.parent.parent.y
                    if (uid !== "INTERNAL QUICK ACCESS")
                        return
                    var picker = headerActionPicker
                    picker.title = qsTr("Quick Access")
                    picker.model = QtHandler.librarySectionHeaderSelection(uid)
                    picker.resetSelection()
                    picker.pointToX = x
                    picker.pointToY = rowY - contentY + y + rootScrollViewFixedHeader_.y
                            + rootScrollViewFixedHeader_.height + rootScrollViewBackground.y
                    picker.x = x - picker.width + 32 * pixelScaleFactor
                    picker.y = picker.pointToY - picker.height
                    picker.visible = true
                }

                anchors.fill: parent
                implicitHeight: cellHeight * count
                clip: true
                focus: true
                pixelAligned: true
                flickableDirection: Flickable.VerticalFlick
                maximumFlickVelocity: 2000
                flickDeceleration: 500
                boundsBehavior: Flickable.DragAndOvershootBounds
                model: focusSelectionModel
                header: searchHeaderComponent
                delegate: rowComponent
                // 320: Qt's own buffer.
                cacheBuffer: onlyRowsInView ? 0 : 320

                onContentYChanged: followListScroll()
            }

            // Shown while pointed at, pressed or while the list moves; the
            // list follows a dragged handle only once it is released.
            ScrollBar {
                id: flickableItemVerticalScrollbar_
                // The task area's scroll bar has the plain name.
                objectName: "deckVerticalScrollbar_"
                property alias _flickableTarget: root
                anchors.top: _flickableTarget.top
                anchors.right: _flickableTarget.right
                anchors.bottom: _flickableTarget.bottom
                orientation: Qt.Vertical
                hoverEnabled: true
                active: hovered || pressed || _flickableTarget.moving
                size: _flickableTarget.visibleArea.heightRatio
                interactive: !KDTheme.uiFeatureTouchOptimized()

                function traceScroll(what) {
                    if (shared.tracing())
                        shared.trace("_flickableTarget " + what + " SCROLL TO Y "
                                     + position * _flickableTarget.contentHeight + " pressed " + pressed)
                }

                onPositionChanged: traceScroll("onPositionChanged")
                onPressedChanged: {
                    traceScroll("onPressedChanged")
                    if (!pressed)
                        _flickableTarget.contentY = shared.contentAtScrollPosition(_flickableTarget, position, true)
                }
            }
        }
    }

    // The list's header, one for the list.
    Component {
        id: searchHeaderComponent

        DeckSearchHeader {
            deck: menu_frame_
            width: root.width
        }
    }

    // One row: the part that moves in a drag or swipe (icon) holds the
    // loader of the row or section header view; the row's drop area lies
    // above them. The loader is the view's context object, so its
    // properties are what the views read by name. A drop can reload the
    // library and so take this row away while its own handler runs: what
    // may reload runs in rowDrops, on the items handed to it.
    Component {
        id: rowComponent

        MouseArea {
            id: delegateRoot
            objectName: "delegateRoot"
            property int visualIndex: DelegateModel.itemsIndex
            property string myName: model.name
            property string myUID: model.uid
            property string modelType: model.modeltype
            property alias cell: actionCell
            property int currentIndex: root.currentIndex
            property int accessoryButtonIndex: root.accessoryButtonIndex
            // The last press, in row coordinates.
            property point origin: Qt.point(0, 0)
            // Where icon stood when its drag became active.
            property point iconOrigin: Qt.point(0, 0)
            // The content is shifted left and shows the swipe button.
            property bool showRightAccessoryButton: false
            property int dragStartX: 0
            property int dragStartY: 0
            width: root.cellWidth
            height: model.level === -2 ? sectionHeaderHeight : root.cellHeight
            propagateComposedEvents: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            drag.target: isDraggableRow(myUID, modelType) ? icon : null

            onCurrentIndexChanged: hideAccessoryButton(true)
            // A row swiped or pressed elsewhere closes this one's button.
            onAccessoryButtonIndexChanged: {
                if (showRightAccessoryButton && root.accessoryButtonVisible
                        && root.accessoryButtonIndex !== visualIndex)
                    hideAccessoryButton(false)
            }

            // The list's shown order, which a drag changes without the model.
            function shownOrder() {
                return DelegateModel.model.items
            }

            function hideAccessoryButton(updateRoot) {
                if (showRightAccessoryButton) {
                    showRightAccessoryButton = false
                    icon.x = 0
                    callRowView("hideAccessoryButtons")
                }
                if (updateRoot) {
                    root.accessoryButtonVisible = false
                    root.accessoryButtonIndex = -1
                }
            }

            // The desktop platforms drag a row from anywhere on it, the
            // others from its right end only.
            function pointXInsideDragYArea(x) {
                if (shared.isDesktopPlatform())
                    return true
                var inside = x >= width - 48 * pixelScaleFactor
                shared.trace("mouse action " + (inside ? "inside" : "left of") + " drag area x: " + x
                             + " with Width " + width)
                return inside
            }

            // A section header has no swipe button.
            function callRowView(name) {
                var view = actionCell.item
                if (view && typeof view[name] === "function")
                    view[name]()
            }

            // Only project and context rows are dragged or swiped.
            function takesNoGesture() {
                if (!actionCell.item || actionCell.modelType === "P" || actionCell.modelType === "C")
                    return false
                shared.trace("DRAG NOT SUPPORTED FOR MODELTYPE " + actionCell.modelType)
                return true
            }

            function notePress(mouse) {
                origin = Qt.point(mouse.x, mouse.y)
                dragStartX = icon.x
                dragStartY = icon.y
                QtHandler.closeAllPickers(null, true)
            }

            // False when the press ends here: a press on the row whose
            // button shows only closes it.
            function pressStartsGesture() {
                if (root.accessoryButtonVisible && root.accessoryButtonIndex !== visualIndex)
                    root.accessoryButtonIndex = visualIndex
                if (showRightAccessoryButton) {
                    hideAccessoryButton(true)
                    return false
                }
                return !takesNoGesture()
            }

            onPressed: {
                shared.trace("MenuGridView onPressed (button=" + mouse.button + ")")
                notePress(mouse)
                if (mouse.button === Qt.RightButton) {
                    QtHandler.showLibraryContextMenu(origin.x, origin.y - root.contentY, root.x,
                                                     delegateRoot.y + root.y, model.uid)
                    mouse.accepted = false
                    return
                }
                if (!pressStartsGesture())
                    return
                if (!swipeActionEnabled && pointXInsideDragYArea(mouse.x))
                    drag.axis = Drag.YAxis
                else if (inImplicitEditMode || inReorderMode)
                    drag.axis = pointXInsideDragYArea(mouse.x) ? Drag.XAndYAxis : Drag.XAxis
                else
                    drag.axis = Drag.XAxis
            }

            onPressAndHold: {
                shared.trace("MenuGridView onPressAndHold (button=" + mouse.button + ")")
                notePress(mouse)
                if (!pressStartsGesture())
                    return
                if (pointXInsideDragYArea(mouse.x))
                    drag.axis = Drag.YAxis
                if (kdPlatformOS === "winrt")
                    shared.trace("Platform DND not supported on WINRT")
            }

            onPositionChanged: {
                if (mouse.button === Qt.RightButton || takesNoGesture())
                    return
                var threshold = 32 * pixelScaleFactor
                var sideways = Math.abs(mouse.x - origin.x)
                if (drag.axis === Drag.XAndYAxis) {
                    if (sideways > threshold) {
                        if (!swipeHidesDock(mouse)) {
                            icon.y = iconOrigin.y
                            drag.axis = Drag.XAxis
                            callRowView("enableRightAccessoryButton")
                        }
                    } else if (Math.abs(mouse.y - origin.y) > threshold && pointXInsideDragYArea(mouse.x)) {
                        var inList = delegateRoot.mapToItem(root, iconOrigin.x, iconOrigin.y)
                        icon.parent = root
                        icon.x = iconOrigin.x
                        icon.y = inList.y
                        drag.axis = Drag.YAxis
                    }
                } else if (drag.axis === Drag.XAxis && sideways > 100 * pixelScaleFactor) {
                    if (!swipeHidesDock(mouse))
                        callRowView("showRightAccessoryButton")
                }
            }

            // On the touch platforms a sideways swipe puts the deck away.
            function swipeHidesDock(mouse) {
                if (!shared.isTouchPlatform())
                    return false
                QtHandler.setProjectDockVisible(false)
                mouse.accepted = false
                return true
            }

            onReleased: rowDrops.releaseRow(delegateRoot, icon, mouse)

            onClicked: {
                shared.trace("MenuGridView CLICKED: " + model.name)
                if (mouse.button === Qt.RightButton)
                    return
                root.currentIndex = model.index
                if (selectedTab === 0)
                    QtHandler.focusSelectionChanged(model.uid)
                else if (selectedTab === 1)
                    QtHandler.projectSelectionChanged(model.uid)
                else if (selectedTab === 2)
                    QtHandler.contextSelectionChanged(model.uid)
                if (inReorderMode)
                    inReorderMode = false
            }

            onDoubleClicked: {
                if (mouse.button !== Qt.RightButton && actionCell.itemIsEditable)
                    callRowView("startEdit")
            }

            Item {
                id: icon
                objectName: "icon"
                property bool activeDrag: delegateRoot.drag.active
                // Its end runs when the drag of this row ends, not when the
                // row is made.
                property bool dragStarted: false
                width: root.cellWidth
                height: model.level === -2 ? sectionHeaderHeight : root.cellHeight

                // Within the window only: a drop target tells the kind by
                // the keys and reads the rest from the source.
                Drag.active: activeDrag
                Drag.source: delegateRoot
                Drag.hotSpot.x: 36
                Drag.hotSpot.y: root.cellHeight / 2
                Drag.keys: rowDragKeys(selectedTab)
                Drag.mimeData: rowDragData(selectedTab, model.uid, model.name)
                Drag.dragType: rowDragType(actionCell.modelType)

                function cancelDrag() {
                    rowDrops.cancelRowDrag(icon)
                }

                states: [
                    State {
                        when: icon.Drag.active
                        StateChangeScript {
                            name: "startSwipeOrDragScript"
                            script: rowDrops.startRowDrag(delegateRoot, icon)
                        }
                    },
                    State {
                        when: !icon.Drag.active
                        StateChangeScript {
                            name: "endSwipeOrDragScript"
                            script: rowDrops.endRowDrag(delegateRoot, icon)
                        }
                    }
                ]

                Loader {
                    id: actionCell
                    objectName: "actionCell"
                    property real pixelScaleFactor: menu_frame_.pixelScaleFactor
                    property string hidpi: menu_frame_.hidpi
                    property bool desktopStyle: menu_frame_.desktopStyle
                    property int uiStyle: menu_frame_.uiStyle
                    property bool multiLine: false
                    property bool itemIsEditable: !isSpecialUID(model.uid)
                    property bool isExpandable: true
                    property bool enableSectionMenu: model.uid === "INTERNAL QUICK ACCESS"
                    property string name: model.name
                    property string subtitle: model.subtitle
                    property int level: model.level
                    property bool hasChildren: model.hasChildren
                    property bool isOpened: model.isOpened
                    property int activeHeaderHeight: sectionHeaderHeight
                    property string itemUID: model.uid
                    property string itemLabel: model.name
                    property int itemCount: model.count
                    property string itemType: model.itemtype
                    property string modelType: model.modeltype
                    property string itemIconPath: rowIconPath(itemUID, markerIsWhite, model.iconpath)
                    property string itemIconPathSelected: rowIconPath(itemUID, true, model.iconpathSelected)
                    property int colorMarker: model.viewsettings
                    property string trafficLight: model.status
                    property string activity: model.runstatus
                    property string sharedProjectOwner: model.informonprogress
                    property string joinedProjectMemberType: model.publish_flag
                    property string sharedProjectPublishedByMe: model.i_shared_it
                    property int librarySection: selectedTab
                    property int index: model.index
                    property int currentIndex: root.currentIndex
                    property bool itemIsSelected: model.uid === selectedUID
                    property bool showDropAsSubtaskIndicator: false
                    property bool showDropAsTopleveltaskIndicator: false
                    property bool showDragOverMarker: false
                    property bool showMoveIndicator: !inImplicitEditMode && inReorderMode && itemIsEditable
                    property bool showDeleteIndicator: !inImplicitEditMode && inReorderMode && itemIsEditable
                    property bool showEditIndicator: false
                    property bool showReorderIndictaor: false
                    property bool showJumpToIndictaor: selectedTab === 0 && itemType === "P" && itemIsSelected
                    property string currentSelectionUID: selectedUID
                    property color selectionBackgroundColor: menu_frame_.selectionBackgroundColor
                    property color backgroundColor: sectionHeaderBackgroundColor
                    property color fontColor: menu_frame_.fontColor
                    property int fontStyle: menu_frame_.fontStyle
                    property color fontStyleColor: menu_frame_.fontStyleColor
                    property color selectionFontColor: "white"
                    property int fontRenderType: itemFontRenderType
                    property font itemFont: menu_frame_.itemFont
                    property font itemSubtitleFont: menu_frame_.itemSubtitleFont
                    property font itemCounterFont: menu_frame_.itemCounterFont
                    property font itemBadgeFont: menu_frame_.itemBadgeFont
                    property int fontPixelSize: itemFontSize
                    property int subtitleFontPixelSize: itemSubtitleFontSize
                    property int sectionHeaderFontRenderType: menu_frame_.sectionHeaderFontRenderType
                    property font sectionHeaderFont: menu_frame_.sectionHeaderFont
                    property string sectionHeaderLeftInset: menu_frame_.sectionHeaderLeftInset
                    property string sectionHeaderBottomInset: menu_frame_.sectionHeaderBottomInset

                    width: root.cellWidth
                    height: level === -2 ? sectionHeaderHeight : icon.height
                    y: level === -2 ? icon.height - sectionHeaderHeight : 0
                    source: level === -2 ? "MenuGridSectionHeaderView.qml" : "MenuGridItemView.qml"

                    // The list's current row follows the list the task area
                    // shows, also when a reload of the tree (a row opened or
                    // closed, a rename) makes the rows anew in other places.
                    onCurrentSelectionUIDChanged: {
                        if (itemIsSelected)
                            root.currentIndex = index
                    }
                    Component.onCompleted: {
                        if (itemIsSelected)
                            Qt.callLater(root.followSelectedRow, index, itemUID)
                    }
                }
            }

            // Above the content and the row view's own drop target: every
            // drag that reaches the row is taken here.
            DropArea {
                id: gridItemDropArea_
                objectName: "gridItemDropArea_"
                property alias currentGridItemCell_: actionCell
                anchors.fill: parent

                onEntered: {
                    if (shared.tracing())
                        shared.trace("MenuGridView gridItemDropArea_ onEntered: " + model.name + " at " + model.level
                                     + (drag.source ? " from " + drag.source.objectName : "") + " keys "
                                     + DropFormats.keys(drag))
                    processDragActionAtPosition(delegateRoot, drag)
                }
                onPositionChanged: processDragActionAtPosition(delegateRoot, drag)
                onExited: rowDrops.clearDropMarks(currentGridItemCell_)
                onDropped: rowDrops.dropOnRow(delegateRoot, drop)

                Rectangle {
                    anchors.fill: parent
                    color: "#40ff00ff"
                    visible: QtHandler ? QtHandler.featureCheckDebugMode() : false
                }
            }
        }
    }

    // Asks for a rating of the running version above the bottom bar, on the
    // Focus tab while the controller wants it.
    DeckRatingPanel {
        id: rateMePanel_
        objectName: "rateMePanel_"
        deck: menu_frame_
        anchors.left: showTabBarOnLeft ? menu_left_tabBar_.right : parent.left
        anchors.right: parent.right
        anchors.bottom: menuDeckBottomBar.top
        visible: enableRateMePanel && selectedTab === 0
    }

    // The half circle that puts the library away and the column under the
    // tabs: cloud log-in, appearance and settings.
    DeckSideButtons {
        id: sideButtons
        anchors.fill: parent
        deck: menu_frame_
    }

    // Add, the sort order of the tab and the tab's actions.
    DeckBottomBar {
        id: menuDeckBottomBar
        objectName: "menuDeckBottomBar"
        deck: menu_frame_
        anchors.left: showTabBarOnLeft ? menu_left_tabBar_.right : parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: _navigationBarBottomInset
    }

    Rectangle {
        objectName: "navigationBarBottomInsetStrip_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: _navigationBarBottomInset
        color: _navigationBarBottomInsetBackgroundColor
        visible: _navigationBarBottomInset > 0
    }

    // The Quick Access header's menu over its shade; the list places and
    // fills it.
    DeckHeaderMenu {
        id: headerMenu
        anchors.fill: parent
        deck: menu_frame_
    }

    NumberAnimation {
        id: anim
        target: root
        property: "contentY"
        duration: 300
    }
}
