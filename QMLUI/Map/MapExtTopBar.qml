import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "../Inspector"
import "Widgets"
import "Container"

// The top bar over the task area: the title line of the shown list with
// its icon and menu dots, the progress row, and below it the band with the
// span subtitle, the My Day and history buttons and the sort, view style,
// grouping and column menu buttons, which rolls up while the task area
// scrolls. While the user searches, the search options panel takes the
// header's place; a read-only list gets a red strip below the header. The
// controllers write the list's state and read the search options by name;
// the host answers the signals by opening its pickers at the anchor points.
Item {
    id: mapExtTopBar
    objectName: "mapExtTopBar"
    anchors.fill: parent

    // Bound by the host.
    property real pixelScaleFactor: 1
    property bool optimizeForTouch: true
    property bool showCompact: false
    property int uiStyle: 0
    property int _deviceMarginLeftInset: 0
    property int _deviceMarginRightInset: 0
    property bool showSearchModeOptions: false
    property bool showSearchModeSaveable: false
    property bool searchUpdatesEnabled: false
    property bool autoCollapseEnabled: true
    property color backgroundColor: "transparent"
    property bool darkColorMode: true
    property bool projectActionDisplayed: false
    property bool contextActionDisplayed: false
    property bool dashboardActionDisplayed: false

    // Written by the host's functions and its scroll handler.
    property bool titleOptionsMenuEnabled: false
    property bool projectActionEnabled: true
    property bool contextActionEnabled: true
    property bool dashboardActionEnabled: true
    property int collapsibleAreaAdjust: 0

    // Written by the controllers when a list is shown.
    property string projectUID: ""
    property string projectTitle: ""
    property string projectType: ""
    property string projectCategory: ""
    property string projectFlagged: ""
    property string displaySpanSubtitle: ""
    property bool viewFilterSelectionEnabled: true
    property bool viewStyleSelectionEnabled: true
    property bool groupStyleSelectionEnabled: true
    property bool columnStyleSelectionEnabled: true
    property bool projectIsSharedByMe: false
    property bool joinedProjectAsTeamMember: false
    property bool joinedProjectAsManager: false
    property bool projectIsReadOnly: false
    // Nothing writes the owner; a name would only add the separator.
    property string joinedProjectOwner: ""
    property int itemSortOrder: 0
    property int historyCount: 0
    property int forwardHistoryCount: 0
    property int currentMapStyle: 0
    property int currentGroupingStyle: 0
    property int currentColumnStyle: 0
    property real currentScaleFactor: 1
    property string projectDuration: ""
    property int projectProgressValue: 0
    // The controller writes the percentage as text beside the value.
    property string projectProgress: ""

    // Derived values.
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool showProjectIcon: width > 400 * pixelScaleFactor
    property bool showMinimalButtonSet: 20 * pixelScaleFactor + 5 * stylePickerWidth > width
    property bool showHistoryButtonSet: 20 * pixelScaleFactor + 7 * stylePickerWidth < width
    property bool __projectActionAvailable: projectActionEnabled && !projectIsReadOnly && !joinedProjectAsTeamMember
    property bool __contextActionAvailable: contextActionEnabled
    property bool __dashboardActionAvailable: dashboardActionEnabled
    property bool anyActionAvailable: __projectActionAvailable || __contextActionAvailable || __dashboardActionAvailable
    property bool anyActionDisplayed: projectActionDisplayed || contextActionDisplayed || dashboardActionDisplayed
    property int globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property int fontRenderType: globalFontRenderType
    property int subtitleLineHeight: subtitleFontSize + 2 * stylePickerInset
    property int searchFormHeight: 152 * pixelScaleFactor
    property int collapsibleAreaHeight: showSearchModeOptions
                                        ? searchFormHeight
                                        : (subtitleShown ? subtitleLineHeight : 0) + stylePickerHeight + stylePickerInset
    // A read-only list adds more than its strip's own height.
    implicitHeight: (showSearchModeOptions ? searchFormHeight
                                           : showCompact ? collapsibleAreaHeight
                                                         : mapExtTopBarProjectTitlePicker.naturalHeight
                                                           + collapsibleAreaHeight + stylePickerInset)
                    + (!showSearchModeOptions && projectIsReadOnly ? 104 * pixelScaleFactor : 0)

    // Metrics by platform, then those of every platform.
    property int stylePickerHeight: platformMetric([20, 20, 20, 32, 32, 32])
    property int stylePickerWidth: platformMetric([32, 32, 32, 48, 48, 48])
    property int titleFontSize: platformMetric([18, 18, 24, 28, 28, 24])
    property int subtitleFontSize: platformMetric([9, 9, 10, 11, 11, 10])
    property int viewStyleFontSize: platformMetric([12, 12, 13, 11, 13, 10])
    property int projectCalcFontSize: platformMetric([10, 11, 11, 12, 12, 11])
    property int readOnlyFontSize: platformMetric([9, 10, 10, 10, 10, 10])
    property int stylePickerInset: 4 * pixelScaleFactor
    property int stylePickerSmallWidth: 32 * pixelScaleFactor
    property int labelWidth: 64 * pixelScaleFactor
    property int labelHeight: 21 * pixelScaleFactor
    property int labelRadius: 8 * pixelScaleFactor

    // runsOnTinyScreen is the host's, found through the scope.
    property font titleFont: runsOnTinyScreen ? KDTheme.regularFont(titleFontSize) : KDTheme.semiBoldFont(titleFontSize)
    property font subtitleFont: KDTheme.lightFont(subtitleFontSize)
    property font projectCalcFont: KDTheme.lightFont(projectCalcFontSize)
    property font readOnlyFont: KDTheme.lightFont(readOnlyFontSize)
    property font viewStyleFont: kdPlatformOS === "android" ? KDTheme.regularFont(viewStyleFontSize)
                                                             : KDTheme.lightFont(viewStyleFontSize)
    property font tabFont: KDTheme.lightFont(10 * pixelScaleFactor)

    property color labelColor: darkColorMode ? "black" : "white"
    property color mapStyleSelectionBorderColor: "#30ffffff"
    property color divisionLineColor: uiStyle === 0 ? KDTheme.uiLightTableBackgroundColor()
                                    : uiStyle === 1 ? KDTheme.uiDarkTableBackgroundColor() : "#909090"
    property color textColor: "white"
    property color textColorInactive: "black"
    property color boxFillColor: "#4d9adf"
    property color boxFillColorInactive: "#e2e1e6"

    // The centre of the lower edge of the menu dots; the picker's top
    // margin enters twice, once through the dots' place in the header.
    property int dropMenuInsetX: mapExtTopBarProjectTitlePicker.anchors.leftMargin + dropMenuIcon.x
                                 + Math.floor(dropMenuIcon.width / 2) + _deviceMarginLeftInset
    property int dropMenuInsetY: mapExtTopBarProjectTitlePicker.anchors.topMargin
                                 + mapExtTopBarProjectTitlePicker.y + dropMenuIcon.y + dropMenuIcon.height
    // The centres of the menu buttons' lower edges.
    property int viewFilterMenuInsetX: menuInsetX(mapExtTopBarViewFilterButton_)
    property int viewFilterMenuInsetY: menuInsetY(mapExtTopBarViewFilterButton_)
    property int viewStyleMenuInsetX: menuInsetX(mapExtTopBarViewStyleButton_)
    property int viewStyleMenuInsetY: menuInsetY(mapExtTopBarViewStyleButton_)
    property int groupStyleMenuInsetX: menuInsetX(mapExtTopBarGroupStyleButton_)
    property int groupStyleMenuInsetY: menuInsetY(mapExtTopBarGroupStyleButton_)
    property int columnStyleMenuInsetX: menuInsetX(mapExtTopBarColumnStyleButton_)
    property int columnStyleMenuInsetY: menuInsetY(mapExtTopBarColumnStyleButton_)

    // The search options the scene controller reads for the next search.
    property alias filterForCompletedActive: filterForCompleted_.active
    property alias filterForCompletedOption: filterForCompletedOptions_.segmentSelected
    property alias filterForEisenhowerActive: filterForEisenhower_.active
    property alias filterForEisenhowerOption: filterForEisenhowerOptions_.segmentSelected
    property alias filterForReviewDateActive: filterForReviewDate_.active
    property alias filterForReviewDateOption: filterForReviewDateOptions_.segmentSelected
    property alias filterLimitActive: filterLimit_.active
    property alias filterLimitRows: filterLimit_.limit

    readonly property bool touchLayout: kdPlatformOS === "android" || kdPlatformOS === "ios"
    readonly property bool roundedCorners: kdPlatformOS === "osx" || kdPlatformOS === "ios"
    readonly property bool subtitleShown: !showCompact

    signal projectSettingsClicked()
    signal contextSettingsClicked()
    signal dashboardSettingsClicked()
    signal optionsMenuClicked()
    signal viewFilterSelectionRequested()
    signal viewStyleSelectionRequested()
    signal groupStyleSelectionRequested()
    signal columnStyleSelectionRequested()

    onCollapsibleAreaAdjustChanged: trace("mapExtTopBar onCollapsibleAreaAdjustChanged: " + collapsibleAreaAdjust)

    ContainerShared { id: shared }

    function trace(text) { shared.trace(text) }

    // The value of the platform's column: windows, winrt, osx, android,
    // ios, any other; in pixels of the scale.
    function platformMetric(values) {
        var column = ["windows", "winrt", "osx", "android", "ios"].indexOf(kdPlatformOS)
        return values[column < 0 ? 5 : column] * pixelScaleFactor
    }

    function menuInsetX(button) {
        return mapExtTopBarMenuButtonRow.x + button.x + Math.floor(button.width / 2) + _deviceMarginLeftInset
    }

    function menuInsetY(button) {
        return mapExtTopBarCollapsibleAreaClip.y + mapExtTopBarMenuButtonRow.y + button.height
    }

    // Grouping and columns name the zoom unless it is 100, as a whole
    // percentage: the zoom steps in tenths, and 1.1 × 100 is not 110 in
    // floating point.
    function scaleSuffix() {
        return currentScaleFactor === 1 ? "" : ", " + Math.round(currentScaleFactor * 100) + "%"
    }

    function sortOrderLabel() {
        var labels = [qsTr("Important"), qsTr("Priority"), qsTr("Most Recent"), qsTr("Due Next"), qsTr("Alphabet"),
                      qsTr("Manual")]
        return itemSortOrder >= 0 && itemSortOrder < labels.length ? labels[itemSortOrder] : qsTr("Sort by")
    }

    function viewStyleLabel() {
        var labels = [qsTr("Diagram"), qsTr("WBS"), qsTr("List"), qsTr("View"), qsTr("Kanban"), qsTr("Eisenhower"),
                      qsTr("Gantt")]
        return currentMapStyle >= 0 && currentMapStyle < labels.length ? labels[currentMapStyle] : qsTr("View")
    }

    function groupStyleLabel() {
        var labels = [qsTr("Ungrouped"), qsTr("By Project")]
        return currentGroupingStyle >= 0 && currentGroupingStyle < labels.length
                ? labels[currentGroupingStyle] + scaleSuffix() : qsTr("Ungrouped")
    }

    // The layouts' zoom shows through the suffix: 2 Columns at 50 is
    // "2 Columns, 50%".
    function columnStyleLabel() {
        var labels = [qsTr("1 Column"), qsTr("2 Columns"), qsTr("2 Columns"), qsTr("2 Columns"), qsTr("3 Columns"),
                      qsTr("3 Columns"), qsTr("3 Columns")]
        return currentColumnStyle >= 0 && currentColumnStyle < labels.length
                ? labels[currentColumnStyle] + scaleSuffix() : qsTr("1 Column")
    }

    // Each search asks the controller to rebuild the list; it reads the
    // options back by name then.
    function runSearch() {
        if (searchUpdatesEnabled && shared.sceneController())
            QtHandler.startSearch()
    }

    // Shared by me says all; else the access, the read-only mark, the
    // owner's separator and the span, each with its own blanks.
    function subtitleText() {
        if (projectIsSharedByMe)
            return qsTr("Shared with Others")
        var text = ""
        if (joinedProjectAsManager)
            text += qsTr("Project Manager Access ")
        else if (joinedProjectAsTeamMember)
            text += qsTr("Team Member Access ")
        if (projectIsReadOnly)
            text += qsTr(" (Read Only) ")
        if (joinedProjectOwner !== "")
            text += qsTr("> ")
        return text + displaySpanSubtitle
    }

    // The first action the list offers opens from its title.
    function clickTitle() {
        trace("mapExtTopBarProjectTitlePickerMouseArea onClicked")
        mapExtTopBarProjectTitlePicker.color = "transparent"
        if (__projectActionAvailable)
            projectSettingsClicked()
        else if (__contextActionAvailable)
            contextSettingsClicked()
        else if (__dashboardActionAvailable)
            dashboardSettingsClicked()
        else if (titleOptionsMenuEnabled)
            optionsMenuClicked()
    }

    // Takes only the clicks no other part of the bar takes.
    MouseArea {
        anchors.fill: parent
        onClicked: if (shared.sceneController()) QtHandler.deselectAll()
    }

    Rectangle {
        id: mapExtBackground
        objectName: "mapExtBackground"
        anchors.fill: parent
        opacity: 1
        color: backgroundColor
    }

    Item {
        id: mapExtTopBarHeader
        objectName: "mapExtTopBarHeader"
        anchors.fill: parent
        anchors.leftMargin: _deviceMarginLeftInset
        anchors.rightMargin: _deviceMarginRightInset
        visible: !showSearchModeOptions

        Rectangle {
            id: mapExtTopBarProjectTitlePicker
            objectName: "mapExtTopBarProjectTitlePicker"

            // The bar's height counts the picker at this height; only a
            // host lower than that makes the picker lower.
            readonly property int naturalHeight: mapExtTopBarProjectTitle.implicitHeight
                                                 + (touchLayout ? 2 : 4) * pixelScaleFactor

            anchors.left: parent.left
            anchors.leftMargin: (touchLayout ? 2 : 12) * pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: (touchLayout ? 2 : showCompact ? 4 : 8) * pixelScaleFactor
            width: (showProjectIcon ? mapExtTopBarProjectIcon.width + 4 * pixelScaleFactor : 0)
                   + mapExtTopBarProjectTitle.width + dropMenuIcon.width
                   + dropMenuIcon.anchors.leftMargin + 8 * pixelScaleFactor
            height: Math.min(naturalHeight, parent.height)
            color: "transparent"
            border.color: mapStyleSelectionBorderColor
            border.width: anyActionDisplayed ? 1 : 0
            radius: roundedCorners ? 2 * pixelScaleFactor : 0
            clip: true

            onVisibleChanged: color = "transparent"

            Accessible.name: "TopbarMenuHeaderDisplayViewSettingsButton"
            Accessible.role: Accessible.Button
            Accessible.onPressAction: clickTitle()

            Image {
                id: mapExtTopBarProjectIcon
                objectName: "mapExtTopBarProjectIcon"
                anchors.left: parent.left
                anchors.leftMargin: mapExtTopBarPickerMyDay.width / 2 - width / 2 + 2 * pixelScaleFactor
                anchors.verticalCenter: mapExtTopBarProjectTitle.verticalCenter
                anchors.verticalCenterOffset: -1 * pixelScaleFactor
                width: 24 * pixelScaleFactor
                height: 24 * pixelScaleFactor
                visible: showProjectIcon && !showCompact
                source: shared.sceneController()
                        ? QtHandler.projectIconPath(projectUID, projectType, projectCategory, projectFlagged, 0, !darkColorMode)
                        : ""
            }

            Text {
                id: mapExtTopBarProjectTitle
                objectName: "mapExtTopBarProjectTitle"

                // What the line keeps beside the title: the icon, the dots
                // and their margins, and 16 at the end.
                readonly property real reservedWidth: (showProjectIcon ? mapExtTopBarProjectIcon.width
                                                                         + 4 * pixelScaleFactor : 0)
                                                      + dropMenuIcon.width + dropMenuIcon.anchors.leftMargin
                                                      + 8 * pixelScaleFactor + 16 * pixelScaleFactor

                anchors.left: showProjectIcon ? mapExtTopBarProjectIcon.right : parent.left
                anchors.leftMargin: 4 * pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: 2 * pixelScaleFactor
                anchors.bottom: parent.bottom
                width: Math.max(0, Math.min(implicitWidth, mapExtTopBarHeader.width - reservedWidth))
                visible: !showCompact
                text: projectTitle
                textFormat: Text.PlainText
                font: titleFont
                color: labelColor
                renderType: fontRenderType
                elide: Text.ElideRight
            }

            Item {
                id: dropMenuIcon
                objectName: "dropMenuIcon"

                property int dotSize: 4 * pixelScaleFactor
                property int dotSpacing: 2 * pixelScaleFactor
                property color dotColor: labelColor

                anchors.left: mapExtTopBarProjectTitle.right
                anchors.leftMargin: 8 * pixelScaleFactor
                anchors.verticalCenter: mapExtTopBarProjectTitle.verticalCenter
                width: 19 * pixelScaleFactor
                height: mapExtTopBarProjectTitle.height
                visible: !showCompact && titleOptionsMenuEnabled

                Row {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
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

            // Tints only while the list offers an action.
            MouseArea {
                id: mapExtTopBarProjectTitlePickerMouseArea
                objectName: "mapExtTopBarProjectTitlePickerMouseArea"
                anchors.fill: parent
                hoverEnabled: KDTheme.uiFeatureMouseHoverSupported()
                onEntered: parent.color = anyActionAvailable ? "#30ffffff" : "transparent"
                onPressed: parent.color = anyActionAvailable ? "#50ffffff" : "transparent"
                onReleased: parent.color = "transparent"
                onExited: parent.color = "transparent"
                onClicked: clickTitle()
            }
        }

        // Hidden as soon as it would reach the title picker.
        Row {
            id: mapExtTopBarProgressRow
            objectName: "mapExtTopBarProgressRow"
            anchors.right: parent.right
            anchors.rightMargin: 12 * pixelScaleFactor
            anchors.verticalCenter: mapExtTopBarProjectTitlePicker.verticalCenter
            height: mapExtTopBarProjectTitlePicker.height
            spacing: 8 * pixelScaleFactor
            visible: !showCompact && x > mapExtTopBarProjectTitlePicker.x + mapExtTopBarProjectTitlePicker.width

            Text {
                objectName: "mapExtTopBarProjectDuration"
                anchors.verticalCenter: parent.verticalCenter
                text: projectDuration
                textFormat: Text.PlainText
                font: projectCalcFont
                color: labelColor
                renderType: fontRenderType
            }

            ProgressCircle {
                objectName: "mapExtTopBarProgressCircle"
                anchors.verticalCenter: parent.verticalCenter
                height: 24 * pixelScaleFactor
                width: height
                pixelScaleFactor: mapExtTopBar.pixelScaleFactor
                percentValue: projectProgressValue
                outlineColor: labelColor
                fillColor: labelColor
                visible: percentValue > 1
            }
        }

        // The band rolls up from its lower edge as the host raises
        // collapsibleAreaAdjust; the subtitle goes first.
        Item {
            id: mapExtTopBarCollapsibleAreaClip
            objectName: "mapExtTopBarCollapsibleAreaClip"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: collapsibleAreaHeight - collapsibleAreaAdjust
            clip: true

            Item {
                id: mapExtTopBarCollapsibleArea
                objectName: "mapExtTopBarCollapsibleArea"
                anchors.fill: parent

                Text {
                    id: mapExtTopBarProjectSubtitle
                    objectName: "mapExtTopBarProjectSubtitle"
                    anchors.left: parent.left
                    anchors.leftMargin: touchLayout ? (mapExtTopBarProjectIcon.visible ? mapExtTopBarProjectIcon.x
                                                                                        : mapExtTopBarProjectTitle.x)
                                                      + 3 * pixelScaleFactor
                                                    : 18 * pixelScaleFactor
                    anchors.right: parent.right
                    anchors.bottom: mapExtTopBarPickerMyDay.top
                    anchors.bottomMargin: 4 * pixelScaleFactor
                    visible: subtitleShown
                    text: subtitleText()
                    textFormat: Text.PlainText
                    font: subtitleFont
                    color: labelColor
                    renderType: fontRenderType
                    wrapMode: Text.NoWrap
                }

                BandButton {
                    id: mapExtTopBarPickerMyDay
                    bar: mapExtTopBar
                    objectName: "mapExtTopBarPickerMyDay"
                    anchors.left: parent.left
                    imageName: "ToolbarMyDayButton"
                    Accessible.name: "TopbarMenuHeaderDisplayMyDayButton"
                    onClicked: if (shared.sceneController()) QtHandler.toggleMyDayPanel()
                }

                // The controller goes nowhere without an entry; the arrows
                // only dim.
                BandButton {
                    id: mapExtTopBarHistoryBack
                    bar: mapExtTopBar
                    objectName: "mapExtTopBarHistoryBack"
                    anchors.left: mapExtTopBarPickerMyDay.right
                    visible: showHistoryButtonSet
                    imageName: "LeftArrow"
                    imageOpacity: historyCount > 1 ? 1 : 0.42
                    Accessible.name: "TopbarMenuHeaderDisplayPrevFromHistoryButton"
                    onClicked: if (shared.sceneController()) QtHandler.goToPrevInHistory()
                }

                BandButton {
                    id: mapExtTopBarHistoryNext
                    bar: mapExtTopBar
                    objectName: "mapExtTopBarHistoryNext"
                    anchors.left: mapExtTopBarHistoryBack.right
                    visible: showHistoryButtonSet
                    imageName: "RightArrow"
                    imageOpacity: forwardHistoryCount > 0 ? 1 : 0.42
                    traceName: "MapExtTopBar mapExtTopBarHistoryNext"
                    Accessible.name: "TopbarMenuHeaderDisplayNextFromHistoryButton"
                    onClicked: if (shared.sceneController()) QtHandler.goToNextInHistory()
                }

                // The controller chooses the buttons a list shows; the
                // last spacer keeps the last one 6 from the edge.
                Row {
                    id: mapExtTopBarMenuButtonRow
                    objectName: "mapExtTopBarMenuButtonRow"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4 * pixelScaleFactor
                    height: stylePickerHeight
                    spacing: 2 * pixelScaleFactor

                    MenuButton {
                        id: mapExtTopBarViewFilterButton_
                        bar: mapExtTopBar
                        objectName: "mapExtTopBarViewFilterButton_"
                        labelName: "mapExtTopBarViewFilter_"
                        caretName: "dropMenuIconViewFilter_"
                        visible: viewFilterSelectionEnabled
                        label: sortOrderLabel()
                        Accessible.name: "TopbarMenuHeaderDisplayViewFilterButton"
                        onClicked: viewFilterSelectionRequested()
                    }
                    MenuSpacer { bar: mapExtTopBar; visible: viewStyleSelectionEnabled }
                    MenuButton {
                        id: mapExtTopBarViewStyleButton_
                        bar: mapExtTopBar
                        objectName: "mapExtTopBarViewStyleButton_"
                        labelName: "mapExtTopBarViewStyle_"
                        caretName: "dropMenuIconViewStyle_"
                        visible: viewStyleSelectionEnabled
                        label: viewStyleLabel()
                        Accessible.name: "TopbarMenuHeaderDisplayViewStyleButton"
                        onClicked: viewStyleSelectionRequested()
                    }
                    MenuSpacer { bar: mapExtTopBar; visible: groupStyleSelectionEnabled }
                    MenuButton {
                        id: mapExtTopBarGroupStyleButton_
                        bar: mapExtTopBar
                        objectName: "mapExtTopBarGroupStyleButton_"
                        labelName: "mapExtTopBarGroupStyle_"
                        caretName: "dropMenuIconGroupStyle_"
                        visible: groupStyleSelectionEnabled
                        label: groupStyleLabel()
                        Accessible.name: "TopbarMenuHeaderDisplayGroupStyleButton"
                        onClicked: groupStyleSelectionRequested()
                    }
                    MenuSpacer { bar: mapExtTopBar; visible: columnStyleSelectionEnabled }
                    MenuButton {
                        id: mapExtTopBarColumnStyleButton_
                        bar: mapExtTopBar
                        objectName: "mapExtTopBarColumnStyleButton_"
                        labelName: "mapExtTopBarColumnStyle_"
                        caretName: "dropMenuIconColumnStyle_"
                        visible: columnStyleSelectionEnabled
                        label: columnStyleLabel()
                        Accessible.name: "TopbarMenuHeaderDisplayColumnStyleButton"
                        onClicked: columnStyleSelectionRequested()
                    }
                    MenuSpacer { bar: mapExtTopBar }
                }
            }
        }
    }

    // Takes the header's place while the user searches; rolls up from its
    // top as the band does, the limit row last.
    Rectangle {
        id: mapExtTopBarSearchOptionsHeader
        objectName: "mapExtTopBarSearchOptionsHeader"
        anchors.left: parent.left
        anchors.leftMargin: _deviceMarginLeftInset
        anchors.right: parent.right
        anchors.rightMargin: _deviceMarginRightInset
        anchors.bottom: parent.bottom
        height: collapsibleAreaHeight - collapsibleAreaAdjust
        color: "transparent"
        visible: showSearchModeOptions
        clip: true

        Column {
            id: filterOptionsColumn_
            objectName: "filterOptionsColumn_"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * pixelScaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            width: (kdPlatformOS === "osx" ? 480 : 320) * pixelScaleFactor

            SearchOptionRow {
                id: filterForCompleted_
                bar: mapExtTopBar
                objectName: "filterForCompleted_"
                label: "Completed"

                MapExtInspectorInlinePicker2Elements {
                    id: filterForCompletedOptions_
                    objectName: "filterForCompletedOptions_"
                    anchors.left: parent.left
                    anchors.leftMargin: labelWidth + 4 * pixelScaleFactor
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    pixelScaleFactor: mapExtTopBar.pixelScaleFactor
                    isActive: filterForCompleted_.active
                    segment0Title: qsTr("Open")
                    segment1Title: qsTr("Completed")
                    onTriggered: filterForCompleted_.choose(filterForCompletedOptions_, newSegment)
                }
            }

            SearchOptionRow {
                id: filterForEisenhower_
                bar: mapExtTopBar
                objectName: "filterForEisenhower_"
                label: "Eisenhower"

                MapExtInspectorInlinePicker4Elements {
                    id: filterForEisenhowerOptions_
                    objectName: "filterForEisenhowerOptions_"
                    anchors.left: parent.left
                    anchors.leftMargin: labelWidth + 4 * pixelScaleFactor
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    pixelScaleFactor: mapExtTopBar.pixelScaleFactor
                    isActive: filterForEisenhower_.active
                    segment0Title: qsTr("None")
                    segment1Title: qsTr("Important")
                    segment2Title: qsTr("Urgent")
                    segment3Title: qsTr("Urgent&Important")
                    onTriggered: filterForEisenhower_.choose(filterForEisenhowerOptions_, newSegment)
                }
            }

            SearchOptionRow {
                id: filterForReviewDate_
                bar: mapExtTopBar
                objectName: "filterForReviewDate_"
                label: "Review"

                MapExtInspectorInlinePicker3Elements {
                    id: filterForReviewDateOptions_
                    objectName: "filterForReviewDateOptions_"
                    anchors.left: parent.left
                    anchors.leftMargin: labelWidth + 4 * pixelScaleFactor
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    pixelScaleFactor: mapExtTopBar.pixelScaleFactor
                    isActive: filterForReviewDate_.active
                    segment0Title: qsTr("Overdue")
                    segment1Title: qsTr("Date Set")
                    segment2Title: qsTr("No Date")
                    onTriggered: filterForReviewDate_.choose(filterForReviewDateOptions_, newSegment)
                }
            }

            Item {
                objectName: "filterLimitRow_"
                width: parent.width
                height: 32 * pixelScaleFactor

                // 15 rows while on; each click searches again.
                LabelBox {
                    id: filterLimit_
                    bar: mapExtTopBar
                    objectName: "filterLimit_"

                    property bool active: true
                    property int limit: active ? 15 : -1

                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    switchedOn: active
                    textName: "filterLimitText_"
                    text: limit > 0 ? qsTr("Limit") + ": " + limit : qsTr("No Limit")

                    MouseArea {
                        objectName: "filterLimitMouseArea_"
                        anchors.fill: parent
                        onClicked: {
                            filterLimit_.active = !filterLimit_.active
                            runSearch()
                        }
                    }
                }

                // Saves nothing yet; it takes its clicks so that they clear
                // no selection.
                LabelBox {
                    bar: mapExtTopBar
                    objectName: "saveButtonBox_"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    switchedOn: showSearchModeSaveable
                    visible: showSearchModeSaveable
                    textName: "saveButton_"
                    text: qsTr("Save")

                    MouseArea {
                        objectName: "saveButtonMouseArea_"
                        anchors.fill: parent
                    }
                }
            }
        }
    }

    // Directly below the header while the list may not be changed.
    Rectangle {
        id: readOnlyOverlay_
        objectName: "readOnlyOverlay_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: mapExtTopBarHeader.bottom
        height: 12 * pixelScaleFactor
        color: "#80b73135"
        visible: (projectIsReadOnly || joinedProjectAsTeamMember) && !showSearchModeOptions

        Rectangle {
            objectName: "readOnlyOverlayLine_"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: divisionLineColor
        }

        Text {
            objectName: "readOnlyOverlayText_"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Read Only")
            textFormat: Text.PlainText
            font: readOnlyFont
            color: "white"
            renderType: fontRenderType
        }
    }
}
