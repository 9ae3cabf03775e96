import QtQuick 2.10

// The top bar of the task area.
// Not built yet: the selectors, settings buttons and search
// options; this form offers the members the container places, reads and
// writes, with a plain background whose lower part collapses.
Item {
    id: topBar

    property int currentMapStyle: 0
    // The grouping, column and scale of the view, which the scene
    // controller writes with the view style.
    property int currentGroupingStyle: 0
    property int currentColumnStyle: 0
    property real currentScaleFactor: 1.0
    property string projectUID: ""
    property string projectTitle: ""
    property bool projectIsReadOnly: false
    property bool joinedProjectAsTeamMember: false
    // The shown list as the scene controller describes it: which selectors
    // it may use, its kind ("P", "R", "C" or empty), sharing role, totals
    // and the length of the history behind the back and forward buttons.
    property bool viewStyleSelectionEnabled: true
    property bool viewFilterSelectionEnabled: true
    property bool groupStyleSelectionEnabled: false
    property bool columnStyleSelectionEnabled: false
    property bool projectIsSharedByMe: false
    property bool joinedProjectAsManager: false
    property string projectType: ""
    property string displaySpanSubtitle: ""
    property string projectCategory: ""
    property string projectFlagged: ""
    property string projectDuration: ""
    property string projectProgress: ""
    property int projectProgressValue: 0
    property int historyCount: 0
    property int forwardHistoryCount: 0
    property int collapsibleAreaHeight: 32 * pixelScaleFactor
    property int collapsibleAreaAdjust: 0
    property bool autoCollapseEnabled: true
    implicitHeight: 40 * pixelScaleFactor + collapsibleAreaHeight

    property bool darkColorMode: true
    property color backgroundColor: "transparent"
    property bool showCompact: false
    property bool showSearchModeOptions: false
    property bool showSearchModeSaveable: false
    property bool searchUpdatesEnabled: false
    property int uiStyle: 0
    property real pixelScaleFactor: 1.0
    property bool optimizeForTouch: true
    property int _deviceMarginLeftInset: 0
    property int _deviceMarginRightInset: 0
    property bool projectActionEnabled: true
    property bool contextActionEnabled: true
    property bool dashboardActionEnabled: true
    property bool projectActionDisplayed: false
    property bool contextActionDisplayed: false
    property bool dashboardActionDisplayed: false
    property bool titleOptionsMenuEnabled: false
    property bool __projectActionAvailable: projectActionEnabled && !projectIsReadOnly && !joinedProjectAsTeamMember
    property bool __contextActionAvailable: contextActionEnabled
    property bool __dashboardActionAvailable: dashboardActionEnabled

    property int dropMenuInsetX: _deviceMarginLeftInset
    property int dropMenuInsetY: height
    property int viewStyleMenuInsetX: _deviceMarginLeftInset
    property int viewStyleMenuInsetY: height
    property int groupStyleMenuInsetX: _deviceMarginLeftInset
    property int groupStyleMenuInsetY: height
    property int columnStyleMenuInsetX: _deviceMarginLeftInset
    property int columnStyleMenuInsetY: height
    property int viewFilterMenuInsetX: _deviceMarginLeftInset
    property int viewFilterMenuInsetY: height

    // The task order shown, and the search filter switches with their
    // options that the scene controller reads for the next search.
    property int itemSortOrder: 0
    property bool filterForCompletedActive: false
    property bool filterForEisenhowerActive: false
    property bool filterForReviewDateActive: false
    property bool filterLimitActive: false
    property int filterForCompletedOption: 0
    property int filterForEisenhowerOption: 0
    property int filterForReviewDateOption: 0
    property int filterLimitRows: 0

    signal projectSettingsClicked()
    signal contextSettingsClicked()
    signal dashboardSettingsClicked()
    signal optionsMenuClicked()
    signal viewStyleSelectionRequested()
    signal groupStyleSelectionRequested()
    signal columnStyleSelectionRequested()
    signal viewFilterSelectionRequested()

    onCollapsibleAreaAdjustChanged: console.debug("mapExtTopBar onCollapsibleAreaAdjustChanged: " + collapsibleAreaAdjust)

    Rectangle {
        anchors.fill: parent
        color: topBar.backgroundColor
    }

    Text {
        objectName: "topBarTitle_"
        anchors.left: parent.left
        anchors.leftMargin: 12 * pixelScaleFactor
        anchors.top: parent.top
        height: 40 * pixelScaleFactor
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        font.pixelSize: 17 * pixelScaleFactor
        color: topBar.darkColorMode && topBar.uiStyle === 1 ? "#ffffff" : "#202020"
        text: topBar.displaySpanSubtitle === "" ? topBar.projectTitle
                                                : topBar.projectTitle + "  " + topBar.displaySpanSubtitle
    }
}
