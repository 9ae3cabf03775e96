import QtQuick 2.10
import QtTest 1.2

// Every document the program ships, and those the benchmarks and tools run
// from the source tree, each created on its own against the real registered
// types, so a document that no other test names is still loaded; a warning
// it causes fails its row. The list is read from the resources and those
// folders, so a new document is covered as soon as it is there.
// Items stand in the test case as the other tests host them, or in the least
// host of the values they read from it; windows and dialogs stand on their own.
DocumentTestCase {
    id: testCase
    name: "EveryDocument"

    // The top bar finds its host's runsOnTinyScreen through the scope of
    // the document that creates it, here this one.
    property bool runsOnTinyScreen: false
    // The inspector's progress history entry reads its maker's colours so.
    property color divisionLineColor: "#c8c7cc"
    property color deactivatedTextColor: "#9a9a9a"
    property color deactivatedTextSubtitleColor: "#444444"
    // The date tile reads its host's text colour so, and the review date
    // and time picker the inspector's font and colours.
    property color dateSelectorTextColor: "white"
    property font labelFont: Qt.font({ pixelSize: 13 })
    property color markerActiveColor: "#4d9ade"
    property color activatedTextColor: "black"
    // The date cell reads its picker's scale and hands its clicks to the
    // picker's doOp.
    property real pixelScaleFactor: 1
    function doOp(opcode, operation) {}
    // The template browser's tab labels take their holder's label colour.
    property color labelColor: "#444444"
    // The cloud button takes its corners from its host document.
    property int buttonRadius: 0

    // Documents that read their host's values stand in the least such host.
    Component {
        id: inspectorHost
        Item {
            width: testCase.width
            height: testCase.height
            property real pixelScaleFactor: 1
            property bool inspectorDarkUIStyle: false
            property int _globalFontRenderType: Text.QtRendering
        }
    }
    // The library rows read the values of the loader that loads them, their
    // context object.
    Component {
        id: libraryCellHost
        LibraryCellHost {
            readonly property bool loadsTheDocument: true
            width: testCase.width
            height: testCase.height
            itemCount: 3
            enableSectionMenu: true
        }
    }
    // The calendar preview's entry reads the values of its row's loader.
    Component {
        id: calendarEntryHost
        CalendarEntryHost { readonly property bool loadsTheDocument: true }
    }
    // The My Day calendar rows read the values of the grid's row loader.
    Component {
        id: myDayCalendarRowHost
        MyDayCalendarRowHost { readonly property bool loadsTheDocument: true }
    }
    // The My Day introduction reads its band colour from the window's root.
    Component {
        id: myDayIntroHost
        MyDayIntroHost { readonly property bool loadsTheDocument: true }
    }
    // The colour and wallpaper grids read their footer height, and the
    // colour grid its line colour, from their host.
    Component {
        id: colorGridHost
        Loader {
            readonly property bool loadsTheDocument: true
            property bool runsOnDesktop: true
            property color divisionLineColor: "#c8c7cc"
            width: testCase.width
            height: testCase.height
        }
    }
    // The settings panels slide by their host's navLayoutWidth.
    Component {
        id: settingsPanelHost
        Loader {
            readonly property bool loadsTheDocument: true
            property int navLayoutWidth: 188
            width: testCase.width
            height: testCase.height
        }
    }
    readonly property var hosts: ({
        "qrc:/QMLUI/Map/Widgets/SettingsInspectorRows.qml": inspectorHost,
        "qrc:/QMLUI/Map/MapExtInspectorContextPicker.qml": inspectorHost,
        "qrc:/QMLUI/Map/DeckViews/MenuGridItemView.qml": libraryCellHost,
        "qrc:/QMLUI/Map/DeckViews/MenuGridSectionHeaderView.qml": libraryCellHost,
        "qrc:/QMLUI/Map/DeckViews/MenuSectionHeaderView.qml": libraryCellHost,
        "qrc:/QMLUI/Map/DeckViews/MenuGridFocusItemView.qml": libraryCellHost,
        "qrc:/QMLUI/Map/DeckViews/MenuFocusItemView.qml": libraryCellHost,
        "qrc:/QMLUI/Map/ItemViewCalendarPreview.qml": calendarEntryHost,
        "qrc:/myday/QMLUI/MyDay/KDMyDayCalendarGridItemView.qml": myDayCalendarRowHost,
        "qrc:/myday/QMLUI/MyDay/KDMyDayCalendarGridSectionHeaderView.qml": myDayCalendarRowHost,
        "qrc:/myday/QMLUI/MyDay/MyDayIntroOverlay.qml": myDayIntroHost,
        "qrc:/QMLUI/Map/PickerColorCodeSelectionGrid.qml": colorGridHost,
        "qrc:/QMLUI/Map/PickerBackgroundImageSelectionGrid.qml": colorGridHost,
        "qrc:/QMLUI/Map/Settings/SettingsPanelFrame.qml": settingsPanelHost,
        "qrc:/QMLUI/Map/Settings/SettingsPanelGeneral.qml": settingsPanelHost,
        "qrc:/QMLUI/Map/Settings/SettingsPanelTasklist.qml": settingsPanelHost,
        "qrc:/QMLUI/Map/Settings/SettingsPanelLibrary.qml": settingsPanelHost,
        "qrc:/QMLUI/Map/Settings/SettingsPanelReview.qml": settingsPanelHost,
        "qrc:/QMLUI/Map/Settings/SettingsPanelStorage.qml": settingsPanelHost,
        "qrc:/QMLUI/Map/Settings/SettingsPanelNetwork.qml": settingsPanelHost,
        "qrc:/QMLUI/Map/Settings/SettingsPanelSecurity.qml": settingsPanelHost,
        "qrc:/QMLUI/Map/Settings/SettingsPanelIntegration.qml": settingsPanelHost,
        "qrc:/QMLUI/Map/Settings/SettingsPanelStack.qml": settingsPanelHost
    })

    // Documents that read their delegate's scope stand in a list as its
    // delegate: the filter bar's entry, over the real date entries.
    Component {
        id: filterBarEntryHost
        ListView {
            id: filterBarListView
            property url document
            width: testCase.width
            height: testCase.height
            model: qmlFilterBarSets.create(0).list
            delegate: Loader { source: filterBarListView.document }
        }
    }
    // The progress picker's row, over rows of its picker's one role.
    Component {
        id: progressRowHost
        ListView {
            id: progressRowListView
            property url document
            width: testCase.width
            height: testCase.height
            model: ListModel {
                ListElement { label: "00% - Not started" }
                ListElement { label: "05% - Started" }
            }
            delegate: Loader { source: progressRowListView.document }
        }
    }
    // The cloud lists' rows, over rows with the roles of all three models.
    Component {
        id: cloudRowHost
        GridView {
            id: cloudRowGridView
            property url document
            width: testCase.width
            height: testCase.height
            cellWidth: width
            cellHeight: 48
            model: ListModel {
                ListElement { name: "Ann"; email: "ann@example.org"; invitedby: "bob@example.org"; status: "UNVERIFIED"
                              membertype: "0"; uid: "u-1"; aisyncmembers_uid: "m-1"; targetdbname: "db-1"
                              taskname: "Plan"; changetype: "UPDATE"; dts: "1/2/27 10:15" }
                ListElement { name: "Bob"; email: "bob@example.org"; invitedby: "ann@example.org"; status: "VERIFIED"
                              membertype: "-1"; uid: "u-2"; aisyncmembers_uid: "m-2"; targetdbname: "db-2"
                              taskname: ""; changetype: "INSERT"; dts: "" }
            }
            delegate: Loader { source: cloudRowGridView.document }
        }
    }
    readonly property var delegateHosts: ({ "qrc:/QMLUI/Map/MapExtButtonFilterBarItemView.qml": filterBarEntryHost,
                                            "qrc:/QMLUI/DurationPickerItem.qml": progressRowHost,
                                            "qrc:/QMLUI/Map/Widgets/PickerCloudInvitationBrowserDelegate.qml": cloudRowHost,
                                            "qrc:/QMLUI/AICloudActivityMemberBrowserDelegate.qml": cloudRowHost,
                                            "qrc:/QMLUI/Map/Widgets/PickerCloudActivityBrowserDelegate.qml": cloudRowHost,
                                            "qrc:/QMLUI/Map/Widgets/PickerCloudShareMemberBrowserDelegate.qml": cloudRowHost })

    // The parts split out of a document take that document as a property:
    // they are given a real one, itself loaded as its table row loads it.
    readonly property var holders: {
        var topBar = ["bar", "qrc:/QMLUI/Map/MapExtTopBar.qml"]
        var listPickers = ["pickers", "qrc:/QMLUI/Map/Container/ListPickers.qml"]
        var settingsHosts = ["hosts", "qrc:/QMLUI/Map/Container/SettingsHosts.qml"]
        var panels = ["region", "qrc:/QMLUI/Map/Container/Panels.qml"]
        // A third entry names more parts of the holder the part is given.
        var inspector = ["inspector", "qrc:/QMLUI/Map/MapExtInspector.qml"]
        var dashboardInspector = ["inspector", "qrc:/QMLUI/Map/MapExtDashboardSettingsInspector.qml"]
        var inspectorRow = inspector.concat([{ scrollView: "extInspectorScrollView" }])
        var inspectorRoleButton = inspector.concat([{ rolesRow: "extInspectorRACI",
                                                      scrollView: "extInspectorScrollView" }])
        var inspectorHistoryRow = inspector.concat([{ scrollView: "extInspectorScrollView",
                                                      historyRow: "extInspectorHistory" }])
        var projectInspectorRow = ["inspector", "qrc:/QMLUI/Map/MapExtProjectSettingsInspector.qml",
                                   { scrollView: "extInspectorScrollView" }]
        var deck = ["deck", "qrc:/QMLUI/Map/DeckViews/MenuGridView.qml"]
        var ribbon = ["ribbon", "qrc:/QMLUI/Map/RibbonBar.qml"]
        var filterBar = ["bar", "qrc:/QMLUI/Map/MapExtButtonFilterBar.qml"]
        var listRow = ["row", "qrc:/QMLUI/Map/ItemViewTree.qml"]
        var repeatEditor = ["editor", "qrc:/QMLUI/Map/PickerRepeatInline.qml"]
        var appearance = ["picker", "qrc:/QMLUI/Map/PickerUIStyle2.qml"]
        var templateBrowser = ["browser", "qrc:/QMLUI/FileBrowser/TemplateBrowser.qml"]
        return {
            "qrc:/QMLUI/Map/FlatButton.qml": topBar,
            "qrc:/QMLUI/Map/PickerSearchBar.qml": ["holder", "qrc:/QMLUI/Map/PickerProjectInline.qml"],
            "qrc:/QMLUI/Map/PickerTreeList.qml": ["holder", "qrc:/QMLUI/Map/PickerProjectInline.qml"],
            "qrc:/QMLUI/Map/BandButton.qml": topBar,
            "qrc:/QMLUI/Map/MenuButton.qml": topBar,
            "qrc:/QMLUI/Map/MenuSpacer.qml": topBar,
            "qrc:/QMLUI/Map/LabelBox.qml": topBar,
            "qrc:/QMLUI/Map/SearchOptionRow.qml": topBar,
            "qrc:/QMLUI/Map/Container/ContainerStringPicker.qml": listPickers,
            "qrc:/QMLUI/Map/Container/ContainerActionPicker.qml": listPickers,
            "qrc:/QMLUI/Map/Container/FieldPickerSet.qml": ["region", "qrc:/QMLUI/Map/Container/FieldPickers.qml"],
            "qrc:/QMLUI/Map/Container/SideBarInspector.qml": ["region", "qrc:/QMLUI/Map/Container/SideBarRight.qml"],
            "qrc:/QMLUI/Map/Container/AppearancePanel.qml": panels,
            "qrc:/QMLUI/Map/Container/AuthorizePanel.qml": panels,
            "qrc:/QMLUI/Map/Container/CloudLoginPanel.qml": panels,
            "qrc:/QMLUI/Map/Container/CloudSharePanel.qml": panels,
            "qrc:/QMLUI/Map/Widgets/PickerCloudOptionsLink.qml": ["picker", "qrc:/QMLUI/Map/PickerCloudLogin.qml"],
            "qrc:/QMLUI/MainWindowDialogs.qml": ["mainWindow", "qrc:/QMLUI/mainWindows.qml"],
            "qrc:/QMLUI/MainWindowInplaceDialogs.qml": ["mainWindow", "qrc:/QMLUI/main.qml"],
            "qrc:/QMLUI/Map/Container/SettingsInspectorHost.qml": settingsHosts,
            "qrc:/QMLUI/Map/Container/SettingsInsetStrip.qml": settingsHosts,
            "qrc:/QMLUI/Map/InspectorButtonImage.qml": inspector,
            "qrc:/QMLUI/Map/InspectorButtonText.qml": inspector,
            "qrc:/QMLUI/Map/InspectorContextFieldRow.qml": ["inspector", "qrc:/QMLUI/Map/MapExtContextSettingsInspector.qml"],
            "qrc:/QMLUI/Map/InspectorDetailsLine.qml": inspector,
            "qrc:/QMLUI/Map/InspectorDivisionLine.qml": inspector,
            "qrc:/QMLUI/Map/InspectorInsetSeparator.qml": inspector,
            "qrc:/QMLUI/Map/InspectorPickerArea.qml": inspector,
            "qrc:/QMLUI/Map/InspectorPickerButton.qml": inspector,
            "qrc:/QMLUI/Map/InspectorPickerMarker.qml": inspector,
            "qrc:/QMLUI/Map/InspectorPickerRow.qml": inspectorRow,
            "qrc:/QMLUI/Map/InspectorRoleButton.qml": inspectorRoleButton,
            "qrc:/QMLUI/Map/InspectorRoleLine.qml": inspector,
            "qrc:/QMLUI/Map/InspectorRolePills.qml": inspector,
            "qrc:/QMLUI/Map/InspectorRolesSection.qml": projectInspectorRow,
            "qrc:/QMLUI/Map/InspectorRowButton.qml": inspector,
            "qrc:/QMLUI/Map/InspectorRowIcon.qml": inspector,
            "qrc:/QMLUI/Map/InspectorRowLabel.qml": inspector,
            "qrc:/QMLUI/Map/InspectorRowValueLabel.qml": inspector,
            "qrc:/QMLUI/Map/InspectorSectionSpacer.qml": inspector,
            "qrc:/QMLUI/Map/InspectorSegmentRow.qml": inspector,
            "qrc:/QMLUI/Map/InspectorThemedRowIcon.qml": inspector,
            "qrc:/QMLUI/Map/Inspector/InspectorHeader.qml": inspector,
            "qrc:/QMLUI/Map/Inspector/InspectorFirstRows.qml": inspector,
            "qrc:/QMLUI/Map/Inspector/InspectorReviewDateRow.qml": inspectorRow,
            "qrc:/QMLUI/Map/Inspector/InspectorContextsRow.qml": inspectorRow,
            "qrc:/QMLUI/Map/Inspector/InspectorNoteRow.qml": inspector,
            "qrc:/QMLUI/Map/Inspector/InspectorSubtasksRow.qml": inspectorRow,
            "qrc:/QMLUI/Map/Inspector/InspectorAttachmentsRow.qml": inspectorRow,
            "qrc:/QMLUI/Map/Inspector/InspectorTimelineRow.qml": inspectorRow,
            "qrc:/QMLUI/Map/Inspector/InspectorPeopleRow.qml": inspectorRow,
            "qrc:/QMLUI/Map/Inspector/InspectorSecurityRow.qml": inspectorRow,
            "qrc:/QMLUI/Map/Inspector/InspectorProgressRow.qml": inspectorHistoryRow,
            "qrc:/QMLUI/Map/Inspector/InspectorHistoryEntries.qml": inspectorHistoryRow,
            "qrc:/QMLUI/Map/Inspector/InspectorMenus.qml": inspector.concat([{ attachmentsRow: "extInspectorAttachments" }]),
            "qrc:/QMLUI/Map/DashboardPanelSwitchRow.qml": dashboardInspector,
            "qrc:/QMLUI/Map/DashboardSettingsSectionHeader.qml": dashboardInspector,
            "qrc:/QMLUI/Map/DeckViews/DeckButton.qml": deck,
            "qrc:/QMLUI/Map/DeckViews/DeckBacklogBadge.qml": deck.concat([{ button: "cloud_login_button_" },
                                                                          "cloud_login_button_"]),
            "qrc:/QMLUI/Map/DeckViews/MenuGrid/DeckTabBar.qml": deck,
            "qrc:/QMLUI/Map/DeckViews/MenuGrid/DeckSearchHeader.qml": deck,
            "qrc:/QMLUI/Map/DeckViews/MenuGrid/DeckRatingPanel.qml": deck,
            "qrc:/QMLUI/Map/DeckViews/MenuGrid/DeckSideButtons.qml": deck,
            "qrc:/QMLUI/Map/DeckViews/MenuGrid/DeckBottomBar.qml": deck,
            "qrc:/QMLUI/Map/DeckViews/MenuGrid/DeckHeaderMenu.qml": deck,
            "qrc:/QMLUI/Map/DeckViews/MenuGrid/DeckRowDrops.qml": deck,
            "qrc:/QMLUI/Map/RibbonPanel.qml": ["tabs", ribbon[1], { tabs: "ribbonButtonBar",
                                                                permanentItems: "ribbonPanelPermanentItems_" },
                                               "ribbonActionBar"],
            "qrc:/QMLUI/Map/RibbonPanelButton.qml": ribbon,
            "qrc:/QMLUI/Map/RibbonPanelDivider.qml": ribbon,
            "qrc:/QMLUI/Map/RibbonTabInRow.qml": ribbon.concat([{ row: "ribbonButtonRow" }]),
            "qrc:/QMLUI/Map/RibbonTextTab.qml": ribbon.concat([{ row: "ribbonButtonRow", tabs: "ribbonButtonBar" }]),
            "qrc:/QMLUI/Map/ItemViewTreeDragMarker.qml": listRow,
            "qrc:/QMLUI/Map/ItemViewTreeLabelChip.qml": listRow,
            "qrc:/QMLUI/Map/ItemViewTreeRoundPill.qml": listRow,
            "qrc:/QMLUI/Map/FilterBarHeaderButton.qml": filterBar,
            "qrc:/QMLUI/Map/FilterBarMonthLabel.qml": filterBar.concat([{ calendar: "filterBarCalendarPicker" }]),
            "qrc:/QMLUI/Map/MapExtBarCalendarCell.qml": ["calendar", "qrc:/QMLUI/Map/MapExtBarCalendarPicker.qml"],
            "qrc:/QMLUI/Inspector/AIActionDetailsPickerArea.qml": ["row", "qrc:/QMLUI/Inspector/AIActionDetailsLineInput.qml"],
            "qrc:/QMLUI/Map/PickerListContent.qml": ["holder", "qrc:/QMLUI/Map/PickerForStringList.qml"],
            "qrc:/QMLUI/Map/PickerRepeatCellGrid.qml": repeatEditor,
            "qrc:/QMLUI/Map/PickerRepeatCycleStrip.qml": repeatEditor,
            "qrc:/QMLUI/Map/PickerRepeatIntervalButton.qml": repeatEditor,
            "qrc:/QMLUI/Map/PickerRepeatTickList.qml": repeatEditor,
            "qrc:/QMLUI/Map/PickerUIStylePage.qml": appearance,
            "qrc:/QMLUI/Map/PickerUIStyleOptionRow.qml": appearance,
            "qrc:/QMLUI/Map/PickerUIStyleLine.qml": appearance,
            "qrc:/QMLUI/Map/PickerUIStyleSpacer.qml": appearance,
            "qrc:/QMLUI/Map/PickerUIStyleChoiceRow.qml": appearance,
            "qrc:/QMLUI/Map/PickerUIStyleLoadStyleSection.qml": appearance,
            "qrc:/QMLUI/FileBrowser/TemplateBrowserList.qml": templateBrowser.concat([{ content: "root" }]),
            "qrc:/QMLUI/FileBrowser/TemplateBrowserRow.qml": templateBrowser
        }
    }

    // A window that ends the program on its first frame stands hidden.
    readonly property var quitsOnItsFirstFrame: [/\/bench\/firstframewindow\.qml$/]

    function givenProperties(url) {
        var properties = { width: testCase.width, height: testCase.height }
        if (quitsOnItsFirstFrame.some(function(pattern) { return pattern.test(url) }))
            properties.visible = false
        var holder = holders[url]
        if (!holder)
            return properties
        var made = createTemporaryObject(Qt.createComponent(holder[1]), testCase)
        properties[holder[0]] = made
        var more = holder[2] || {}
        for (var name in more)
            properties[name] = part(made, more[name])
        // A fourth names the part of the holder the part stands in.
        if (holder[3])
            properties.parent = part(made, holder[3])
        return properties
    }

    function hostFor(url) {
        return hosts[url] ? createTemporaryObject(hosts[url], testCase) : testCase
    }

    // A loader host loads the document itself, as its context object.
    function createIn(host, component, url) {
        if (host.loadsTheDocument !== true)
            return createTemporaryObject(component, host, givenProperties(url))
        host.sourceComponent = component
        return host.item
    }

    function everyDocument() {
        return qmlTestHarness.shippedDocuments().concat(qmlTestHarness.outsideDocuments())
    }

    function test_loadsOnItsOwn_data() {
        return everyDocument().map(function(url) {
            return { tag: url.replace(/^qrc:\//, "").replace(/^file:\/\/.*\/(bench|tools)\//, "$1/"), url: url }
        })
    }

    function test_loadsOnItsOwn(data) {
        qmlTestHarness.takeWarnings()
        var component = Qt.createComponent(data.url)
        compare(component.status, Component.Ready, component.errorString())
        if (delegateHosts[data.url]) {
            var list = createTemporaryObject(delegateHosts[data.url], testCase, { document: data.url })
            verify(waitForRendering(list))
            verify(list.itemAtIndex(0).item !== null, "the document could not be created")
            compare(qmlTestHarness.takeWarnings().join("\n"), "")
            return
        }
        var document = createIn(hostFor(data.url), component, data.url)
        verify(document !== null, "the document could not be created")
        if (qmlTestHarness.isItem(document))
            verify(waitForRendering(document))
        compare(qmlTestHarness.takeWarnings().join("\n"), "")
        // A part goes before the document given to it, as inside that document.
        if (holders[data.url])
            document.destroy()
    }

    // The disk cache of this Qt never keeps a document that holds an inline
    // component: such a document would be compiled again at every start.
    function test_noDocumentHoldsAnInlineComponent() {
        var holding = everyDocument().filter(function(url) {
            var text = qmlTestHarness.documentText(url)
            verify(text !== "", "unreadable " + url)
            return /^\s*component\s+\w+\s*:/m.test(text)
        })
        compare(holding, [])
    }

    // Every document a bundle of the program names is in the resources
    // read, those of the compiled My Day and Welcome bundles among them.
    function test_everyResourceIsListed() {
        var documents = qmlTestHarness.shippedDocuments()
        var bundled = qmlTestHarness.bundledDocuments()
        verify(bundled.indexOf("qrc:/myday/QMLUI/MyDay/KDMyDayTaskPanelTab.qml") >= 0)
        verify(bundled.indexOf("qrc:/welcome/QMLUI/Welcome/Welcome.qml") >= 0)
        compare(bundled.filter(function(url) { return documents.indexOf(url) < 0 }), [])
        verify(qmlTestHarness.outsideDocuments().some(function(url) {
            return /^file:\/\/\/.*\/bench\/firstframewindow\.qml$/.test(url)
        }))
    }
}
