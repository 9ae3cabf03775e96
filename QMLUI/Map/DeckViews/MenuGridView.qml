import QtQuick 2.10
import QtQml.Models 2.2
import com.kandrovell.KDTheme 1.0
import ".."
import "../Container"

// The library deck beside the task area: a vertical tab bar choosing the
// Focus, Projects or Contexts tree, and the chosen tree as a list under a
// search header that collapses while the list scrolls. Every size, colour
// and font is derived on the root from a few inputs (scale, desktop flag,
// dark style, tab and font size), so the whole deck follows a change of
// any of them. The deck holds no data: the scene controller writes its
// inputs by the object name "menu_content_" and calls its functions.
//
// Not built yet: the swipe-to-close area, the rows' press, drag, swipe and
// drop handling, the scroll bar, the rating panel, the side buttons, the
// bottom bar's buttons, the picker overlay and the header action picker;
// they stand as empty items in their places, so the list and the geometry
// the container reads are already right.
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

    // Accepts a running rename of the current row.
    function endEdit() {
        shared.trace("MenuGridView endEdit()")
        shared.trace("root.currentIndex = " + root.currentIndex)
        var view = currentRowView()
        if (view && view.isEditing)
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

    // A project or context row dropped where no row lies becomes top level.
    function dropOnFreeSpace(drop) {
        var source = drop.source
        if (!source)
            return
        var isTask = drop.keys.indexOf("vantorelle/aiitems_id") > -1
        var isProject = drop.keys.indexOf("aiprojects_uid") > -1
        var isContext = drop.keys.indexOf("aicontexts_uid") > -1
        shared.trace("isTask " + isTask + " isProject " + isProject + " isContext " + isContext)
        if (isTask)
            return
        shared.trace("MOVE TO TOP LEVEL: " + source.myName + "(" + source.myUID + ")")
        if (isProject)
            root.model.moveAIProjectUIDToAIProjectUID("", source.myUID)
        if (isContext)
            root.model.moveAIContextUIDToAIContextUID("", source.myUID)
        source.cell.showDropAsTopleveltaskIndicator = false
        drop.accept(true)
    }

    function isLibraryRowDrag(source) {
        return source && source.Drag.keys.indexOf("vantorelle/aiitems_id") < 0
    }

    // Not built yet: the swipe-to-close area beneath everything.
    Item {
        anchors.fill: parent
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

    Rectangle {
        id: menu_left_tabBar_
        objectName: "menu_left_tabBar_"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: tabButtonWidth + tabBarMarginLeftInset
        visible: showTabBarOnLeft
        color: tabButtonBarBackgroundColor

        // A device's left margin, in the colour of the Focus tab.
        Rectangle {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: tabBarMarginLeftInset
            color: tabColor(selectedTab === 0)
        }

        Column {
            id: tabColumn
            objectName: "menu_left_tabs_"
            anchors.top: parent.top
            anchors.topMargin: _statusBarTopInset
            anchors.right: parent.right

            Repeater {
                id: tabs
                model: [
                    { name: "menu_left_focusTab_", word: "FOCUS", title: qsTr("Focus"), icon: "isbInbox",
                      accessibleName: "SidebarMenuShowFocusAreaButton" },
                    { name: "menu_left_projectTab_", word: "PROJECT", title: qsTr("Projects"), icon: "isbProject",
                      accessibleName: "SidebarMenuShowProjectAreaButton" },
                    { name: "menu_left_contextTab_", word: "CONTEXT", title: qsTr("Contexts"),
                      icon: "isbContextDesktop", accessibleName: "SidebarMenuShowContextAreaButton" }
                ]

                Rectangle {
                    id: tab
                    objectName: modelData.name
                    property bool selected: selectedTab === index
                    property real dimming: selected ? 1 : tabBarDeselectedIconTransparency
                    width: tabButtonWidth
                    height: tabButtonHeight
                    color: tabColor(selected)
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.accessibleName
                    Accessible.onPressAction: changeTabBarSelection(modelData.word)

                    Rectangle {
                        objectName: modelData.name + "circle_"
                        anchors.centerIn: parent
                        height: parent.width - 12 * pixelScaleFactor
                        width: height
                        radius: Math.floor(width / 2)
                        color: tabCircleBackgroundSelected
                        visible: tabImageEnabled && tab.selected
                    }

                    Image {
                        objectName: modelData.name + "icon_"
                        anchors.centerIn: parent
                        width: 24 * pixelScaleFactor
                        height: width
                        smooth: true
                        source: iconPath(modelData.icon, modelData.icon + "White", markerIsWhite)
                        opacity: tab.dimming
                        visible: tabImageEnabled
                    }

                    // Reads from bottom to top.
                    Text {
                        objectName: modelData.name + "title_"
                        anchors.centerIn: parent
                        rotation: -90
                        text: modelData.title
                        textFormat: Text.PlainText
                        color: tab.selected ? fontColor : tabFontColor
                        font: tab.selected ? tabBarFontSelected : tabBarFont
                        style: fontStyle
                        styleColor: fontStyleColor
                        renderType: tabBarFontRenderType
                        opacity: tab.dimming
                        visible: !tabImageEnabled
                    }

                    MouseArea {
                        objectName: modelData.name + "ma_"
                        anchors.fill: parent
                        onClicked: changeTabBarSelection(modelData.word)
                    }

                    // The text tabs' lines; the selected one opens to the right.
                    Item {
                        anchors.fill: parent
                        visible: tabStyle === 1

                        Rectangle {
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: 1
                            color: divisionLineColor
                            visible: !tab.selected
                        }

                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 1
                            color: divisionLineColor
                        }
                    }
                }
            }
        }

        // Below the text tabs the right line runs on to the bottom.
        Rectangle {
            id: menu_left_filler_bottom_
            objectName: "menu_left_filler_bottom_"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.top: tabColumn.bottom
            visible: tabStyle === 1
            color: tabButtonBarBackgroundColor

            Rectangle {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 1
                color: divisionLineColor
            }
        }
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
                    if (isLibraryRowDrag(drag.source)) {
                        shared.trace("GOT REORDER DRAG")
                        drag.source.cell.showDropAsTopleveltaskIndicator = true
                    }
                }
                onExited: {
                    if (isLibraryRowDrag(drag.source))
                        drag.source.cell.showDropAsTopleveltaskIndicator = false
                }
                onDropped: dropOnFreeSpace(drop)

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

                // Not built yet: the Quick Access header's menu.
                function showContextMenuForHeader(item, pointToX) {
                    shared.trace("MenuGridView showContextMenuForHeader " + pointToX)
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

                onContentYChanged: followListScroll()
            }

            // Not built yet: the scroll bar itself.
            Item {
                id: flickableItemVerticalScrollbar_
                objectName: "flickableItemVerticalScrollbar_"
                property real position: 0
                anchors.top: root.top
                anchors.right: root.right
                anchors.bottom: root.bottom
            }
        }
    }

    // The list's header: the tab's title over a rounded search frame. Its
    // visible part is as tall as what is left of it inside the list, so
    // the frame shrinks away as the list scrolls up.
    Component {
        id: searchHeaderComponent

        Item {
            id: rootScrollViewDynamicHeader_
            objectName: "rootScrollViewDynamicHeader_"
            property alias text: rootScrollViewDynamicHeaderSearchField_.text
            width: root.width
            height: collapsibleAreaHeight

            function clearSearch() { rootScrollViewDynamicHeaderSearchField_.clearSearch() }
            function activateSearch() { rootScrollViewDynamicHeaderSearchField_.activateSearch() }
            function clearFocus() { rootScrollViewDynamicHeaderSearchField_.clearFocus() }

            Item {
                objectName: "rootScrollViewDynamicHeaderArea_"
                anchors.bottom: parent.bottom
                width: root.width
                height: collapsibleAreaHeight - collapsibleAreaAdjust

                Text {
                    id: rootScrollViewDynamicHeaderLabel_
                    objectName: "rootScrollViewDynamicHeaderLabel_"
                    anchors.bottom: rootScrollViewDynamicHeaderSearchFrame_.top
                    anchors.bottomMargin: _collapsibleAreaFieldLabelBottomInset
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: _collapsibleAreaFieldLRInset
                    anchors.rightMargin: _collapsibleAreaFieldLRInset
                    visible: parent.height > 10
                    text: tabTitle(selectedTab)
                    textFormat: Text.PlainText
                    font: _collapsibleAreaFieldHeaderLabelFont
                    color: tabFontColor
                    renderType: globalFontRenderType
                }

                Rectangle {
                    id: rootScrollViewDynamicHeaderSearchFrame_
                    objectName: "rootScrollViewDynamicHeaderSearchFrame_"
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: _collapsibleAreaFieldBottomInset
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: _collapsibleAreaFieldLRInset
                    anchors.rightMargin: _collapsibleAreaFieldLRInset
                    height: Math.max(0, _collapsibleAreaFieldSearchFrameHeight - collapsibleAreaAdjust)
                    radius: _collapsibleAreaFieldSearchFrameRadius
                    color: _collapsibleAreaFieldSearchFrameBackgroundColor
                    clip: true

                    // The text reaches the library only as the argument of
                    // the controller's reload.
                    MapExtSearchFieldInput {
                        id: rootScrollViewDynamicHeaderSearchField_
                        objectName: "rootScrollViewDynamicHeaderSearchField_"
                        anchors.fill: parent
                        pixelScaleFactor: menu_frame_.pixelScaleFactor
                        visible: height === _collapsibleAreaFieldSearchFrameHeight
                        markerIsWhite: false
                        titleFont: _collapsibleAreaFieldSearchFieldFont

                        onSearchUpdated: {
                            if (liveSearch)
                                QtHandler.reloadLibrarySectionForSearch(text)
                        }
                        onStartSearch: {
                            if (!liveSearch)
                                QtHandler.reloadLibrarySectionForSearch(text)
                        }
                        onResetSearch: QtHandler.reloadLibrarySectionForSearch("")
                    }
                }
            }
        }
    }

    // One row: the part that moves in a drag (icon) holds the loader of
    // the row or section header view. The loader is the view's context
    // object, so its properties are what the views read by name.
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
            width: root.cellWidth
            height: model.level === -2 ? sectionHeaderHeight : root.cellHeight
            propagateComposedEvents: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            drag.target: isDraggableRow(myUID, modelType) ? icon : null

            // Not built yet: the row drag; a dragged row goes back in place.
            onReleased: {
                icon.x = 0
                icon.y = 0
            }

            Item {
                id: icon
                objectName: "icon"
                width: root.cellWidth
                height: model.level === -2 ? sectionHeaderHeight : root.cellHeight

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

                    // The list's current row follows the list the task area shows.
                    onCurrentSelectionUIDChanged: {
                        if (itemIsSelected)
                            root.currentIndex = index
                    }
                }
            }
        }
    }

    // Not built yet: the rating panel's title, stars and close mark.
    Rectangle {
        id: rateMePanel_
        objectName: "rateMePanel_"
        property int lineHeight: (kdPlatformOS === "android" ? 42 : 36) * pixelScaleFactor
        anchors.left: showTabBarOnLeft ? menu_left_tabBar_.right : parent.left
        anchors.right: parent.right
        anchors.bottom: menuDeckBottomBar.top
        height: lineHeight * 2
        color: contentBackgroundColor
        visible: enableRateMePanel && selectedTab === 0
    }

    // Not built yet: the dock close button's circle, arrow and click, and
    // the side buttons' icons, badges and clicks.
    Item {
        objectName: "deckCloseButton_"
        anchors.left: parent.left
        anchors.leftMargin: -width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 64 * pixelScaleFactor
        height: width
        visible: !showLimitedTabBar
    }

    Item {
        id: cloud_login_button_
        objectName: "cloud_login_button_"
        anchors.right: menuDeckBottomBar.left
        anchors.rightMargin: 8 * pixelScaleFactor
        anchors.bottom: uistyle_button_.top
        anchors.bottomMargin: 8 * pixelScaleFactor
        width: tabButtonWidth
        height: sideButtonHeight()
        visible: showTabBarOnLeft && !showLimitedTabBar
    }

    Item {
        id: uistyle_button_
        objectName: "uistyle_button_"
        anchors.right: menuDeckBottomBar.left
        anchors.rightMargin: 8 * pixelScaleFactor
        anchors.bottom: settings_button_.top
        anchors.bottomMargin: 8 * pixelScaleFactor
        width: tabButtonWidth
        height: sideButtonHeight()
        visible: showTabBarOnLeft && !showLimitedTabBar
    }

    Item {
        id: settings_button_
        objectName: "settings_button_"
        anchors.right: menuDeckBottomBar.left
        anchors.rightMargin: 8 * pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: _navigationBarBottomInset
        width: tabButtonWidth
        height: sideButtonHeight()
        visible: showTabBarOnLeft
    }

    // Not built yet: the add, sort and action buttons' pictures and clicks.
    // The action button already takes the focus from the search field.
    Rectangle {
        id: menuDeckBottomBar
        objectName: "menuDeckBottomBar"
        property int buttonHeight: byPlatform([32, 22, 28, 28, 28, 32]) * pixelScaleFactor
        anchors.left: showTabBarOnLeft ? menu_left_tabBar_.right : parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: _navigationBarBottomInset
        height: byPlatform([48, 44, 36, 36, 36, 48]) * pixelScaleFactor - 1
        opacity: 1
        color: footerBackgroundColor

        Item {
            id: add_button_
            objectName: "add_button_"
            anchors.left: parent.left
            anchors.leftMargin: 8 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: menuDeckBottomBar.buttonHeight
            width: height
            visible: selectedTab !== 0
        }

        Item {
            id: sort_button_
            objectName: "sort_button_"
            anchors.left: add_button_.right
            anchors.right: wheel_button_.left
            anchors.leftMargin: 4 * pixelScaleFactor
            anchors.rightMargin: 4 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            visible: selectedTab !== 0
        }

        Item {
            id: wheel_button_
            objectName: "wheel_button_"
            anchors.right: parent.right
            anchors.rightMargin: 8 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: imageSizeForButton
            height: menuDeckBottomBar.buttonHeight
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: _navigationBarBottomInset
        color: _navigationBarBottomInsetBackgroundColor
        visible: _navigationBarBottomInset > 0
    }

    // Not built yet: the overlay's shade and presses, and the picker of
    // the Quick Access header.
    Item {
        anchors.fill: parent
        anchors.leftMargin: -3
        anchors.rightMargin: -3
        visible: headerActionPicker.visible
    }

    Item {
        id: headerActionPicker
        width: 228 * pixelScaleFactor
        visible: false
    }

    NumberAnimation {
        id: anim
        target: root
        property: "contentY"
        duration: 300
    }
}
