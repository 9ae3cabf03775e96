import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0
import "../Inspector"

// The project settings inspector: the shown project's values as the scene
// controller writes them, the style its rows read, the header with the
// title, flag and category tabs, and the scrolling column of rows. The
// loading step pushes the values into the controls; every change goes
// straight to a controller slot, never while the controller fills.
Rectangle {
    id: mapExtProjectSettingsInspector
    objectName: "mapExtProjectSettingsInspector"
    focus: true

    // ---------------------------------------------------- host and state

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property bool inspectorDarkUIStyle: false
    property bool itemIsLoading: false
    property bool isEditing: false
    property bool useInPlacePickers: true

    // --------------------------------------------------- the project

    property string projectUID: ""
    property string projectTitle: ""
    property string projectParentUID: ""
    property string projectParentTitle: ""
    property int projectIsFlagged: 0
    property int projectRunStatus: 0
    property int projectStatus: 0
    property int projectBackgroundColor: 0
    property int projectCategory: 0
    property bool projectHasNote: false
    property string projectNote: ""
    property string projectReviewDTS: ""
    property string projectStartDTS: ""
    property int projectStartYear: 0
    property int projectStartMonth: 0
    property int projectStartDay: 0
    property string projectEndDTS: ""
    property int projectEndYear: 0
    property int projectEndMonth: 0
    property int projectEndDay: 0
    property int projectDefaultViewStyleBehaviour: 0
    property int projectDefaultViewStyle: 0
    property bool displayProjectOnDashboard: false
    property int projectDefaultsBehaviour: 0
    property int defaults_taskPriority: 0
    property int defaults_taskAIDType: 0
    property string projectCreatedDTS: ""
    property string projectModifiedDTS: ""

    // Chip counts, written after the chip rows are filled.
    property int raci_O_PillCount: 0
    property int raci_B_PillCount: 0
    property int raci_P_PillCount: 0
    property int raci_T_PillCount: 0
    property int defaultsContextPillCount: 0
    property int defaults_raci_R_PillCount: 0
    property int defaults_raci_A_PillCount: 0
    property int defaults_raci_C_PillCount: 0
    property int defaults_raci_I_PillCount: 0

    // ----------------------------------------------------- the style

    property color activatedTextColor: inspectorDarkUIStyle ? "white" : "black"
    property color deactivatedTextColor: inspectorDarkUIStyle ? "#d0ffffff" : "#9a9a9a"
    property color divisionLineColor: inspectorDarkUIStyle ? "#252525" : "#c8c7cc"
    property color labelLineBackgroundColor: inspectorDarkUIStyle ? "#a2000000" : "#a2ffffff"
    property color titleInputBackgroundColor: labelLineBackgroundColor
    property color titleInputLabelColor: inspectorDarkUIStyle ? "white" : "black"
    property color markerActiveColor: "#4d9ade"

    property bool runsOnDesktop: kdPlatformOS !== "android" && kdPlatformOS !== "ios"
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property int labelLineHeight: scaled(32, 38, 48, 48)
    property bool enableSectionSpacer: true
    property int sectionSpacerHeight: scaled(24, 24, 32, 32)
    property int titleFontSize: layoutFontBaseSize + scaled(4, 4, 6, 6)
    property int pickerButtonSize: scaled(20, 28, 32, 32)
    property int pickerButtonRadius: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.pickerButtonRadius() : 0
    property int pickerButtonFontSize: layoutFontBaseSize + scaled(2, 2, 2, 5)
    property int labelFontSize: layoutFontBaseSize + scaled(0, 2, 5, 5)
    property int labelDetailsFontSize: layoutFontBaseSize - 1 * pixelScaleFactor
    property int labelInfoFontSize: layoutFontBaseSize + scaled(-3, -3, 2, 2)

    property font titleFont: runsOnDesktop ? KDTheme.lightFont(titleFontSize) : KDTheme.thinFont(titleFontSize)
    property font pickerButtonFont: KDTheme.lightFont(pickerButtonFontSize)
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property font labelDetailsFont: KDTheme.lightFont(labelDetailsFontSize)
    property font labelInfoFont: KDTheme.lightFont(labelInfoFontSize)

    // ----------------------------------------------------- functions

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // The platform's column of the metrics, scaled; Windows takes the
    // desktop's.
    function scaled(desktop, winrt, android, ios) {
        var value = kdPlatformOS === "winrt" ? winrt : kdPlatformOS === "android" ? android
                  : kdPlatformOS === "ios" ? ios : desktop
        return value * pixelScaleFactor
    }

    function hasSelectedText() { return extInspectorTitleInput.hasSelectedText() }
    function selectedText() { return extInspectorTitleInput.selectedText() }
    function deleteSelectedText() { extInspectorTitleInput.deleteSelectedText() }
    function pasteText(text) { extInspectorTitleInput.pasteText(text) }
    function undo() { extInspectorTitleInput.undo() }
    function redo() { extInspectorTitleInput.redo() }
    function isUndoAvailable() { return extInspectorTitleInput.isUndoAvailable() }
    function isRedoAvailable() { return extInspectorTitleInput.isRedoAvailable() }
    function selectAll() { extInspectorTitleInput.selectAll() }

    function editTitle() { extInspectorTitleInput.edit() }
    function deactivateEdit() { extInspectorTitleInput.endEdit(true) }
    function activateFirstInputOnPanel() {}

    // A title being edited but not changed stays in its edit.
    function reviewAllDataForChanges() {
        if (extInspectorTitleInput.isModified)
            extInspectorTitleInput.endEdit(true)
    }

    // A choice on one of the inspector's segmented or colour controls: the
    // edits end and the pickers close either way; a controller fill, which
    // sets the controls and so makes them report, stores nothing and
    // leaves them as filled. The controller gets the choice first, then
    // the control shows it (segmented controls never select themselves),
    // then whatever else follows it. The setter is a controller slot's
    // name taking the uid and the value, or a function of the value.
    function storeChoice(control, property, setter, value, follow) {
        QtHandler.endEdit(true)
        QtHandler.closeAllPickers()
        if (itemIsLoading)
            return
        if (typeof setter === "function")
            setter(value)
        else
            QtHandler[setter](projectUID, value)
        control[property] = value
        if (follow)
            follow(value)
    }

    // A button of a row with an in-place picker: a press on the button
    // whose value the picker edits opens or closes it; another button's
    // press makes the picker edit its value and opens it. Rows with one
    // button pass no index. Returns whether the picker is open.
    function toggleInPlacePicker(row, index) {
        if (index === undefined || row.inPlacePickerActive === index) {
            row.inPlacePickerVisible = !row.inPlacePickerVisible
        } else {
            row.inPlacePickerActive = index
            row.inPlacePickerVisible = true
        }
        return row.inPlacePickerVisible
    }

    // A row label that always shows content.
    function setActiveLabel(label, text) {
        label.text = text
        label.color = activatedTextColor
    }

    // A segmented picker's titles, in the order of its segments.
    function setSegmentTitles(picker, titles) {
        for (var i = 0; i < titles.length; ++i)
            picker["segment" + i + "Title"] = titles[i]
    }

    // The parent list: no Inbox, and "Top Level" first.
    function resetParentProjectList() {
        QtHandler.resetProjectModelForSelector("extInspectorProjectSettingsInPlacePickerSelector", "", false, true)
    }

    // ------------------------------------------------ the loading step

    // Brings the controls in line with the values just written; the
    // controls' own bindings follow the rest. Nothing here looks at
    // itemIsLoading: the handlers that store do.
    function initUIFromValues() {
        // Line counts and margins of the rows' previews, worked out anew at
        // each call.
        var timelineEntries = 0
        var topMargin = 0

        trace("mapExtProjectSettingsInspector initUIFromValues: " + projectRunStatus)

        extInspectorTitleInput.itemTitle = projectTitle
        extInspectorTitleInput.defaultText = projectTitle
        extInspectorTitleInput.itemIsFlagged = (projectIsFlagged & 1) === 1

        extInspectorProjectStatusPicker.segmentSelected = projectRunStatus
        extInspectorProjectStatusPicker.segment0Title = qsTr("Active")
        extInspectorProjectStatusPicker.segment1Title = qsTr("On Hold")
        extInspectorProjectStatusPicker.segment2Title = qsTr("Cancelled")
        extInspectorProjectStatusPicker.segment3Title = qsTr("Completed")

        extInspectorTypePicker.segmentSelected = projectCategory

        extInspectorNoteLabel.color = projectHasNote ? activatedTextColor : deactivatedTextColor
        extInspectorNoteLabel.text = qsTr("Note")
        extInspectorNote.showNotePreview = projectHasNote
        extInspectorNotePreview.text = projectHasNote ? projectNote : ""

        var dates = [projectReviewDTS, projectStartDTS, projectEndDTS]
        timelineEntries = dates.filter(function(text) { return text !== "" }).length
        extInspectorTimeline.timelineEntries = timelineEntries
        extInspectorTimelineLabel.color = timelineEntries > 0 ? activatedTextColor : deactivatedTextColor
        extInspectorTimelineLabel.text = qsTr("Timeline")
        // An empty date's line keeps its text and margin; it is hidden.
        var lines = [extInspectorTimelineNextReviewPreviewLabel, extInspectorTimelineStartPreviewLabel,
                     extInspectorTimelineEndPreviewLabel]
        var prefixes = [qsTr("Review: "), qsTr("Start: "), qsTr("End: ")]
        for (var i = 0; i < 3; ++i) {
            if (dates[i] === "")
                continue
            lines[i].anchors.topMargin = topMargin
            lines[i].text = prefixes[i] + dates[i]
            topMargin += 14 * pixelScaleFactor
        }
        if (extInspectorTimeline.inPlacePickerVisible) {
            if (extInspectorTimeline.inPlacePickerActive === 0)
                extInspectorTimeline.moveCalendarTo(0)
            if (extInspectorTimeline.inPlacePickerActive === 1)
                extInspectorTimeline.moveCalendarTo(1)
        }

        // participants
        extInspectorRACI.fill(qsTr("Participants"), [qsTr("Owner:"), qsTr("Board:"), qsTr("Manager:"), qsTr("Team:")])

        // parent project, view style and dashboard
        setActiveLabel(extInspectorProject.label, projectParentUID !== "" ? qsTr("Part of ") + projectParentTitle
                                                                         : qsTr("Top Level Project"))
        setActiveLabel(extInspectorDefaultViewStyle.label, qsTr("Default View"))
        extInspectorDefaultViewStylePicker.segmentSelected = projectDefaultViewStyleBehaviour
        setSegmentTitles(extInspectorDefaultViewStylePicker, [qsTr("System"), qsTr("Project")])
        extInspectorViewStyle.visible = projectDefaultViewStyleBehaviour === 1
        setActiveLabel(extInspectorViewStyle.label, qsTr("View Style"))
        extInspectorViewStylePicker.segmentSelected = projectDefaultViewStyle
        setSegmentTitles(extInspectorViewStylePicker, [qsTr("Remember"), qsTr("Task List"), qsTr("Mind Map"),
                                                       qsTr("WBS"), qsTr("Kanban"), qsTr("Eisenhower")])
        setActiveLabel(extInspectorDashboard.label, qsTr("Dashboard"))
        extInspectorDashboardPicker.segmentSelected = displayProjectOnDashboard ? 1 : 0
        setSegmentTitles(extInspectorDashboardPicker, [qsTr("Hide"), qsTr("Show")])

        // task defaults
        setActiveLabel(extInspectorDefaults.label, qsTr("Defaults"))
        extInspectorDefaultsPicker.segmentSelected = projectDefaultsBehaviour
        setSegmentTitles(extInspectorDefaultsPicker, [qsTr("None"), qsTr("Inherit"), qsTr("Values")])
        // The value rows show with Values only; a choice shows or hides them
        // through the reload its setter starts.
        extInspectorDefaultsPriority.visible = projectDefaultsBehaviour === 2
        setActiveLabel(extInspectorDefaultsPriority.label, qsTr("Priority"))
        extInspectorDefaultsPriorityPicker.segmentSelected = defaults_taskPriority
        extInspectorDefaultsPriorityPicker.layoutFontBaseSize = 9
        setSegmentTitles(extInspectorDefaultsPriorityPicker, [qsTr("Low"), qsTr("Normal"), qsTr("Medium"), qsTr("High")])
        extInspectorDefaultsAID.visible = projectDefaultsBehaviour === 2
        setActiveLabel(extInspectorDefaultsAID.label, qsTr("AID"))
        extInspectorDefaultsAIDPicker.segmentSelected = defaults_taskAIDType
        extInspectorDefaultsAIDPicker.layoutFontBaseSize = 9
        setSegmentTitles(extInspectorDefaultsAIDPicker, [qsTr("Action"), qsTr("Information"), qsTr("Decision")])

        // default contexts and people
        extInspectorDefaultsContext.visible = projectDefaultsBehaviour === 2
        extInspectorDefaultsContextLabel.color = defaultsContextPillCount > 0 ? activatedTextColor : deactivatedTextColor
        extInspectorDefaultsContextLabel.text = qsTr("Context")
        if (extInspectorDefaultsContext.inPlacePickerVisible)
            extInspectorDefaultsContext.serve()
        extInspectorDefaultsRACI.visible = projectDefaultsBehaviour === 2
        extInspectorDefaultsRACI.fill(qsTr("People"), [qsTr("Responsible:"), qsTr("Accountable:"), qsTr("Consulted:"),
                                                       qsTr("Informed:")])

        // The colour controls report what they are given, so they come
        // last, after every row is in place.
        extInspectorMarkerColorPicker.itemColor = projectBackgroundColor
        extInspectorTrafficLightPicker.segmentSelected = projectStatus
    }

    // ---------------------------------------------------- the frame

    // Beneath the header and the rows: a press ends every edit, storing a
    // pending note, and closes the pickers; neither it nor a hover or a
    // wheel turn reaches the view behind the inspector.
    MouseArea {
        objectName: "extInspectorBackgroundMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onPressed: {
            QtHandler.saveCachedUpdate()
            QtHandler.endEdit(true)
            QtHandler.closeAllPickers()
        }
        onWheel: wheel.accepted = true
    }

    Item {
        id: extInspectorHeader
        objectName: "extInspectorHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: extInspectorTitleInput.height + extInspectorType.height + 2 * mapExtProjectSettingsInspector.pixelScaleFactor

        MapExtInspectorProjectTitleInput {
            id: extInspectorTitleInput
            objectName: "extInspectorTitleInput"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            focus: true
            pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
            _globalFontRenderType: mapExtProjectSettingsInspector._globalFontRenderType
            backgroundColor: mapExtProjectSettingsInspector.titleInputBackgroundColor
            labelColor: mapExtProjectSettingsInspector.titleInputLabelColor
            font: mapExtProjectSettingsInspector.titleFont
            isEditable: true

            onIsEditingChanged: {
                QtHandler.closeAllPickers()
                mapExtProjectSettingsInspector.isEditing = extInspectorTitleInput.isEditing
            }
            // The stored name comes back with the next fill.
            onTitleUpdated: {
                if (mapExtProjectSettingsInspector.itemIsLoading || title === mapExtProjectSettingsInspector.projectTitle)
                    return
                QtHandler.setNameForProject(mapExtProjectSettingsInspector.projectUID, title)
            }
            onSetFlagged: {
                QtHandler.endEdit(true)
                QtHandler.closeAllPickers()
                if (!mapExtProjectSettingsInspector.itemIsLoading)
                    QtHandler.setFlaggedForProject(mapExtProjectSettingsInspector.projectUID, isFlagged)
            }
        }

        Rectangle {
            objectName: "extInspectorHeaderSeparator"
            anchors.top: extInspectorTitleInput.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1 * mapExtProjectSettingsInspector.pixelScaleFactor
            color: mapExtProjectSettingsInspector.divisionLineColor
        }

        Rectangle {
            id: extInspectorType
            objectName: "extInspectorType"
            anchors.top: parent.top
            anchors.topMargin: extInspectorTitleInput.height + 1 * mapExtProjectSettingsInspector.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            height: mapExtProjectSettingsInspector.labelLineHeight
            color: mapExtProjectSettingsInspector.titleInputBackgroundColor
            focus: true

            MapExtInspectorInlineTabs {
                id: extInspectorTypePicker
                objectName: "extInspectorTypePicker"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: mapExtProjectSettingsInspector.labelLineHeight
                pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                focus: true
                textColor: mapExtProjectSettingsInspector.activatedTextColor
                _globalFontRenderType: mapExtProjectSettingsInspector._globalFontRenderType
                // Index and value of a tab are the stored category.
                model: ListModel {
                    ListElement { label: qsTr("Project"); value: 0 }
                    ListElement { label: qsTr("Folder"); value: 1 }
                    ListElement { label: qsTr("Meeting"); value: 2 }
                }

                // The rows that depend on the category follow at once,
                // before any reload.
                onTriggered: mapExtProjectSettingsInspector.storeChoice(
                                 extInspectorTypePicker, "segmentSelected", "setCategoryForProject", newSegment,
                                 function(category) { mapExtProjectSettingsInspector.projectCategory = category })
            }
        }
    }

    Flickable {
        id: extInspectorScrollView
        objectName: "extInspectorScrollView"
        anchors.top: extInspectorHeader.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: extInspectorTaskDetailsScrollArea.height
        flickableDirection: Flickable.VerticalFlick
        clip: true
        pixelAligned: true
        focus: true

        onContentYChanged: {
            QtHandler.closeAllPickers()
            flickableItemVerticalScrollbar_.position = visibleArea.yPosition
        }

        // A y in the rows' content as a y of the inspector, where pop-over
        // pickers are placed.
        function mapY2Scroll(realY) {
            return realY + extInspectorHeader.height - contentY
        }

        // On phones and tablets the row that opens its picker moves to the
        // top.
        function autoScrollToTop(item) {
            if (kdPlatformOS === "android" || kdPlatformOS === "ios")
                contentY = item.y
        }

        Item {
            id: extInspectorTaskDetailsScrollArea
            objectName: "extInspectorTaskDetailsScrollArea"
            x: 0
            y: 0
            width: extInspectorScrollView.width
            height: extInspectorTaskDetailsColumn.height

            Column {
                id: extInspectorTaskDetailsColumn
                objectName: "extInspectorTaskDetailsColumn"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top

                InspectorSectionSpacer {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorFirstSectionSpacer"
                }
                InspectorDivisionLine {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorFirstSectionLine"
                    visible: mapExtProjectSettingsInspector.enableSectionSpacer
                }

                // ===================================== status group
                Item {
                    id: extInspectorProjectRunStatus
                    objectName: "extInspectorProjectRunStatus"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtProjectSettingsInspector.labelLineHeight

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtProjectSettingsInspector.labelLineBackgroundColor
                    }
                    MapExtInspectorStatusPicker {
                        id: extInspectorProjectStatusPicker
                        objectName: "extInspectorProjectStatusPicker"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtProjectSettingsInspector.labelLineHeight
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        focus: true
                        onTriggered: mapExtProjectSettingsInspector.storeChoice(
                                         extInspectorProjectStatusPicker, "segmentSelected", "setRunStatusForProject",
                                         newStatus)
                    }
                }
                InspectorDivisionLine { inspector: mapExtProjectSettingsInspector }
                Item {
                    id: extInspectorMarkerColor
                    objectName: "extInspectorMarkerColor"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtProjectSettingsInspector.labelLineHeight

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtProjectSettingsInspector.labelLineBackgroundColor
                    }
                    AIActionDetailsColorInput {
                        id: extInspectorMarkerColorPicker
                        objectName: "extInspectorMarkerColorPicker"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        height: 20 * mapExtProjectSettingsInspector.pixelScaleFactor
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        isEditable: true
                        // The input reports a load too, and a load with
                        // another colour still ends the edits; only a
                        // colour the project does not hold yet is stored.
                        onTriggered: mapExtProjectSettingsInspector.storeChoice(
                                         extInspectorMarkerColorPicker, "itemColor", function(color) {
                                             if (color !== mapExtProjectSettingsInspector.projectBackgroundColor)
                                                 QtHandler.setViewSettingsForProject(
                                                     mapExtProjectSettingsInspector.projectUID, color)
                                         }, newColor, function(color) {
                                             mapExtProjectSettingsInspector.projectBackgroundColor = color
                                         })
                    }
                }
                InspectorDivisionLine { inspector: mapExtProjectSettingsInspector }
                Item {
                    id: extInspectorTrafficLight
                    objectName: "extInspectorTrafficLight"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtProjectSettingsInspector.labelLineHeight

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtProjectSettingsInspector.labelLineBackgroundColor
                    }
                    MapExtInspectorInlinePicker3Elements {
                        id: extInspectorTrafficLightPicker
                        objectName: "extInspectorTrafficLightPicker"
                        anchors.fill: parent
                        segment0Title: qsTr("Green")
                        segment1Title: qsTr("Yellow")
                        segment2Title: qsTr("Red")
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        onTriggered: mapExtProjectSettingsInspector.storeChoice(
                                         extInspectorTrafficLightPicker, "segmentSelected", "setStatusForProject",
                                         newSegment)
                    }
                }
                InspectorDivisionLine { inspector: mapExtProjectSettingsInspector }
                InspectorSectionSpacer {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorStatusSectionSpacer"
                }
                InspectorDivisionLine {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorStatusSectionLine"
                    visible: mapExtProjectSettingsInspector.enableSectionSpacer
                }

                // ============================================== note
                // The note is edited where the controller opens it; the
                // row only shows it and asks for it to be opened or
                // cleared.
                Item {
                    id: extInspectorNote
                    objectName: "extInspectorNote"
                    property bool showNotePreview: false
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtProjectSettingsInspector.labelLineHeight
                            + (showNotePreview ? 100 * mapExtProjectSettingsInspector.pixelScaleFactor : 0)

                    function openNote() {
                        QtHandler.endEdit(true)
                        QtHandler.showCommentInspectorForProject(mapExtProjectSettingsInspector.projectUID)
                    }

                    function clearNote() {
                        QtHandler.endEdit(true)
                        if (mapExtProjectSettingsInspector.projectHasNote)
                            QtHandler.clearCommentForProjectOrContext(mapExtProjectSettingsInspector.projectUID)
                    }

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtProjectSettingsInspector.labelLineBackgroundColor
                    }
                    Rectangle {
                        id: extInspectorNoteLabelFrame
                        objectName: "extInspectorNoteLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtProjectSettingsInspector.labelLineHeight
                        color: "transparent"
                        focus: true

                        MouseArea {
                            objectName: "extInspectorNoteLabelLineMouseArea"
                            anchors.fill: parent
                            onClicked: extInspectorNote.openNote()
                        }
                        InspectorThemedRowIcon { inspector: mapExtProjectSettingsInspector; baseName: "kdComment" }
                        InspectorRowLabel {
                            id: extInspectorNoteLabel
                            inspector: mapExtProjectSettingsInspector
                            objectName: "extInspectorNoteLabel"
                            anchors.rightMargin: 8 * mapExtProjectSettingsInspector.pixelScaleFactor
                            elide: Text.ElideNone
                        }
                        InspectorPickerButton {
                            id: extInspectorNotePicker
                            inspector: mapExtProjectSettingsInspector
                            objectName: "extInspectorNotePicker"
                            anchors.right: extInspectorNoteClearPicker.visible ? extInspectorNoteClearPicker.left : parent.right
                            anchors.rightMargin: (extInspectorNoteClearPicker.visible ? 2 : 8)
                                                 * mapExtProjectSettingsInspector.pixelScaleFactor
                            InspectorButtonText { inspector: mapExtProjectSettingsInspector; text: "..." }
                            MouseArea {
                                objectName: "extInspectorNoteDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: extInspectorNote.openNote()
                            }
                        }
                        InspectorPickerButton {
                            id: extInspectorNoteClearPicker
                            inspector: mapExtProjectSettingsInspector
                            objectName: "extInspectorNoteClearPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtProjectSettingsInspector.pixelScaleFactor
                            visible: mapExtProjectSettingsInspector.projectHasNote
                            InspectorButtonText { inspector: mapExtProjectSettingsInspector; text: "X" }
                            MouseArea {
                                objectName: "extInspectorNoteClearDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: extInspectorNote.clearNote()
                            }
                        }
                    }
                    Rectangle {
                        id: extInspectorNotePreviewFrame
                        objectName: "extInspectorNotePreviewFrame"
                        anchors.top: extInspectorNoteLabelFrame.bottom
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * mapExtProjectSettingsInspector.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * mapExtProjectSettingsInspector.pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * mapExtProjectSettingsInspector.pixelScaleFactor
                        color: "#90feffd3"
                        clip: true
                        visible: extInspectorNote.showNotePreview

                        // Laid out at twice the frame's inner size and drawn
                        // at 72 %: the note's beginning in small print.
                        Text {
                            id: extInspectorNotePreview
                            objectName: "extInspectorNotePreview"
                            x: 8 * mapExtProjectSettingsInspector.pixelScaleFactor
                            y: 4 * mapExtProjectSettingsInspector.pixelScaleFactor
                            width: (parent.width - 16 * mapExtProjectSettingsInspector.pixelScaleFactor) * 2
                            height: (parent.height - 8 * mapExtProjectSettingsInspector.pixelScaleFactor) * 2
                            textFormat: Text.RichText
                            opacity: 0.8
                            clip: true
                            renderType: Text.QtRendering
                            transform: Scale { xScale: 0.72; yScale: 0.72 }
                        }
                        MouseArea {
                            objectName: "extInspectorNotePreviewMouseArea"
                            anchors.fill: parent
                            onClicked: extInspectorNote.openNote()
                        }
                    }
                }

                // ========================================== timeline
                // Projects and meetings have dates; a folder has none.
                InspectorDivisionLine {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorTimelineSectionTopLine"
                    visible: mapExtProjectSettingsInspector.enableSectionSpacer && extInspectorTimeline.visible
                }
                InspectorSectionSpacer {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorTimelineSectionSpacer"
                    visible: mapExtProjectSettingsInspector.enableSectionSpacer && extInspectorTimeline.visible
                }
                InspectorDivisionLine {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorTimelineSectionLine"
                    visible: mapExtProjectSettingsInspector.enableSectionSpacer && extInspectorTimeline.visible
                }
                Item {
                    id: extInspectorTimeline
                    objectName: "extInspectorTimeline"
                    // Kept across loads: a calendar left open stays open on
                    // its field when another project is shown.
                    property int timelineEntries: 0
                    property bool inPlacePickerVisible: false
                    property int inPlacePickerActive: 0
                    anchors.left: parent.left
                    anchors.right: parent.right
                    visible: mapExtProjectSettingsInspector.projectCategory === 0
                             || mapExtProjectSettingsInspector.projectCategory === 2
                    height: mapExtProjectSettingsInspector.labelLineHeight
                            + (inPlacePickerVisible ? 220 * mapExtProjectSettingsInspector.pixelScaleFactor
                               : timelineEntries > 0 ? (4 + 14 * timelineEntries) * mapExtProjectSettingsInspector.pixelScaleFactor
                               : 0)

                    // The calendar shows the field's stored day, or today
                    // for a field without a date. 0 start, 1 end.
                    function moveCalendarTo(field) {
                        var root = mapExtProjectSettingsInspector
                        var text = field === 0 ? root.projectStartDTS : root.projectEndDTS
                        if (text === "")
                            extInspectorTimelineInPlacePickerCalendar.goToToday()
                        else if (field === 0)
                            extInspectorTimelineInPlacePickerCalendar.goToDate(root.projectStartYear, root.projectStartMonth,
                                                                               root.projectStartDay)
                        else
                            extInspectorTimelineInPlacePickerCalendar.goToDate(root.projectEndYear, root.projectEndMonth,
                                                                               root.projectEndDay)
                    }

                    // Opening by the row always edits the start date; no
                    // edit is ended.
                    function rowClicked() {
                        inPlacePickerVisible = !inPlacePickerVisible
                        if (inPlacePickerVisible)
                            inPlacePickerActive = 0
                        extInspectorScrollView.autoScrollToTop(extInspectorTimeline)
                        if (inPlacePickerVisible && inPlacePickerActive === 0)
                            moveCalendarTo(0)
                    }

                    function dateButtonClicked(field) {
                        QtHandler.endEdit(true)
                        if (!mapExtProjectSettingsInspector.useInPlacePickers)
                            return
                        mapExtProjectSettingsInspector.trace(["TOGGLE CALENDAR FOR START_DT",
                                                              "TOGGLE CALENDAR FOR END_DT"][field])
                        if (inPlacePickerActive !== field)
                            extInspectorScrollView.autoScrollToTop(extInspectorTimeline)
                        mapExtProjectSettingsInspector.toggleInPlacePicker(extInspectorTimeline, field)
                        if (inPlacePickerVisible && inPlacePickerActive === field)
                            moveCalendarTo(field)
                    }

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtProjectSettingsInspector.labelLineBackgroundColor
                    }
                    MouseArea {
                        objectName: "extInspectorTimelineMouseArea"
                        anchors.fill: parent
                        onClicked: extInspectorTimeline.rowClicked()
                    }
                    Rectangle {
                        id: extInspectorTimelineLabelFrame
                        objectName: "extInspectorTimelineLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtProjectSettingsInspector.labelLineHeight
                        color: "transparent"

                        InspectorThemedRowIcon { inspector: mapExtProjectSettingsInspector; baseName: "timeline" }
                        InspectorRowLabel {
                            id: extInspectorTimelineLabel
                            inspector: mapExtProjectSettingsInspector
                            objectName: "extInspectorTimelineLabel"
                            anchors.rightMargin: 8 * mapExtProjectSettingsInspector.pixelScaleFactor
                            elide: Text.ElideNone
                        }
                        InspectorRowButton {
                            id: extInspectorStartDatePicker
                            inspector: mapExtProjectSettingsInspector
                            objectName: "extInspectorStartDatePicker"
                            anchors.right: extInspectorEndDatePicker.left
                            anchors.rightMargin: 2 * mapExtProjectSettingsInspector.pixelScaleFactor
                            visible: true
                            imageName: "PickerTabStart14px"
                            mouseAreaName: "extInspectorTimelineDefaultMouseArea"
                            onClicked: extInspectorTimeline.dateButtonClicked(0)
                        }
                        InspectorRowButton {
                            id: extInspectorEndDatePicker
                            inspector: mapExtProjectSettingsInspector
                            objectName: "extInspectorEndDatePicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtProjectSettingsInspector.pixelScaleFactor
                            visible: true
                            imageName: "PickerTabEnd14px"
                            mouseAreaName: "extInspectorEndDateMouseArea"
                            onClicked: extInspectorTimeline.dateButtonClicked(1)
                        }
                        InspectorPickerMarker {
                            inspector: mapExtProjectSettingsInspector
                            objectName: "extInspectorTimelineMarker"
                            anchors.horizontalCenter: (extInspectorTimeline.inPlacePickerActive === 1
                                                       ? extInspectorEndDatePicker : extInspectorStartDatePicker).horizontalCenter
                            anchors.top: extInspectorStartDatePicker.bottom
                            visible: extInspectorTimeline.inPlacePickerVisible
                            traceLine: "extInspectorTimeline PickerTriangle onVisibleChanged"
                        }
                    }
                    Item {
                        id: extInspectorTimelinePreviewFrame
                        objectName: "extInspectorTimelinePreviewFrame"
                        anchors.top: extInspectorTimelineLabelFrame.bottom
                        anchors.topMargin: -4 * mapExtProjectSettingsInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * mapExtProjectSettingsInspector.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * mapExtProjectSettingsInspector.pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * mapExtProjectSettingsInspector.pixelScaleFactor
                        visible: extInspectorTimeline.timelineEntries > 0 && !extInspectorTimeline.inPlacePickerVisible

                        InspectorDetailsLine {
                            id: extInspectorTimelineNextReviewPreviewLabel
                            inspector: mapExtProjectSettingsInspector
                            objectName: "extInspectorTimelineNextReviewPreviewLabel"
                            visible: mapExtProjectSettingsInspector.projectReviewDTS !== ""
                        }
                        InspectorDetailsLine {
                            id: extInspectorTimelineStartPreviewLabel
                            inspector: mapExtProjectSettingsInspector
                            objectName: "extInspectorTimelineStartPreviewLabel"
                            visible: mapExtProjectSettingsInspector.projectStartDTS !== ""
                        }
                        InspectorDetailsLine {
                            id: extInspectorTimelineEndPreviewLabel
                            inspector: mapExtProjectSettingsInspector
                            objectName: "extInspectorTimelineEndPreviewLabel"
                            visible: mapExtProjectSettingsInspector.projectEndDTS !== ""
                        }
                    }
                    InspectorPickerArea {
                        id: extInspectorTimelineInPlacePicker
                        inspector: mapExtProjectSettingsInspector
                        objectName: "extInspectorTimelineInPlacePicker"
                        anchors.top: extInspectorTimelinePreviewFrame.visible ? extInspectorTimelinePreviewFrame.bottom
                                                                               : extInspectorTimelineLabelFrame.bottom
                        visible: extInspectorTimeline.inPlacePickerVisible
                                 && (extInspectorTimeline.inPlacePickerActive === 0 || extInspectorTimeline.inPlacePickerActive === 1)

                        PickerCalendarDate {
                            id: extInspectorTimelineInPlacePickerCalendar
                            objectName: "extInspectorTimelineInPlacePickerCalendar"
                            anchors.fill: parent
                            anchors.topMargin: 1
                            color: "transparent"
                            fieldIndex: ["start_dt", "end_dt"][extInspectorTimeline.inPlacePickerActive] || ""
                            pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                            labelFontSize: mapExtProjectSettingsInspector.labelFontSize
                            styleColor: mapExtProjectSettingsInspector.divisionLineColor
                            markerActiveColor: mapExtProjectSettingsInspector.markerActiveColor
                            activatedTextColor: mapExtProjectSettingsInspector.activatedTextColor
                            darkBackgroundUIStyle: mapExtProjectSettingsInspector.inspectorDarkUIStyle
                            onCalendarPickerSetDate: QtHandler.calendarPickerProjectSetDate(fieldIndex, dateYear, dateMonth,
                                                                                            dateDay)
                            onCalendarPickerClearDate: QtHandler.calendarPickerProjectClearDate(fieldIndex)
                            onSetButtonPressed: extInspectorTimeline.inPlacePickerVisible = false
                            onClearButtonPressed: extInspectorTimeline.inPlacePickerVisible = false
                        }
                    }
                }

                // ---------------------------------------- participants
                // Who takes part in a project or meeting; a folder has none.
                InspectorInsetSeparator {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorRACISeparator"
                    visible: extInspectorRACI.visible
                }
                InspectorRolesSection {
                    id: extInspectorRACI
                    objectName: "extInspectorRACI"
                    inspector: mapExtProjectSettingsInspector
                    scrollView: extInspectorScrollView
                    anchors.left: parent.left
                    anchors.right: parent.right
                    focus: true
                    visible: mapExtProjectSettingsInspector.projectCategory === 0
                             || mapExtProjectSettingsInspector.projectCategory === 2
                    roles: ["O", "B", "P", "T"]
                    counts: [mapExtProjectSettingsInspector.raci_O_PillCount, mapExtProjectSettingsInspector.raci_B_PillCount,
                             mapExtProjectSettingsInspector.raci_P_PillCount, mapExtProjectSettingsInspector.raci_T_PillCount]
                    namePrefix: "extInspectorRACI"
                    controllerPrefix: "extProjectInspectorRACI"
                    iconName: "raci"
                }
                InspectorDivisionLine {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorRACIDivider"
                    visible: extInspectorRACI.visible || extInspectorTimeline.visible
                }

                // ------------------- parent project, view style and dashboard
                InspectorSectionSpacer {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorProjectSectionSpacer"
                    visible: mapExtProjectSettingsInspector.enableSectionSpacer
                             && (extInspectorRACI.visible || extInspectorTimeline.visible)
                }
                InspectorDivisionLine {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorProjectSectionLine"
                    visible: mapExtProjectSettingsInspector.enableSectionSpacer
                }
                // A choice moves the project at once; the list stays open on
                // the whole list, marking the new parent.
                InspectorPickerRow {
                    id: extInspectorProject
                    inspector: mapExtProjectSettingsInspector
                    scrollView: extInspectorScrollView
                    rowName: "extInspectorProject"
                    labelPartName: "extInspectorProjectParent"
                    iconSource: "qrc:/Elements/png/project" + (mapExtProjectSettingsInspector.inspectorDarkUIStyle ? "White" : "")
                                + mapExtProjectSettingsInspector.hidpi + ".png"
                    buttonImageName: "PickerTabProject14px"
                    toggleTrace: "TOGGLE Project TUMBLER"
                    focus: true
                    onOpened: mapExtProjectSettingsInspector.resetParentProjectList()

                    PickerProjectInline {
                        id: extInspectorProjectSettingsInPlacePickerSelector
                        objectName: "extInspectorProjectSettingsInPlacePickerSelector"
                        anchors.fill: parent
                        anchors.topMargin: 1
                        anchors.leftMargin: 38 * mapExtProjectSettingsInspector.pixelScaleFactor
                        projectUID: mapExtProjectSettingsInspector.projectParentUID
                        itemUID: mapExtProjectSettingsInspector.projectUID
                        processTaskAssignmentOnTrigger: false
                        processProjectAssignmentOnTrigger: true
                        darkBackgroundUIStyle: mapExtProjectSettingsInspector.inspectorDarkUIStyle
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        labelFontSize: mapExtProjectSettingsInspector.labelFontSize
                        onTriggered: {
                            QtHandler.endEdit(true)
                            QtHandler.closeAllPickers()
                            QtHandler.reloadValuesForProjectSettingsInspector()
                            text = ""
                            mapExtProjectSettingsInspector.resetParentProjectList()
                        }
                    }
                }
                InspectorDivisionLine {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorViewStyleSectionLine"
                    visible: mapExtProjectSettingsInspector.enableSectionSpacer
                }
                InspectorSegmentRow {
                    id: extInspectorDefaultViewStyle
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorDefaultViewStyle"
                    iconName: "projectViewStyle"
                    takesClicks: false

                    MapExtInspectorInlinePicker2Elements {
                        id: extInspectorDefaultViewStylePicker
                        objectName: "extInspectorDefaultViewStylePicker"
                        anchors.fill: parent
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        focus: true
                        onTriggered: mapExtProjectSettingsInspector.storeChoice(
                                         extInspectorDefaultViewStylePicker, "segmentSelected",
                                         "setDefaultViewStyleEnabledForProject", newSegment)
                    }
                }
                InspectorInsetSeparator {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorViewStyleTopLine"
                    visible: extInspectorViewStyle.visible
                }
                InspectorSegmentRow {
                    id: extInspectorViewStyle
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorViewStyle"
                    lines: 2

                    MapExtInspectorInlinePicker6Elements {
                        id: extInspectorViewStylePicker
                        objectName: "extInspectorViewStylePicker"
                        anchors.fill: parent
                        lineHeight: mapExtProjectSettingsInspector.labelLineHeight
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        focus: true
                        onTriggered: mapExtProjectSettingsInspector.storeChoice(
                                         extInspectorViewStylePicker, "segmentSelected", "setDefaultViewStyleForProject",
                                         newSegment)
                    }
                }
                InspectorInsetSeparator {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorViewStyleBottomLine"
                    visible: extInspectorViewStyle.visible
                }
                InspectorSegmentRow {
                    id: extInspectorDashboard
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorDashboard"
                    iconName: "projectDashboard"

                    // The dashboard reloads nothing here: the segment moves
                    // by the handler alone.
                    MapExtInspectorInlinePicker2Elements {
                        id: extInspectorDashboardPicker
                        objectName: "extInspectorDashboardPicker"
                        anchors.fill: parent
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        focus: true
                        onTriggered: mapExtProjectSettingsInspector.storeChoice(
                                         extInspectorDashboardPicker, "segmentSelected", function(segment) {
                                             QtHandler.setProjectDashboard(mapExtProjectSettingsInspector.projectUID,
                                                                           segment === 1)
                                         }, newSegment)
                    }
                }
                InspectorDivisionLine {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorDashboardSectionTopLine"
                    visible: mapExtProjectSettingsInspector.enableSectionSpacer
                }
                InspectorSectionSpacer {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorDashboardSectionSpacer"
                }
                InspectorDivisionLine {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorDashboardSectionLine"
                    visible: mapExtProjectSettingsInspector.enableSectionSpacer && extInspectorDefaults.visible
                }

                // ------------------------------------------- task defaults
                InspectorSegmentRow {
                    id: extInspectorDefaults
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorDefaults"
                    iconName: "projectTemplate"

                    MapExtInspectorInlinePicker3Elements {
                        id: extInspectorDefaultsPicker
                        objectName: "extInspectorDefaultsPicker"
                        anchors.fill: parent
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        onTriggered: mapExtProjectSettingsInspector.storeChoice(
                                         extInspectorDefaultsPicker, "segmentSelected", "setDefaultsBehaviourForProject",
                                         newSegment)
                    }
                }
                InspectorInsetSeparator {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorDefaultsPriorityLine"
                    visible: extInspectorDefaultsPriority.visible
                }
                // The value pickers keep their small print at every scale.
                InspectorSegmentRow {
                    id: extInspectorDefaultsPriority
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorDefaultsPriority"

                    MapExtInspectorInlinePicker4Elements {
                        id: extInspectorDefaultsPriorityPicker
                        objectName: "extInspectorDefaultsPriorityPicker"
                        anchors.fill: parent
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        layoutFontBaseSize: 9
                        onTriggered: mapExtProjectSettingsInspector.storeChoice(
                                         extInspectorDefaultsPriorityPicker, "segmentSelected",
                                         "setDefaultsTaskPriorityForProject", newSegment)
                    }
                }
                InspectorInsetSeparator {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorDefaultsAIDLine"
                    visible: extInspectorDefaultsAID.visible
                }
                InspectorSegmentRow {
                    id: extInspectorDefaultsAID
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorDefaultsAID"

                    MapExtInspectorInlinePicker3Elements {
                        id: extInspectorDefaultsAIDPicker
                        objectName: "extInspectorDefaultsAIDPicker"
                        anchors.fill: parent
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        layoutFontBaseSize: 9
                        onTriggered: mapExtProjectSettingsInspector.storeChoice(
                                         extInspectorDefaultsAIDPicker, "segmentSelected",
                                         "setDefaultsTaskAIDTypeForProject", newSegment)
                    }
                }
                InspectorInsetSeparator {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorDefaultsContextLine"
                    visible: extInspectorDefaultsContext.visible
                }

                // ------------------------------ default contexts and people
                // The contexts every new task of the project gets, shown by
                // the loading step while the defaults are values. A pick in
                // the list keeps it open; the reload lists the links anew.
                Item {
                    id: extInspectorDefaultsContext
                    objectName: "extInspectorDefaultsContext"
                    property bool inPlacePickerVisible: false
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtProjectSettingsInspector.labelLineHeight
                            + (inPlacePickerVisible ? 220 * mapExtProjectSettingsInspector.pixelScaleFactor
                               : mapExtProjectSettingsInspector.defaultsContextPillCount > 0
                                 ? 18 * mapExtProjectSettingsInspector.pixelScaleFactor : 0)

                    function serve() {
                        QtHandler.resetContextModelForSelector("extProjectInspectorDefaultsContextInPlacePickerSelector", "",
                                                               "", false)
                    }

                    function toggle() {
                        QtHandler.endEdit(true)
                        if (!mapExtProjectSettingsInspector.useInPlacePickers)
                            return
                        mapExtProjectSettingsInspector.trace("TOGGLE CONTEXT PICKER")
                        if (mapExtProjectSettingsInspector.toggleInPlacePicker(extInspectorDefaultsContext))
                            serve()
                        extInspectorScrollView.autoScrollToTop(extInspectorDefaultsContext)
                    }

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtProjectSettingsInspector.labelLineBackgroundColor
                    }
                    Rectangle {
                        id: extInspectorDefaultsContextLabelFrame
                        objectName: "extInspectorDefaultsContextLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtProjectSettingsInspector.labelLineHeight
                        color: "transparent"
                        focus: true

                        InspectorRowLabel {
                            id: extInspectorDefaultsContextLabel
                            inspector: mapExtProjectSettingsInspector
                            objectName: "extInspectorDefaultsContextLabel"
                        }
                        // The label line is the button.
                        MouseArea {
                            objectName: "extInspectorDefaultsContextLabelMouseArea"
                            anchors.fill: parent
                            onClicked: extInspectorDefaultsContextDefaultPicker.mouseArea.clicked(mouse)
                        }
                        MapExtInspectorContextPicker {
                            id: extInspectorDefaultsContextDefaultPicker
                            objectName: "extInspectorDefaultsContextDefaultPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtProjectSettingsInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: mapExtProjectSettingsInspector.pickerButtonSize
                            height: width
                            radius: mapExtProjectSettingsInspector.pickerButtonRadius
                            font: mapExtProjectSettingsInspector.pickerButtonFont
                            contextType: ""
                            displayForItemModelIndex: false
                            projectUID: mapExtProjectSettingsInspector.projectUID
                            showPickerAsPopover: false
                            displayOffsetX: extInspectorDefaultsContext.x
                            displayOffsetY: extInspectorScrollView.mapY2Scroll(extInspectorDefaultsContext.y)
                            onPickerRequested: extInspectorDefaultsContext.toggle()
                        }
                        InspectorPickerMarker {
                            inspector: mapExtProjectSettingsInspector
                            objectName: "extInspectorDefaultsContextMarker"
                            anchors.horizontalCenter: extInspectorDefaultsContextDefaultPicker.horizontalCenter
                            anchors.top: extInspectorDefaultsContextDefaultPicker.bottom
                            visible: extInspectorDefaultsContext.inPlacePickerVisible
                            traceLine: "extInspectorDefaultsContext PickerTriangle onVisibleChanged"
                        }
                    }
                    // Its chips keep their own scale and height.
                    ChipRow {
                        id: extInspectorDefaultsContextPillRect
                        objectName: "extInspectorDefaultsContextPillRect"
                        anchors.top: extInspectorDefaultsContextLabelFrame.bottom
                        anchors.topMargin: -4 * mapExtProjectSettingsInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * mapExtProjectSettingsInspector.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * mapExtProjectSettingsInspector.pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * mapExtProjectSettingsInspector.pixelScaleFactor
                        clip: true
                        visible: mapExtProjectSettingsInspector.defaultsContextPillCount > 0
                                 && !extInspectorDefaultsContext.inPlacePickerVisible
                    }
                    InspectorPickerArea {
                        inspector: mapExtProjectSettingsInspector
                        objectName: "extInspectorDefaultsContextInPlacePicker"
                        anchors.top: extInspectorDefaultsContextPillRect.visible ? extInspectorDefaultsContextPillRect.bottom
                                                                                 : extInspectorDefaultsContextLabelFrame.bottom
                        visible: extInspectorDefaultsContext.inPlacePickerVisible

                        PickerContextInline {
                            objectName: "extProjectInspectorDefaultsContextInPlacePickerSelector"
                            anchors.fill: parent
                            anchors.topMargin: 1
                            anchors.leftMargin: 38 * mapExtProjectSettingsInspector.pixelScaleFactor
                            contextType: ""
                            projectUID: mapExtProjectSettingsInspector.projectUID
                            pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                            _globalFontRenderType: mapExtProjectSettingsInspector._globalFontRenderType
                            darkBackgroundUIStyle: mapExtProjectSettingsInspector.inspectorDarkUIStyle
                            labelFontSize: mapExtProjectSettingsInspector.labelFontSize
                        }
                    }
                }
                InspectorInsetSeparator {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorDefaultsContextDivider"
                    visible: extInspectorDefaultsRACI.visible
                }
                // The roles every new task of the project gets, shown by the
                // loading step while the defaults are values.
                InspectorRolesSection {
                    id: extInspectorDefaultsRACI
                    objectName: "extInspectorDefaultsRACI"
                    inspector: mapExtProjectSettingsInspector
                    scrollView: extInspectorScrollView
                    anchors.left: parent.left
                    anchors.right: parent.right
                    focus: true
                    roles: ["R", "A", "C", "I"]
                    counts: [mapExtProjectSettingsInspector.defaults_raci_R_PillCount,
                             mapExtProjectSettingsInspector.defaults_raci_A_PillCount,
                             mapExtProjectSettingsInspector.defaults_raci_C_PillCount,
                             mapExtProjectSettingsInspector.defaults_raci_I_PillCount]
                    namePrefix: "extInspectorDefaultsRACI"
                    controllerPrefix: "extProjectInspectorDefaultsRACI"
                }
                // Closes the defaults, shown with their first line.
                InspectorDivisionLine {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorDefaultsRACIDivider"
                    visible: mapExtProjectSettingsInspector.enableSectionSpacer && extInspectorDefaults.visible
                }

                // -------------------------------------------- creation date
                // Follows the stored date at once; without one the line
                // keeps its height. The same grey in both styles.
                Item {
                    id: extInspectorCreated
                    objectName: "extInspectorCreated"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtProjectSettingsInspector.labelLineHeight

                    Text {
                        id: extInspectorCreatedLabel
                        objectName: "extInspectorCreatedLabel"
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                        font: mapExtProjectSettingsInspector.labelInfoFont
                        renderType: mapExtProjectSettingsInspector._globalFontRenderType
                        color: "#c8c7cc"
                        text: qsTr("Created: ") + mapExtProjectSettingsInspector.projectCreatedDTS
                        visible: mapExtProjectSettingsInspector.projectCreatedDTS !== ""
                    }
                }
            }
        }
    }

    // The view jumps to where the handle is let go, not while it is
    // dragged.
    ScrollBar {
        id: flickableItemVerticalScrollbar_
        objectName: "flickableItemVerticalScrollbar_"

        property alias _flickableTarget: extInspectorScrollView

        function traceTarget(event) {
            if (DocumentTrace.isOn())
                mapExtProjectSettingsInspector.trace("_flickableTarget " + event + " SCROLL TO Y " + position * _flickableTarget.contentHeight
                      + " pressed " + pressed)
        }

        anchors.top: _flickableTarget.top
        anchors.right: _flickableTarget.right
        anchors.bottom: _flickableTarget.bottom
        orientation: Qt.Vertical
        hoverEnabled: true
        size: _flickableTarget.visibleArea.heightRatio
        active: hovered || pressed || _flickableTarget.moving
        interactive: !KDTheme.uiFeatureTouchOptimized()
        onPositionChanged: {
            if (pressed)
                traceTarget("onPositionChanged")
        }
        onPressedChanged: {
            traceTarget("onPressedChanged")
            if (!pressed)
                _flickableTarget.contentY = position * _flickableTarget.contentHeight
        }
    }
}
