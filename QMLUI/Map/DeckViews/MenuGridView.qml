import QtQuick 2.10

// The library list beside the task area.
// Not built yet: the sections, rows, search, tabs and footer; this form
// offers the members the container sets and reads, with a plain
// background.
Item {
    id: menu_frame_

    property real pixelScaleFactor: 1.0
    property int _statusBarTopInset: 0
    property int _navigationBarBottomInset: 0
    property color _navigationBarBottomInsetBackgroundColor: "transparent"
    property bool desktopStyle: true
    property bool darkUIStyle: false
    property int tabBarMarginLeftInset: 0
    property int itemInboxCount: 0
    property int footerAdjustHeightBy: 0

    property bool flicking: false
    property int uiStyle: 0
    property string selectedUID: "GLOBAL INBOX"
    property bool itemInboxPublishedByMe: false
    // 0 focus, 1 projects, 2 contexts.
    property int selectedTab: 0
    property int uiTabSize: 1
    property int uiFontSize: 1
    property bool inReorderMode: false
    property int footerInset: 0
    property int footerWidth: width
    property int footerHeight: 36 * pixelScaleFactor
    property int wheelButtonInset: 0
    property int wheelButtonWidth: 0
    property int cloudLoginButtonInsetX: 0
    property int cloudLoginButtonWidth: 0
    property int cloudLoginButtonInsetY: 0
    property int cloudLoginButtonHeight: 0
    property int uiStyleButtonInsetX: 0
    property int uiStyleButtonWidth: 0
    property int uiStyleButtonInsetY: 0
    property int uiStyleButtonHeight: 0

    signal showSortFocusPicker()
    signal showSortProjectsPicker()
    signal showSortContextsPicker()
    signal showFocusActionPicker()
    signal showProjectsActionPicker()
    signal showContextsActionPicker()
    signal showBackstage()
    signal toggleCloudLoginPicker()
    signal showCloudLoginPicker()
    signal showUIStylePicker()

    function hideAllPicker() {
        console.debug("MenuGridView hideAllPicker()")
    }

    // Not built yet: the inline edit of a row.
    function endEdit() {}
    function startEdit() {}
    function changeTabBarSelection(name) {
        selectedTab = name === "PROJECT" ? 1 : (name === "CONTEXT" ? 2 : 0)
    }
    // Not built yet: the rows, so there is nothing to scroll or refocus.
    function scrollToIndex(row) {}
    function refocusAfterSearch() {}

    function endEditMode() {
        inReorderMode = false
    }

    Rectangle {
        anchors.fill: parent
        color: menu_frame_.darkUIStyle ? "#252525" : "#f0eff5"
    }
}
