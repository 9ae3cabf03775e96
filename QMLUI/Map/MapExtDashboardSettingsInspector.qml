import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// The dashboard settings inspector: which panels the project dashboard
// shows and how many tasks each panel previews. The rows show what the
// scene controller writes into the flags; a click asks the controller for
// the change, which writes the flags again.
Rectangle {
    id: mapExtProjectSettingsInspector
    objectName: "mapExtProjectSettingsInspector"

    // What the host sets.
    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property bool inspectorDarkUIStyle: false

    // While true the rows send nothing.
    property bool itemIsLoading: false

    // The panels shown, as the scene controller writes them from the settings.
    property bool displayStatsCompletionWeekly: false
    property bool displayStatsCompletionDaily: false
    property bool displayStatsCompletionLastYear: false
    property bool displayStatsCompletionCurrentYear: false
    property bool displayStatsCompletionCurrentQuarter: false
    property bool displayStatsCompletionCurrentMonth: false
    property bool displayStatsCompletionCurrentWeek: false
    property bool displayInbox: false
    property bool displayOverdue: false
    property bool displayToday: false
    property bool displayThisWeek: false
    // Written like the others; no row shows it.
    property bool displayFlagged: false
    property bool displayImportant: false
    property bool displayUrgent: false
    property bool displayUrgentAndImportant: false
    property bool displaySomeday: false
    property bool displayEverything: false
    property bool displayPriority: false
    property bool displayExtendedStats: true
    property int displayPreviewItems: 0

    property bool enableSectionSpacer: true
    property bool runsOnDesktop: kdPlatformOS !== "android" && kdPlatformOS !== "ios"
    property int sectionSpacerHeight: (runsOnDesktop ? 24 : 32) * pixelScaleFactor
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property int labelLineHeight: (kdPlatformOS === "winrt" ? 38 : runsOnDesktop ? 32 : 48) * pixelScaleFactor
    property int labelInsetL: 44 * pixelScaleFactor
    property int labelInsetR: 8 * pixelScaleFactor
    property int labelFontSize: runsOnDesktop ? layoutFontBaseSize : layoutFontBaseSize + 5
    property font labelFont: KDTheme.lightFont(labelFontSize)

    property color activatedTextColor: inspectorDarkUIStyle ? "white" : "black"
    property color divisionLineColor: inspectorDarkUIStyle ? "#252525" : "#c8c7cc"
    property color labelLineBackgroundColor: inspectorDarkUIStyle ? "#a2000000" : "#a2ffffff"

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // The rows follow the flags as they are written; nothing to load.
    function initUIFromValues() {
        trace("mapExtProjectSettingsInspector initUIFromValues: ")
    }

    // Every change first ends an inline edit and closes the pickers.
    function endEditing() {
        QtHandler.endEdit(true)
        QtHandler.closeAllPickers()
    }

    function switchPanel(code) {
        endEditing()
        if (!itemIsLoading)
            QtHandler.toggleProjectDashboard(code)
    }

    function previewSegmentFor(items) {
        return items <= 4 ? 0 : items <= 6 ? 1 : 2
    }

    function previewItemsFor(segment) {
        return segment === 0 ? 4 : segment === 2 ? 8 : 6
    }

    // The picker keeps the chosen segment from then on.
    function choosePreviewItems(segment) {
        endEditing()
        if (itemIsLoading)
            return
        QtHandler.setDashboardPreviewItems(previewItemsFor(segment))
        extInspectorDefaultsPicker.segmentSelected = segment
    }

    Flickable {
        id: extInspectorScrollView
        objectName: "extInspectorScrollView"
        anchors.fill: parent
        clip: true
        flickableDirection: Flickable.VerticalFlick
        pixelAligned: true
        contentWidth: width
        contentHeight: extInspectorTaskDetailsScrollArea.height

        onContentYChanged: {
            QtHandler.closeAllPickers()
            flickableItemVerticalScrollbar_.position = visibleArea.yPosition
        }

        // The rows and a free band below the last one.
        Item {
            id: extInspectorTaskDetailsScrollArea
            objectName: "extInspectorTaskDetailsScrollArea"
            width: extInspectorScrollView.width
            height: extInspectorDashboardDefaultsColumn.height + 128 * pixelScaleFactor

            Column {
                id: extInspectorDashboardDefaultsColumn
                objectName: "extInspectorDashboardDefaultsColumn"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right

                InspectorSectionSpacer {
                    objectName: "extInspectorStatisticsSpacer"
                    inspector: mapExtProjectSettingsInspector
                }
                InspectorDivisionLine {
                    objectName: "extInspectorStatisticsSpacerLine"
                    inspector: mapExtProjectSettingsInspector
                    visible: enableSectionSpacer
                }
                DashboardSettingsSectionHeader {
                    objectName: "extInspectorStatisticsHeader"
                    inspector: mapExtProjectSettingsInspector
                    title: qsTr("Show statistics panels")
                }
                Column {
                    objectName: "extInspectorStatisticsRows"
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel100"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 100
                        label: qsTr("Weekly Statistics")
                        panelShown: displayStatsCompletionWeekly
                    }
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel101"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 101
                        label: qsTr("Daily Statistics")
                        panelShown: displayStatsCompletionDaily
                    }
                }
                InspectorSectionSpacer {
                    objectName: "extInspectorPeriodSpacer"
                    inspector: mapExtProjectSettingsInspector
                    visible: enableSectionSpacer && displayExtendedStats
                }
                Column {
                    objectName: "extInspectorPeriodRows"
                    visible: displayExtendedStats
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel102"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 102
                        label: qsTr("Last Year")
                        panelShown: displayStatsCompletionLastYear
                    }
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel103"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 103
                        label: qsTr("Current Year")
                        panelShown: displayStatsCompletionCurrentYear
                    }
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel104"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 104
                        label: qsTr("Current Quarter")
                        panelShown: displayStatsCompletionCurrentQuarter
                    }
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel105"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 105
                        label: qsTr("Current Month")
                        panelShown: displayStatsCompletionCurrentMonth
                    }
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel106"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 106
                        label: qsTr("Current Week")
                        panelShown: displayStatsCompletionCurrentWeek
                    }
                }
                InspectorDivisionLine {
                    objectName: "extInspectorStatisticsLine"
                    inspector: mapExtProjectSettingsInspector
                }
                InspectorSectionSpacer {
                    objectName: "extInspectorPanelSettingsSpacer"
                    inspector: mapExtProjectSettingsInspector
                }
                InspectorDivisionLine {
                    objectName: "extInspectorPanelSettingsSpacerLine"
                    inspector: mapExtProjectSettingsInspector
                    visible: enableSectionSpacer
                }
                DashboardSettingsSectionHeader {
                    objectName: "extInspectorPanelSettingsHeader"
                    inspector: mapExtProjectSettingsInspector
                    title: qsTr("Panel Settings")
                }
                Rectangle {
                    id: extInspectorDefaults
                    objectName: "extInspectorDefaults"
                    width: mapExtProjectSettingsInspector.width
                    height: labelLineHeight
                    color: labelLineBackgroundColor

                    Text {
                        id: extInspectorDefaultsLabel
                        objectName: "extInspectorDefaultsLabel"
                        anchors.fill: parent
                        anchors.leftMargin: 44 * pixelScaleFactor
                        anchors.rightMargin: 8 * pixelScaleFactor
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("Items")
                        font: labelFont
                        color: activatedTextColor
                        renderType: _globalFontRenderType
                    }

                    MapExtInspectorInlinePicker3Elements {
                        id: extInspectorDefaultsPicker
                        objectName: "extInspectorDefaultsPicker"
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        anchors.right: parent.right
                        anchors.rightMargin: labelInsetR
                        width: 200 * pixelScaleFactor
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        segment0Title: qsTr("4 Items")
                        segment1Title: qsTr("6 Items")
                        segment2Title: qsTr("8 Items")
                        segmentSelected: previewSegmentFor(displayPreviewItems)
                        onTriggered: choosePreviewItems(newSegment)
                    }
                }
                InspectorDivisionLine {
                    objectName: "extInspectorPanelSettingsLine"
                    inspector: mapExtProjectSettingsInspector
                }
                InspectorSectionSpacer {
                    objectName: "extInspectorDefaultPanelsSpacer"
                    inspector: mapExtProjectSettingsInspector
                }
                InspectorDivisionLine {
                    objectName: "extInspectorDefaultPanelsSpacerLine"
                    inspector: mapExtProjectSettingsInspector
                    visible: enableSectionSpacer
                }
                DashboardSettingsSectionHeader {
                    objectName: "extInspectorDefaultPanelsHeader"
                    inspector: mapExtProjectSettingsInspector
                    title: qsTr("Show default panels")
                }
                Column {
                    objectName: "extInspectorDefaultPanelRows"
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel0"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 0
                        label: qsTr("Inbox")
                        panelShown: displayInbox
                    }
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel1"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 1
                        label: qsTr("Overdue")
                        panelShown: displayOverdue
                    }
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel2"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 2
                        label: qsTr("Today")
                        panelShown: displayToday
                    }
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel3"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 3
                        label: qsTr("This Week")
                        panelShown: displayThisWeek
                    }
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel10"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 10
                        label: qsTr("Urgent and Important")
                        panelShown: displayUrgentAndImportant
                    }
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel9"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 9
                        label: qsTr("Urgent")
                        panelShown: displayUrgent
                    }
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel8"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 8
                        label: qsTr("Important")
                        panelShown: displayImportant
                    }
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel5"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 5
                        label: qsTr("Someday")
                        panelShown: displaySomeday
                    }
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel6"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 6
                        label: qsTr("Everything")
                        panelShown: displayEverything
                    }
                    DashboardPanelSwitchRow {
                        objectName: "extInspectorPanel7"
                        inspector: mapExtProjectSettingsInspector
                        panelCode: 7
                        label: qsTr("Priority")
                        panelShown: displayPriority
                    }
                }
            }

            // The last row's line, inset like the headers'.
            Rectangle {
                objectName: "extInspectorDashboardDefaultsColumnLine"
                x: 38 * pixelScaleFactor
                y: extInspectorDashboardDefaultsColumn.height - height
                width: parent.width - x
                height: 1 * pixelScaleFactor
                color: divisionLineColor
            }
        }
    }

    // The bar is not attached to the Flickable: the content moves the bar,
    // and a released handle moves the content.
    ScrollBar {
        id: flickableItemVerticalScrollbar_
        objectName: "flickableItemVerticalScrollbar_"

        property alias _flickableTarget: extInspectorScrollView

        anchors.top: _flickableTarget.top
        anchors.right: _flickableTarget.right
        anchors.bottom: _flickableTarget.bottom
        orientation: Qt.Vertical
        hoverEnabled: true
        size: _flickableTarget.visibleArea.heightRatio
        active: hovered || pressed || _flickableTarget.moving
        interactive: !KDTheme.uiFeatureTouchOptimized()
        onPressedChanged: {
            if (!pressed)
                _flickableTarget.contentY = position * _flickableTarget.contentHeight
        }
    }
}
