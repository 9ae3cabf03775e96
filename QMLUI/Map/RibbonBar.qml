import QtQuick 2.10

// The ribbon bar above the task area.
// Not built yet: the tabs, buttons, search field and backstage entry; this
// form offers the members the container places and reads, with a plain
// background of the ribbon's height.
Item {
    id: ribbonBar

    property bool showRibbonExpanded: true
    property bool isSearching: false
    property string searchText: ""
    property int selectedTab: 1
    property bool titleOptionsMenuEnabled: true
    property bool enableSearchButton: false
    property int uiStyle: 0
    property bool optimizeForTouch: true
    property real pixelScaleFactor: 1.0
    property int _statusBarTopInset: 0
    property int _deviceMarginLeftInset: 0
    property int _deviceMarginRightInset: 0
    property bool searchFieldTemporaryDisabled: false
    property color ribbonBackgroundColor: "#f0eff5"
    property bool markerIsWhite: false
    property string projectTitle: ""
    property int currentPerspective: 0
    property int currentMapStyle: 0

    property int implicitHeightTabBar: 32 * pixelScaleFactor
    property int implicitHeightActionBar: 64 * pixelScaleFactor
    implicitHeight: _statusBarTopInset + implicitHeightTabBar + (showRibbonExpanded ? implicitHeightActionBar : 0)

    property int ribbonFullMenuInset: _deviceMarginLeftInset
    property int ribbonFullMenuWidth: 0
    property int ribbonSortInset: _deviceMarginLeftInset
    property int ribbonSortWidth: 0
    property int ribbonTaskFilterInset: _deviceMarginLeftInset
    property int ribbonTaskFilterWidth: 0
    property int ribbonAutomateInset: _deviceMarginLeftInset
    property int ribbonAutomateWidth: 0
    property int ribbonImportInset: _deviceMarginLeftInset
    property int ribbonImportWidth: 0
    property int ribbonAuthorizeInset: _deviceMarginLeftInset
    property int ribbonAuthorizeWidth: 0
    property int ribbonManageCloudInset: _deviceMarginLeftInset
    property int ribbonManageCloudWidth: 0

    signal toggleSearch()
    signal toggleInspector()
    signal showOptionsMenu()
    signal showBackstage()
    signal showLibrary()
    signal showFullMenuPicker()
    signal showTaskStylePicker(int pointToInset)
    signal showZoomScalePicker(int pointToInset)
    signal showSortPicker()
    signal showTaskFilterPicker()
    signal showAutomatePicker()
    signal showImportPicker()
    signal showAuthorizePicker()
    signal showHelp()
    signal showManageCloudPicker()

    // The search mode the scene controller switches.
    function activateSearch() { isSearching = true }
    function deactivateSearch() { isSearching = false }

    // The collapse control: the scene controller flips and stores the
    // state.
    function toggleExpanded() {
        QtHandler.closeAllPickers()
        QtHandler.setQMLRibbonUIShowExpanded(!showRibbonExpanded)
    }

    Rectangle {
        anchors.fill: parent
        color: ribbonBar.ribbonBackgroundColor
    }

    MouseArea {
        objectName: "ribbonCollapseButton_"
        anchors.right: parent.right
        anchors.rightMargin: _deviceMarginRightInset
        anchors.top: parent.top
        anchors.topMargin: _statusBarTopInset
        width: implicitHeightTabBar
        height: implicitHeightTabBar
        Accessible.name: "RibbonCollapseButton"
        Accessible.role: Accessible.Button
        Accessible.onPressAction: ribbonBar.toggleExpanded()
        onClicked: ribbonBar.toggleExpanded()

        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.pixelSize: 12 * pixelScaleFactor
            color: ribbonBar.markerIsWhite ? "white" : "#404040"
            text: ribbonBar.showRibbonExpanded ? "\u25b4" : "\u25be"
        }
    }

    // The task-type filter button and the task style button keep the icon
    // the scene controller picks.
    Item {
        objectName: "ribbonButtonAIDFilter"
        property int currentSelectionIconId: 0
    }
    Item {
        objectName: "ribbonLayoutItem"
        property int taskStyleSelectionIconId: 1
    }
}
