import QtQuick 2.10
import QtQuick.Window 2.2
import com.kandrovell.KDTheme 1.0
import "../RibbonUI"
import "Container"

// The ribbon over the task area: the tab row with the list title and the
// search field, and under it the action bar with the selected tab's panel.
// The root holds the state: what the host feeds, the colours, fonts and
// sizes the children read, where the picker buttons stand, the search
// functions and the requests to the host. The ribbon opens nothing itself:
// its buttons call the scene controller or ask the host by signal.
Item {
    id: ribbonLayoutItem
    objectName: "ribbonLayoutItem"

    // What the host feeds.
    property real pixelScaleFactor: 1
    property int _statusBarTopInset: 0
    property int _deviceMarginLeftInset: 0
    property int _deviceMarginRightInset: 0
    property int uiStyle: 0
    property bool optimizeForTouch: true
    property bool markerIsWhite: _touchPlatform ? true : _dark
    property color ribbonBackgroundColor: {
        if (_touchPlatform || _os === "osx")
            return "transparent"
        if (_dark)
            return "#252525"
        return _os === "windows" ? "white" : "#d2cfd2"
    }
    property string projectTitle: ""
    property bool titleOptionsMenuEnabled: true
    property bool showRibbonExpanded: true
    property bool enableSearchButton: false
    property bool searchFieldTemporaryDisabled: false
    property bool buildForAppStore: false

    // What the scene controller writes by name.
    property int currentMapStyle: 0
    property int currentPerspective: 0
    property int taskStyleSelectionIconId: 0
    // The task style buttons' picture: single line and compact share one.
    readonly property string _taskStyleIconBase: taskStyleSelectionIconId === 0 || taskStyleSelectionIconId === 1
                                                 ? "ToolbarListModeButton"
                                                 : taskStyleSelectionIconId === 2 ? "ToolbarPreviewModeButton" : ""

    readonly property string _os: kdPlatformOS
    readonly property bool _touchPlatform: _os === "android" || _os === "ios"
    readonly property bool _dark: uiStyle === 1
    // The library sidebar's interface style, where the host has a sidebar.
    readonly property int _libraryStyle: typeof menu_content_ !== "undefined" && menu_content_
                                         ? menu_content_.uiStyle : uiStyle

    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string iconColorTag: markerIsWhite ? "White" : "Black"
    property bool debugMode: shared.sceneController() ? shared.sceneController().featureCheckDebugMode() : false
    property int globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property bool darkBackgroundMode: _touchPlatform ? markerIsWhite : _dark
    property color ribbonLabelColor: markerIsWhite ? "white" : "black"
    property color ribbonHoverOverlayColor: markerIsWhite ? "#dd222222" : "#dddddddd"
    property color projectLabelColor: markerIsWhite ? "white" : "black"
    property color ribbonActionBackgroundColor: {
        if (_touchPlatform)
            return markerIsWhite ? "#28ffffff" : "#12000000"
        return _dark ? KDTheme.uiDarkTableHeaderBackgroundColor() : KDTheme.uiLightTableHeaderBackgroundColor()
    }
    property color outerDivisionLineColor: {
        if (_touchPlatform)
            return "#28252525"
        return _libraryStyle === 0 ? "#7f7f7f" : _libraryStyle === 1 ? "#252525" : "#909090"
    }
    property color borderColor: _touchPlatform ? "transparent" : markerIsWhite ? "#252525" : "#50909090"
    property color divisionLineColor: _touchPlatform ? "#28252525" : markerIsWhite ? "#20ffffff" : "#32909090"
    property color actionBackgroundColor: _touchPlatform ? "transparent" : "white"
    property color deactivatedTextColor: "#9a9a9a"
    property color activatedTextColor: "black"
    property color actionLabelColor: _touchPlatform ? (markerIsWhite ? "white" : "black") : activatedTextColor
    property color actionLabelDeactivatedColor: _touchPlatform ? (markerIsWhite ? "#bbbbbb" : "#444444")
                                                               : deactivatedTextColor
    property bool _strokeButtonBorderOnSelect: !_touchPlatform && _os !== "winrt"
    property font compactTitleFont: KDTheme.compactHeaderFontForView()
    property int titleFontSize: _platformValue({ windows: 9, winrt: 10, osx: 11, android: 15, ios: 15 }, 11)
                                * pixelScaleFactor
    property font titleFont: KDTheme.lightFont(titleFontSize)
    property int implicitHeightTabBar: (optimizeForTouch ? 42
                                        : _platformValue({ windows: 22, winrt: 30, osx: 22, android: 28, ios: 28 },
                                                         32)) * pixelScaleFactor
    property int implicitHeightActionBar: _platformValue({ windows: 32, winrt: 44, osx: 32, android: 48, ios: 44 },
                                                         32) * pixelScaleFactor
    property bool enableBackstageButton: false
    property bool enableShowLibraryButton: _touchPlatform
    property bool enableSettingsButton: _os === "android"
    property bool enableCollapseRibbonButton: _touchPlatform
    property bool displayBackstageAsFileButton: !_touchPlatform && _os !== "winrt"
    property bool showSearchField: !_touchPlatform && !searchFieldTemporaryDisabled
    // Text counts even while hidden; an empty field only while it has the focus.
    property bool isSearching: searchFieldInput.text.length > 0 ? true
                             : !searchFieldInput.enabled ? false : searchFieldInput.activeFocus

    // Where the picker buttons stand, in the ribbon's coordinates; 0 while
    // their panel's row is not made.
    property int ribbonSortInset: _rowButtonInset(ribbonPanelTasks, "sortButton")
    property int ribbonSortWidth: _rowButtonWidth(ribbonPanelTasks, "sortButton")
    property int ribbonTaskFilterInset: _rowButtonInset(ribbonPanelTasks, "filterButton")
    property int ribbonTaskFilterWidth: _rowButtonWidth(ribbonPanelTasks, "filterButton")
    property int ribbonAutomateInset: _rowButtonInset(ribbonPanelTasks, "automateButton")
    property int ribbonAutomateWidth: _rowButtonWidth(ribbonPanelTasks, "automateButton")
    property int ribbonImportInset: _rowButtonInset(ribbonPanelShare, "importButton")
    property int ribbonImportWidth: _rowButtonWidth(ribbonPanelShare, "importButton")
    property int ribbonAuthorizeInset: _rowButtonInset(ribbonPanelView, "authorizeButton")
    property int ribbonAuthorizeWidth: _rowButtonWidth(ribbonPanelView, "authorizeButton")
    property int ribbonManageCloudInset: _rowButtonInset(ribbonPanelHelp, "manageCloudButton")
    property int ribbonManageCloudWidth: _rowButtonWidth(ribbonPanelHelp, "manageCloudButton")
    property int ribbonFullMenuInset: _deviceMarginLeftInset + ribbonButtonRibbonMenuTab.x
    property int ribbonFullMenuWidth: ribbonButtonRibbonMenuTab.width

    // A search was started and not reset since.
    property bool _searchRunning: false

    property alias selectedTab: ribbonButtonBar.selectedButton
    property alias searchText: searchFieldInput.text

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

    implicitHeight: _statusBarTopInset + implicitHeightTabBar + (showRibbonExpanded ? implicitHeightActionBar : 0)

    onSearchTextChanged: runSearch()

    ContainerShared { id: shared }

    function _platformValue(values, other) {
        return values.hasOwnProperty(_os) ? values[_os] : other
    }

    function _onPlatform(names) {
        return names.indexOf(_os) >= 0
    }

    // The library sidebar shown on its projects (1) or contexts (2) tab,
    // the pickers closed, before a new entry is made there.
    function _showLibraryTab(tab) {
        QtHandler.closeAllPickers()
        QtHandler.setProjectDockVisible(true)
        QtHandler.selectLibraryTab(tab)
    }

    // A panel button's left edge in the ribbon.
    function _panelInset(button) {
        return _deviceMarginLeftInset + ribbonPanelPermanentItems_.width + button.x
    }

    // A button a panel's row names: its left edge in the ribbon and its
    // width, 0 while the row is not made.
    function _rowButton(panel, name) {
        return panel.row ? panel.row[name] : null
    }

    function _rowButtonInset(panel, name) {
        var button = _rowButton(panel, name)
        return button ? _panelInset(button) : 0
    }

    function _rowButtonWidth(panel, name) {
        var button = _rowButton(panel, name)
        return button ? button.width : 0
    }

    // The rows not made yet, made together.
    function makePanelRows() {
        [ribbonPanelTasks, ribbonPanelLibrary, ribbonPanelShare, ribbonPanelView, ribbonPanelHelp,
         ribbonPanelDebug].forEach(function(panel) { panel.makeRow() })
    }

    // A panel button's middle in the ribbon, as it stands at the click.
    function _pointingInset(button) {
        return ribbonPanelPermanentItems_.width + button.x + _deviceMarginLeftInset + Math.floor(button.width / 2)
    }

    // The template page on the maker's site, always over https.
    function _onlineTemplatesAddress() {
        return kdGlobalsHandler.webPageAddress("/templates.php")
    }

    // Printable ASCII and the Latin-1 letters.
    function preloadSearchGlyphs() {
        var characters = []
        for (var code = 0x21; code < 0x7f; ++code)
            characters.push(String.fromCharCode(code))
        for (code = 0xc0; code <= 0xff; ++code)
            characters.push(String.fromCharCode(code))
        searchFieldGlyphs.text = characters.join("")
    }

    function activateSearch() {
        shared.trace("RibbonBar activateSearch")
        searchFieldInput.visible = true
        searchFieldInput.enabled = true
        searchFieldInput.forceActiveFocus()
    }

    function deactivateSearch() {
        shared.trace("RibbonBar deactivateSearch")
        searchFieldInput.focus = false
        searchFieldInput.enabled = false
        searchFieldInput.visible = false
    }

    // Emptying the text runs runSearch(), which comes back here with the
    // text empty; whichever call comes first resets the controller's
    // search, once. A text emptied by hand or by the controller resets it
    // too, so the list never stays narrowed to a text no longer there.
    function clearSearch() {
        shared.trace("RibbonBar clearSearch")
        searchFieldInput.enabled = false
        searchFieldInput.visible = false
        if (searchFieldInput.text !== "")
            searchFieldInput.text = ""
        _resetRunningSearch()
    }

    function runSearch() {
        if (searchFieldInput.length === 0) {
            clearSearch()
        } else {
            _searchRunning = true
            QtHandler.startSearch()
        }
    }

    function _resetRunningSearch() {
        if (!_searchRunning)
            return
        _searchRunning = false
        QtHandler.resetSearch()
    }

    Rectangle {
        id: ribbonBackground
        objectName: "ribbonBackground"
        anchors.fill: parent
        color: ribbonBackgroundColor
    }

    Item {
        id: ribbonBarFrame_
        objectName: "ribbonBarFrame_"
        anchors.fill: parent
        anchors.topMargin: _statusBarTopInset

        // Takes the clicks no control above it takes.
        MouseArea {
            id: ribbonBackgroundMouseArea
            objectName: "ribbonBackgroundMouseArea"
            anchors.fill: parent
            onPressed: shared.trace("ribbonBackgroundMouseArea onPressed")
            onClicked: QtHandler.closeAllPickers()
        }

        Rectangle {
            id: ribbonButtonBar
            objectName: "ribbonButtonBar"
            property int selectedButton: 1

            anchors.left: parent.left
            anchors.leftMargin: _deviceMarginLeftInset
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.rightMargin: _deviceMarginRightInset
            height: implicitHeightTabBar
            color: "transparent"
            onSelectedButtonChanged: QtHandler.closeAllPickers()

            Row {
                id: ribbonButtonRow
                objectName: "ribbonButtonRow"
                // The menu tab's width is kept free whether it shows or not.
                property int ribbonEffectiveRight: ribbonLayoutItem.width - 96 * pixelScaleFactor
                                                   - ribbonButtonRibbonMenuTab.width
                property bool needsRibbonMenu: !ribbonButtonHelpTab.visible

                anchors.fill: parent
                spacing: 0

                RibbonTabInRow {
                    id: ribbonButtonShowLibraryTab
                    ribbon: ribbonLayoutItem
                    row: ribbonButtonRow
                    objectName: "ribbonButtonShowLibraryTab"
                    showLibraryButton: true
                    visible: enableShowLibraryButton
                    Accessible.role: Accessible.Button
                    Accessible.name: "RibbonBarTabButtonLibrary"
                    Accessible.onPressAction: triggered()
                    onTriggered: {
                        QtHandler.closeAllPickers()
                        ribbonLayoutItem.showLibrary()
                    }
                }

                RibbonTabInRow {
                    id: ribbonButtonToggleRibbonTab
                    ribbon: ribbonLayoutItem
                    row: ribbonButtonRow
                    objectName: "ribbonButtonToggleRibbonTab"
                    toggleRibbonButton: true
                    toggleRibbonDirectionDown: !showRibbonExpanded
                    visible: enableCollapseRibbonButton
                    Accessible.role: Accessible.Button
                    Accessible.name: "RibbonBarTabButtonUpDown"
                    Accessible.onPressAction: triggered()
                    onTriggered: {
                        QtHandler.closeAllPickers()
                        QtHandler.setQMLRibbonUIShowExpanded(!showRibbonExpanded)
                    }
                }

                RibbonTabInRow {
                    id: ribbonButtonFileTab
                    ribbon: ribbonLayoutItem
                    row: ribbonButtonRow
                    objectName: "ribbonButtonFileTab"
                    property int effectiveRight: x + width
                    text: qsTr("FILE")
                    fileButton: true
                    visible: enableBackstageButton && displayBackstageAsFileButton && showRibbonExpanded
                             && effectiveRight < ribbonButtonRow.ribbonEffectiveRight
                    Accessible.role: Accessible.Button
                    Accessible.name: "RibbonBarTabButtonFile"
                    Accessible.onPressAction: triggered()
                    onTriggered: {
                        QtHandler.closeAllPickers()
                        ribbonLayoutItem.showBackstage()
                    }
                }

                RibbonTextTab {
                    id: ribbonButtonStartTab
                    ribbon: ribbonLayoutItem
                    row: ribbonButtonRow
                    tabs: ribbonButtonBar
                    containerShared: shared
                    objectName: "ribbonButtonStartTab"
                    number: 1
                    traceName: "START"
                    text: qsTr("TASKS")
                    darkColorDeselectedMode: !markerIsWhite
                }

                RibbonTextTab {
                    id: ribbonButtonTollibarTab
                    ribbon: ribbonLayoutItem
                    row: ribbonButtonRow
                    tabs: ribbonButtonBar
                    containerShared: shared
                    objectName: "ribbonButtonTollibarTab"
                    number: 2
                    traceName: "TOLLIBAR"
                    text: qsTr("LIBRARY")
                }

                RibbonTextTab {
                    id: ribbonButtonShareTab
                    ribbon: ribbonLayoutItem
                    row: ribbonButtonRow
                    tabs: ribbonButtonBar
                    containerShared: shared
                    objectName: "ribbonButtonShareTab"
                    number: 3
                    traceName: "SHARE"
                    text: qsTr("SHARE")
                }

                RibbonTextTab {
                    id: ribbonButtonViewTab
                    ribbon: ribbonLayoutItem
                    row: ribbonButtonRow
                    tabs: ribbonButtonBar
                    containerShared: shared
                    objectName: "ribbonButtonViewTab"
                    number: 4
                    traceName: "VIEW"
                    text: qsTr("VIEW")
                }

                RibbonTextTab {
                    id: ribbonButtonHelpTab
                    ribbon: ribbonLayoutItem
                    row: ribbonButtonRow
                    tabs: ribbonButtonBar
                    containerShared: shared
                    objectName: "ribbonButtonHelpTab"
                    number: 5
                    traceName: "HELP"
                    text: qsTr("HELP")
                }

                RibbonTextTab {
                    id: ribbonButtonDebugTab
                    ribbon: ribbonLayoutItem
                    row: ribbonButtonRow
                    tabs: ribbonButtonBar
                    containerShared: shared
                    objectName: "ribbonButtonDebugTab"
                    number: 6
                    traceName: "DEBUG"
                    text: qsTr("DEBUG")
                    shownByFlags: debugMode
                }

                RibbonTabInRow {
                    id: ribbonButtonRibbonMenuTab
                    ribbon: ribbonLayoutItem
                    row: ribbonButtonRow
                    objectName: "ribbonButtonRibbonMenuTab"
                    showMenuButton: true
                    visible: showRibbonExpanded && ribbonButtonRow.needsRibbonMenu
                    onTriggered: ribbonLayoutItem.showFullMenuPicker()
                }
            }

            Item {
                id: projectTitleButton_
                objectName: "projectTitleButton_"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: {
                    var w = projectTitle_.implicitWidth
                    if (dropMenuIcon.visible)
                        w += dropMenuIcon.width + 8 * pixelScaleFactor
                    var cap = ribbonButtonBar.width - 2 * (88 * pixelScaleFactor)
                    return w > cap ? cap : w
                }
                visible: !showRibbonExpanded

                Text {
                    id: projectTitle_
                    objectName: "projectTitle_"
                    anchors.fill: parent
                    anchors.rightMargin: dropMenuIcon.visible ? dropMenuIcon.width + 8 * pixelScaleFactor : 0
                    text: projectTitle
                    // A list's name may come from anywhere: never markup.
                    textFormat: Text.PlainText
                    color: projectLabelColor
                    font: compactTitleFont
                    renderType: globalFontRenderType
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Button
                    Accessible.name: "RibbonBarToggleButtonInspector"
                    Accessible.onPressAction: ribbonLayoutItem.toggleInspector()
                }

                Item {
                    id: dropMenuIcon
                    objectName: "projectTitleDropMenuIcon"
                    property int dotSize: 4 * pixelScaleFactor
                    property int dotSpacing: 2 * pixelScaleFactor
                    property color dotColor: projectLabelColor

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 19 * pixelScaleFactor
                    height: projectTitle_.height
                    visible: titleOptionsMenuEnabled

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.left
                        spacing: dropMenuIcon.dotSpacing

                        Repeater {
                            model: 3
                            Rectangle {
                                width: dropMenuIcon.dotSize
                                height: dropMenuIcon.dotSize
                                radius: dropMenuIcon.dotSize
                                color: dropMenuIcon.dotColor
                            }
                        }
                    }
                }

                MouseArea {
                    objectName: "projectTitleButtonMouseArea"
                    anchors.fill: parent
                    onClicked: {
                        QtHandler.endEdit(true)
                        QtHandler.closeAllPickers()
                        ribbonLayoutItem.showOptionsMenu()
                    }
                }
            }

            Rectangle {
                id: searchFieldFrame
                objectName: "searchFieldFrame"
                // The input's own focus, not its active focus.
                property bool isActive: searchFieldInput.enabled && searchFieldInput.focus
                readonly property bool _mobile: _os === "ios" || _os === "android"

                anchors.right: parent.right
                anchors.rightMargin: 8 * pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                height: 19 * pixelScaleFactor
                // Narrower where the tabs reach under it, the menu tab of a
                // narrow ribbon among them: the row keeps 96 free at its
                // right, so the field stays wide enough to type in.
                width: Math.min(212 * pixelScaleFactor,
                                parent.width - anchors.rightMargin - ribbonButtonRow.implicitWidth)
                color: actionBackgroundColor
                clip: false
                border.width: 1 * pixelScaleFactor
                border.color: isActive ? "#4898e1" : divisionLineColor
                radius: _os === "ios" ? height : _os === "osx" ? 3 * pixelScaleFactor : 0
                visible: showSearchField

                // Ctrl+F of the scene controller; while this field is not
                // shown the scope bar's field of the same name is on screen.
                function activate() {
                    if (visible)
                        ribbonLayoutItem.activateSearch()
                }

                MouseArea {
                    objectName: "searchFieldFrameMouseArea"
                    anchors.fill: parent
                    onClicked: ribbonLayoutItem.activateSearch()
                }

                Image {
                    id: searchFieldTypeSelector
                    objectName: "searchFieldTypeSelector"
                    anchors.left: parent.left
                    anchors.leftMargin: (_os === "ios" ? 8 : 4) * pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    height: (searchFieldFrame._mobile ? 18 : 12) * pixelScaleFactor
                    width: height
                    source: {
                        if (!searchFieldFrame._mobile)
                            return "qrc:/IconSetScreenDark/Small/png/isbFind12px" + hidpi + ".png"
                        return (markerIsWhite ? "qrc:/IconSetScreenLight/Small/png/isbFindWhite"
                                              : "qrc:/IconSetScreenDark/Small/png/isbFind") + hidpi + ".png"
                    }
                }

                Text {
                    id: searchFieldPlaceholder
                    objectName: "searchFieldPlaceholder"
                    anchors.left: searchFieldTypeSelector.right
                    anchors.leftMargin: 4 * pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 4 * pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    clip: true
                    text: qsTr("Search")
                    font: titleFont
                    color: actionLabelDeactivatedColor
                    renderType: searchFieldInput.renderType
                    visible: !searchFieldFrame.isActive && searchFieldInput.length === 0
                }

                TextInput {
                    id: searchFieldInput
                    objectName: "searchFieldInputDesktop"
                    anchors.left: searchFieldTypeSelector.right
                    anchors.leftMargin: 4 * pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 4 * pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    clip: true
                    font: titleFont
                    color: actionLabelColor
                    cursorVisible: true
                    selectByMouse: true
                    selectionColor: "#b9d4fe"
                    renderType: typeof mapExtScopeBar !== "undefined" && mapExtScopeBar
                                ? mapExtScopeBar.fontRenderType : globalFontRenderType
                    activeFocusOnPress: true
                    enabled: false
                    // Holds until a search function sets the visibility itself.
                    visible: searchFieldFrame.isActive || length > 0
                    onVisibleChanged: shared.trace("RibbonBar searchFieldInput visible " + visible)
                    Keys.onEscapePressed: ribbonLayoutItem.clearSearch()
                }

                Image {
                    id: searchFieldResetButton
                    objectName: "searchFieldResetButton"
                    anchors.right: parent.right
                    anchors.rightMargin: (_os === "ios" ? 8 : 4) * pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 15 * pixelScaleFactor
                    height: 15 * pixelScaleFactor
                    source: "qrc:/Elements/png/SearchFieldClearButton15px" + hidpi + ".png"
                    visible: searchFieldInput.text !== ""
                }

                // Always there, also while the mark is hidden.
                MouseArea {
                    objectName: "searchFieldResetMouseArea"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 32 * pixelScaleFactor
                    onClicked: ribbonLayoutItem.clearSearch()
                }

                // Never shown: the characters a search is typed with, in the
                // input's font, so that their glyphs are made and uploaded
                // once after the first frame, not in the frames of the first
                // characters typed.
                Text {
                    id: searchFieldGlyphs
                    objectName: "searchFieldGlyphs"
                    visible: false
                    textFormat: Text.PlainText
                    font: searchFieldInput.font
                    renderType: searchFieldInput.renderType
                }
            }

            RibbonBarTabButton {
                id: ribbonButtonSearchTab
                objectName: "ribbonButtonSearchTab"
                anchors.right: ribbonButtonSettingsTab.visible ? ribbonButtonSettingsTab.left : parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                pixelScaleFactor: ribbonLayoutItem.pixelScaleFactor
                uiStyle: ribbonLayoutItem.uiStyle
                darkColorMode: !markerIsWhite
                borderColor: ribbonLayoutItem.borderColor
                searchButton: true
                text: qsTr("Search")
                visible: enableSearchButton && !searchFieldTemporaryDisabled
                onTriggered: {
                    QtHandler.closeAllPickers()
                    ribbonLayoutItem.toggleSearch()
                }
            }

            RibbonBarTabButton {
                id: ribbonButtonSettingsTab
                objectName: "ribbonButtonSettingsTab"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                pixelScaleFactor: ribbonLayoutItem.pixelScaleFactor
                uiStyle: ribbonLayoutItem.uiStyle
                darkColorMode: !markerIsWhite
                borderColor: ribbonLayoutItem.borderColor
                settingsButton: true
                text: qsTr("Settings")
                visible: enableSettingsButton
                onTriggered: {
                    QtHandler.closeAllPickers()
                    ribbonLayoutItem.showBackstage()
                }
            }

            // The tabs draw their own bottom edges; the line starts where they end.
            Rectangle {
                id: ribbonButtonBarBottomBorder
                objectName: "ribbonButtonBarBottomBorder"
                anchors.left: parent.left
                anchors.leftMargin: ribbonButtonRow.implicitWidth
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: ribbonLayoutItem.borderColor
            }
        }

        Rectangle {
            id: ribbonActionBarBackground
            objectName: "ribbonActionBarBackground"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: ribbonButtonBar.bottom
            anchors.bottom: parent.bottom
            color: ribbonActionBackgroundColor
            visible: ribbonActionBar.visible
        }

        Item {
            id: ribbonActionBar
            objectName: "ribbonActionBar"
            anchors.left: parent.left
            anchors.leftMargin: _deviceMarginLeftInset
            anchors.right: parent.right
            anchors.rightMargin: _deviceMarginRightInset
            anchors.top: ribbonButtonBar.bottom
            anchors.bottom: parent.bottom
            visible: showRibbonExpanded

            // The library toggle and its divider; the panels start after them.
            Row {
                id: ribbonPanelPermanentItems_
                objectName: "ribbonPanelPermanentItems_"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                spacing: 0

                RibbonBarSmallButton {
                    id: ribbonButtonShowLibrary_
                    objectName: "ribbonButtonShowLibrary_"
                    showLibraryButton: true
                    label: ""
                    height: parent.height
                    pixelScaleFactor: ribbonLayoutItem.pixelScaleFactor
                    darkColorMode: !darkBackgroundMode
                    overBackColor: ribbonHoverOverlayColor
                    // The controller keeps 0 while the library shows, 1 while hidden.
                    onClicked: {
                        QtHandler.closeAllPickers()
                        QtHandler.qmlPerspectiveButtonPressed(currentPerspective == 0 ? 1 : 0)
                    }
                }

                RibbonPanelDivider { ribbon: ribbonLayoutItem }
            }

            RibbonPanel {
                id: ribbonPanelTasks
                tabs: ribbonButtonBar
                permanentItems: ribbonPanelPermanentItems_
                objectName: "ribbonPanelTasks"
                number: 1
                rowComponent: RibbonPanelRow {
                    readonly property Item sortButton: ribbonButtonSortTasks
                    readonly property Item filterButton: ribbonButtonAIDFilter
                    readonly property Item automateButton: ribbonButtonAutomate

                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Add Subtask")
                        iconBase: "ToolbarAdd2Button"
                        onClicked: QtHandler.qmlAddButtonPressed()
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Quick Add")
                        iconBase: "ToolbarShowQuickAddButton"
                        visible: _onPlatform(["osx", "windows"])
                        onClicked: QtHandler.qmlQuickAddButtonPressed()
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Duplicate")
                        iconBase: "ToolbarDuplicateButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.duplicateCurrentItem()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Deselect")
                        iconBase: "ToolbarDeselectButton"
                        visible: _onPlatform(["osx", "windows", "winrt"])
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.deselectAll()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Add Attachment")
                        iconBase: "ToolbarAddAttachmentButton"
                        visible: _onPlatform(["osx", "windows", "android", "winrt"])
                        onClicked: QtHandler.addAttachmentToCurrentItem()
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Delete")
                        iconBase: "ToolbarDelete2Button"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlDeleteButtonPressed()
                        }
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                    RibbonPanelButton {
                        id: tasksTaskStyleButton
                        ribbon: ribbonLayoutItem
                        label: qsTr("Task Style")
                        iconBase: _taskStyleIconBase
                        showDropMenuButton: true
                        onClicked: ribbonLayoutItem.showTaskStylePicker(_pointingInset(tasksTaskStyleButton))
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                    RibbonPanelButton {
                        id: ribbonButtonSortTasks
                        ribbon: ribbonLayoutItem
                        objectName: "ribbonButtonSortTasks"
                        label: qsTr("Auto Sort")
                        iconBase: "ToolbarArrangeButton"
                        showDropMenuButton: true
                        onClicked: ribbonLayoutItem.showSortPicker()
                    }
                    RibbonPanelButton {
                        id: ribbonButtonAIDFilter
                        ribbon: ribbonLayoutItem
                        objectName: "ribbonButtonAIDFilter"
                        // Written by the scene controller from the task-type filter.
                        property int currentSelectionIconId: 0
                        label: qsTr("Filter")
                        iconBase: ["ToolbarAIDFilterOff", "ToolbarAIDFilterAI", "ToolbarAIDFilterA", "ToolbarAIDFilterI",
                                   "ToolbarAIDFilterD"][currentSelectionIconId] || ""
                        showDropMenuButton: true
                        onClicked: ribbonLayoutItem.showTaskFilterPicker()
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                    RibbonPanelButton {
                        id: ribbonButtonAutomate
                        ribbon: ribbonLayoutItem
                        objectName: "ribbonButtonAutomate"
                        label: qsTr("Automate")
                        iconBase: "ToolbarAutomate"
                        showDropMenuButton: true
                        onClicked: ribbonLayoutItem.showAutomatePicker()
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                }
            }

            RibbonPanel {
                id: ribbonPanelLibrary
                tabs: ribbonButtonBar
                permanentItems: ribbonPanelPermanentItems_
                objectName: "ribbonPanelLibrary"
                number: 2
                rowComponent: RibbonPanelRow {
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Add Project")
                        iconBase: "ToolbarAddProjectButton"
                        onClicked: {
                            _showLibraryTab(1)
                            QtHandler.addProject()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Add Folder")
                        iconBase: "ToolbarAddFolderButton"
                        onClicked: {
                            _showLibraryTab(1)
                            QtHandler.addProject(1)
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Add Meeting")
                        iconBase: "ToolbarAddMeetingButton"
                        onClicked: {
                            _showLibraryTab(1)
                            QtHandler.addProject(2)
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Add Context")
                        iconBase: "ToolbarAddContextButton"
                        onClicked: {
                            _showLibraryTab(2)
                            QtHandler.addContext()
                        }
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Expand all")
                        iconBase: "ToolbarExpandAllButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.libraryExpandAll()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Expand active")
                        iconBase: "ToolbarExpandActiveButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.libraryExpandActive()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Collapse all")
                        iconBase: "ToolbarCollapseAllButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.libraryCollapseAll()
                        }
                    }
                    RibbonPanelDivider {
                        ribbon: ribbonLayoutItem
                        visible: _onPlatform(["osx", "windows", "winrt"])
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Add from Template")
                        iconBase: "ToolbarAddFromTemplateButton"
                        visible: _onPlatform(["osx", "windows", "winrt"])
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.addProjectFromTemplate()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Online Templates")
                        iconBase: "ToolbarCloudTemplateButton"
                        visible: _onPlatform(["osx", "windows", "winrt"])
                        onClicked: {
                            QtHandler.closeAllPickers()
                            var page = _onlineTemplatesAddress()
                            if (page !== "")
                                Qt.openUrlExternally(page)
                        }
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                }
            }

            RibbonPanel {
                id: ribbonPanelShare
                tabs: ribbonButtonBar
                permanentItems: ribbonPanelPermanentItems_
                objectName: "ribbonPanelShare"
                number: 3
                rowComponent: RibbonPanelRow {
                    readonly property Item importButton: ribbonButtonImport

                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Share Project")
                        iconBase: "ToolbarCloudShareButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlShareButtonPressed()
                        }
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Save as Template")
                        iconBase: "ToolbarTemplateButton"
                        visible: _onPlatform(["osx", "windows", "winrt"])
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.exportSelectedProject()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Reveal Template Folder")
                        iconBase: "ToolbarTemplateButton"
                        visible: _onPlatform(["osx", "windows"])
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.revealTemplateFolder()
                        }
                    }
                    RibbonPanelDivider {
                        ribbon: ribbonLayoutItem
                        visible: _onPlatform(["osx", "windows", "winrt"])
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Create Report")
                        iconBase: "ToolbarPrintButton"
                        visible: _onPlatform(["osx", "windows"])
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlExportAsReportButtonPressed()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("As CSV")
                        iconBase: "ToolbarExportAsCSVButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlExportAsCSVButtonPressed()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("As Image")
                        iconBase: "ToolbarExportAsImageButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlExportAsImageButtonPressed()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("As Email")
                        iconBase: "ToolbarMailButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlSendListByMailButtonPressed()
                        }
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                    // The host shows the import picker; open pickers stay open.
                    RibbonPanelButton {
                        id: ribbonButtonImport
                        ribbon: ribbonLayoutItem
                        objectName: "ribbonButtonImport"
                        label: qsTr("Import")
                        iconBase: "ToolbarImportButton"
                        visible: _onPlatform(["osx", "windows", "winrt", "ios"])
                        showDropMenuButton: true
                        onClicked: ribbonLayoutItem.showImportPicker()
                    }
                    RibbonPanelDivider {
                        ribbon: ribbonLayoutItem
                        visible: _onPlatform(["osx", "windows", "winrt"])
                    }
                }
            }

            RibbonPanel {
                id: ribbonPanelView
                tabs: ribbonButtonBar
                permanentItems: ribbonPanelPermanentItems_
                objectName: "ribbonPanelView"
                number: 4
                rowComponent: RibbonPanelRow {
                    readonly property Item authorizeButton: ribbonButtonAuthorize

                    // Marked by the style the controller reports after its reload.
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Task List")
                        iconBase: "ToolbarListModeButton"
                        selected: currentMapStyle === 2
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.viewAsList()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Mind Map")
                        iconBase: "ToolbarMapModeButton"
                        selected: currentMapStyle === 0
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.viewAsMindMap()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Work Breakdown Structure")
                        iconBase: "ToolbarWBSModeButton"
                        selected: currentMapStyle === 1
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.viewAsWBS()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Kanban")
                        iconBase: "ToolbarKanbanModeButton"
                        selected: currentMapStyle === 4
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.viewAsKanban()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Eisenhower")
                        selected: currentMapStyle === 5
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.viewAsEisenhower()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Gantt")
                        selected: currentMapStyle === 6
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.viewAsGantt()
                        }
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                    // These two leave open pickers to the host.
                    RibbonPanelButton {
                        id: viewTaskStyleButton
                        ribbon: ribbonLayoutItem
                        label: qsTr("Task Style")
                        iconBase: _taskStyleIconBase
                        showDropMenuButton: true
                        onClicked: ribbonLayoutItem.showTaskStylePicker(_pointingInset(viewTaskStyleButton))
                    }
                    RibbonPanelButton {
                        id: zoomScaleButton
                        ribbon: ribbonLayoutItem
                        label: qsTr("Zoom Scale")
                        showDropMenuButton: true
                        onClicked: ribbonLayoutItem.showZoomScalePicker(_pointingInset(zoomScaleButton))
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                    RibbonPanelButton {
                        id: ribbonButtonAuthorize
                        ribbon: ribbonLayoutItem
                        objectName: "ribbonButtonAuthorize"
                        label: qsTr("Authorize")
                        iconBase: "ToolbarAuthorizeButton"
                        showDropMenuButton: true
                        onClicked: {
                            QtHandler.closeAllPickers()
                            ribbonLayoutItem.showAuthorizePicker()
                        }
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                }
            }

            RibbonPanel {
                id: ribbonPanelHelp
                tabs: ribbonButtonBar
                permanentItems: ribbonPanelPermanentItems_
                objectName: "ribbonPanelHelp"
                number: 5
                rowComponent: RibbonPanelRow {
                    readonly property Item manageCloudButton: ribbonBarButtonManageCloudAccount_

                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Shortcuts")
                        iconBase: "ToolbarHelpKeyboardButton"
                        iconSize: "24px"
                        visible: _onPlatform(["osx", "windows", "winrt"])
                        onClicked: {
                            QtHandler.closeAllPickers()
                            ribbonLayoutItem.showHelp()
                        }
                    }
                    RibbonPanelDivider {
                        ribbon: ribbonLayoutItem
                        visible: _onPlatform(["osx", "windows", "winrt"])
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Manual (Web)")
                        iconBase: "ToolbarHelpButton"
                        iconSize: "24px"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlShowOnlineManualButtonPressed()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Support (Web)")
                        iconBase: "ToolbarHelpHeartbeat"
                        iconSize: "24px"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlShowOnlineSupportButtonPressed()
                        }
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Rate")
                        iconBase: "ToolbarHelpRate"
                        iconSize: "24px"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.rateCurrentVersion(0)
                        }
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                    // The same label and place whether an account is set up or not.
                    RibbonPanelButton {
                        id: ribbonBarButtonManageCloudAccount_
                        ribbon: ribbonLayoutItem
                        objectName: "ribbonBarButtonManageCloudAccount_"
                        label: qsTr("Kandrovell Cloud")
                        iconBase: "ToolbarCloudButton"
                        iconSize: "24px"
                        showDropMenuButton: true
                        onClicked: {
                            QtHandler.closeAllPickers()
                            ribbonLayoutItem.showManageCloudPicker()
                        }
                    }
                    RibbonPanelDivider {
                        ribbon: ribbonLayoutItem
                        visible: ribbonBarButtonCheckForUpdates_.shownHere
                    }
                    RibbonPanelButton {
                        id: ribbonBarButtonCheckForUpdates_
                        ribbon: ribbonLayoutItem
                        objectName: "ribbonBarButtonCheckForUpdates_"
                        // A store build leaves updates to the store.
                        readonly property bool shownHere: _onPlatform(["osx", "windows", "winrt"]) && !buildForAppStore
                        label: qsTr("Check for Updates")
                        iconBase: "ToolbarHelpUpdate"
                        iconSize: "24px"
                        visible: shownHere
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlCheckForUpdatesButtonPressed()
                        }
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                }
            }

            // Reached only in debug mode, which the program never runs in.
            RibbonPanel {
                id: ribbonPanelDebug
                tabs: ribbonButtonBar
                permanentItems: ribbonPanelPermanentItems_
                objectName: "ribbonPanelDebug"
                number: 6
                rowComponent: RibbonPanelRow {
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Clear Rating")
                        iconBase: "ToolbarListModeButton"
                        onClicked: QtHandler.clearRatingData()
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Clear Sorting (Project)")
                        iconBase: "ToolbarListModeButton"
                        onClicked: QtHandler.clearSortingForCurrentProject()
                    }
                    RibbonPanelButton {
                        ribbon: ribbonLayoutItem
                        label: qsTr("Clear Sorting (All)")
                        iconBase: "ToolbarListModeButton"
                        onClicked: QtHandler.clearSortingForAll()
                    }
                    RibbonPanelDivider { ribbon: ribbonLayoutItem }
                }
            }
        }
    }

    Rectangle {
        id: barBottomBorder
        objectName: "barBottomBorder"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: ribbonLayoutItem.outerDivisionLineColor
        visible: showRibbonExpanded
    }
}
