import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0
import "Inspector"

// The task inspector in the right side bar: the selected task's values as
// the scene controller writes them, the style every row reads, the header
// with the editable title, and the scrolling column of rows. The loading
// step pushes the values into the rows; the rows hand every change to the
// controller and open their pickers in place or, through the show signals,
// as the host's pop-overs. The header, the rows and the attachment menus
// are documents of their own under Inspector/, each given this inspector.
Item {
    id: mapExtInspector
    objectName: "mapExtInspector"
    focus: true

    // ---------------------------------------------------- host and state

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool useInPlacePickers: true
    // The main container's root, which places the attachment menus.
    property var _rootView: null
    property real layoutScaleFactor: _rootView ? _rootView.pixelScaleFactor : pixelScaleFactor
    property bool itemIsLoading: false
    property bool isEditing: false
    property bool itemIsReadOnly: false
    property bool inspectorDarkUIStyle: false

    // ------------------------------------------------------ the task

    // A persistent index beside itemUID: the controller finds the task by
    // uid once a list switch has freed the model it points into.
    property var itemModelIndex
    property string itemUID: ""
    property string itemCurrentListUID: ""
    property string itemTitle: ""
    property bool itemCompleted: false
    property bool itemDeleted: false
    property string itemSuperUID: ""
    property string itemType: ""
    property string itemProjectUID: ""
    property string itemProjectName: ""
    property int itemProjectType: 0
    property string itemKanbanUID: ""
    property string itemKanbanName: ""
    property int itemFlag: 0
    property int itemPriority: 0
    property int itemAIDType: 0
    property int itemAttachmentCount: 0
    property alias itemAttachmentModel: extInspectorAttachments.attachmentModel
    property bool itemHasNote: false
    property string itemNote: ""
    property string itemNotePreview: ""
    property bool itemNoteInplaceEditEnabled: false
    property int itemBackgroundColor: 0
    property int itemProgress: 0
    property string itemInformOnProgress: ""
    property string itemDuration: ""
    property int itemDurationInMinutes: 0
    property string itemReviewSQLDTS: ""
    property string itemReviewDTS: ""
    property bool itemReviewDTSIsOverdue: false
    property int itemReviewDayIndex: 700
    property int itemReviewHourIndex: 14
    property int itemReviewMinuteIndex: 7
    property int itemReviewYear: 2016
    property int itemReviewMonth: 1
    property int itemReviewDay: 1
    property int itemReviewHour: 9
    property int itemReviewMinutes: 0
    property string itemStartSQLDTS: ""
    property string itemStartDTS: ""
    property int itemStartYear: 0
    property int itemStartMonth: 0
    property int itemStartDay: 0
    property int itemStartDTSIsOverdue: 0
    property string itemEndSQLDTS: ""
    property string itemEndDTS: ""
    property int itemEndYear: 0
    property int itemEndMonth: 0
    property int itemEndDay: 0
    property int itemEndDTSIsOverdue: 0
    property string itemRepeatPattern: ""
    property string itemRepeatReviewDTS: ""
    property int itemRepeatReviewIcon: -1
    property bool itemHasChildren: false
    property string itemCreatedDTS: ""
    property string itemCompletedDTS: ""
    property string thumbnailImageSource: ""
    property int contextPillCount: 0
    property int raci_R_PillCount: 0
    property int raci_A_PillCount: 0
    property int raci_C_PillCount: 0
    property int raci_I_PillCount: 0
    property int protectionLevel: 0
    property string protectionLevelHR: ""
    property alias progressHistoryModel: extInspectorHistoryItems.historyModel

    // ----------------------------------------------------- the style

    property color deactivatedTextColor: inspectorDarkUIStyle ? "#d0ffffff" : "#9a9a9a"
    property color deactivatedTextSubtitleColor: inspectorDarkUIStyle ? "#92ffffff" : "#444444"
    property color activatedTextColor: inspectorDarkUIStyle ? "white" : "black"
    property color markerActiveColor: "#4d9ade"
    property color divisionLineColor: inspectorDarkUIStyle ? "#252525" : "#c8c7cc"
    property color labelLineBackgroundColor: inspectorDarkUIStyle ? "#a2000000" : "#a2ffffff"
    property color titleInputBackgroundColor: labelLineBackgroundColor
    property color titleInputLabelColor: inspectorDarkUIStyle ? "white" : "black"
    property color popoverShadeOverlayColor: KDTheme.uiShadeBackgroundForInspectorOverlayColor()

    property bool runsOnDesktop: kdPlatformOS !== "android" && kdPlatformOS !== "ios" && kdPlatformOS !== "winrt"
    property int layoutFontBaseSize: 13
    property int labelLineHeight: scaled(32, 38, 48, 48)
    property int sectionSpacerHeight: scaled(24, 32, 32, 32)
    property int pickerButtonSize: scaled(20, 28, 32, 32)
    property int titleFontSize: layoutFontBaseSize + scaled(4, 4, 6, 6)
    property int pickerButtonFontSize: layoutFontBaseSize + scaled(2, 2, 2, 5)
    property int labelFontSize: layoutFontBaseSize + scaled(0, 2, 5, 5)
    property int labelDetailsFontSize: layoutFontBaseSize - 1 * pixelScaleFactor
    property int labelInfoFontSize: layoutFontBaseSize - 1 * pixelScaleFactor
    property int labelAIDPickerFontSize: layoutFontBaseSize - 2 * pixelScaleFactor
    property int labelCommentFontSize: layoutFontBaseSize + 1 * pixelScaleFactor
    property int notePreviewFontSize: 11 * pixelScaleFactor

    property font titleFont: kdPlatformOS === "ios" ? KDTheme.thinFont(titleFontSize)
                             : kdPlatformOS === "android" ? KDTheme.regularFont(titleFontSize)
                             : KDTheme.lightFont(titleFontSize)
    property font pickerButtonFont: KDTheme.lightFont(pickerButtonFontSize)
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property font labelDetailsFont: KDTheme.lightFont(labelDetailsFontSize)
    property font labelAIDPickerFont: KDTheme.lightFont(labelAIDPickerFontSize)
    property font labelInfoFont: KDTheme.lightFont(labelInfoFontSize)
    property font labelCommentFont: KDTheme.lightFont(labelCommentFontSize)
    property font notePreviewFont: KDTheme.commentPreviewFont(notePreviewFontSize)
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property int pickerButtonRadius: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.pickerButtonRadius() : 0
    property bool enableSectionSpacer: true

    // ----------------------------------------------- where the rows lie

    property int flickAdjust_: extInspectorScrollView.contentY - extInspectorScrollView.y
    property int reviewLineY: extInspectorReviewDate.y - flickAdjust_
    property int attachmentLineY: extInspectorAttachments.y - flickAdjust_
    property int contextLineY: extInspectorContext.y - flickAdjust_
    property int subtasksLineY: extInspectorSubtasks.y - flickAdjust_
    property int raciLineY: extInspectorRACI.y - flickAdjust_
    property int timelineLineY: extInspectorTimeline.y - flickAdjust_
    property int securityLineY: extInspectorSecurity.y - flickAdjust_
    property int projectLineY: extInspectorProject.y - flickAdjust_
    property int kanbanLineY: extInspectorKanban.y - flickAdjust_

    // ------------------------------------------------------- signals

    signal requestSlideOut()
    signal showReviewPicker()
    signal updateReviewPicker(string newDTS)
    signal showRepeatPicker()
    signal updateRepeatPicker(string newPattern)
    signal updateRepeatInfo(string hrPattern)
    signal showContextPicker(string contextType)
    signal updateContextPicker(string contextType)
    signal showStartDatePicker()
    signal showDueDatePicker()
    signal showDurationPicker()
    signal updateStartDatePicker(string newDTS)
    signal updateDueDatePicker(string newDTS)
    signal updateDurationPicker(int durationInMinutes)
    signal showProtectionPicker()
    signal updateProtectionPicker(int newProtectionLevel)
    signal showProjectPicker()
    signal updateProjectPicker(string newProjectUID)
    signal showKanbanPicker()
    signal updateKanbanPicker(string newKanbanUID)
    signal showSubtasksPicker()
    signal updateSubtasksPicker()

    // An open pop-over picker follows the task that was loaded.
    onItemReviewSQLDTSChanged: updateReviewPicker(itemReviewSQLDTS)
    onItemRepeatPatternChanged: updateRepeatPicker(itemRepeatPattern)
    onItemRepeatReviewDTSChanged: updateRepeatInfo(itemRepeatReviewDTS)
    onItemStartSQLDTSChanged: updateStartDatePicker(itemStartSQLDTS)
    onItemEndSQLDTSChanged: updateDueDatePicker(itemEndSQLDTS)
    onItemDurationInMinutesChanged: updateDurationPicker(itemDurationInMinutes)
    onProtectionLevelChanged: updateProtectionPicker(protectionLevel)
    onItemProjectUIDChanged: updateProjectPicker(itemProjectUID)
    onItemKanbanUIDChanged: updateKanbanPicker(itemKanbanUID)

    onUseInPlacePickersChanged: {
        trace("MapExtInspector onUseInPlacePickersChanged " + useInPlacePickers)
        hideAllPicker()
        hideAllInplacePicker()
        if (QtHandler.isAnyPickerVisible())
            QtHandler.closeAllPickers()
    }

    onInspectorDarkUIStyleChanged: {
        trace("MapExtInspector onInspectorDarkUIStyleChanged " + inspectorDarkUIStyle)
        // After this change has reached the style colours the label reads.
        Qt.callLater(extInspectorProgressInput.slider.updateLabelColor)
    }

    // ----------------------------------------------------- functions

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // The value of the platform's column of the metrics, scaled.
    function scaled(desktop, winrt, android, ios) {
        var value = kdPlatformOS === "winrt" ? winrt : kdPlatformOS === "android" ? android
                  : kdPlatformOS === "ios" ? ios : desktop
        return value * pixelScaleFactor
    }

    // The platforms whose rows show tumblers for dates.
    function isTumblerPlatform() {
        return kdPlatformOS === "ios" || kdPlatformOS === "android" || kdPlatformOS === "osx"
    }

    function editTitle() {
        trace("MapExtInspector editTitle()")
        extInspectorHeader.titleInput.edit()
    }

    function deactivateEdit() {
        extInspectorHeader.titleInput.endEdit(true)
    }

    function reviewAllDataForChanges() {
        if (extInspectorHeader.titleInput.isModified)
            extInspectorHeader.titleInput.endEdit(true)
    }

    function activateFirstInputOnPanel() {}

    function hasSelectedText() { return extInspectorHeader.titleInput.hasSelectedText() }
    function selectedText() { return extInspectorHeader.titleInput.selectedText() }
    function deleteSelectedText() { return extInspectorHeader.titleInput.deleteSelectedText() }
    function pasteText(text) { return extInspectorHeader.titleInput.pasteText(text) }
    function undo() { return extInspectorHeader.titleInput.undo() }
    function redo() { return extInspectorHeader.titleInput.redo() }
    function isUndoAvailable() { return extInspectorHeader.titleInput.isUndoAvailable() }
    function isRedoAvailable() { return extInspectorHeader.titleInput.isRedoAvailable() }
    function selectAll() { return extInspectorHeader.titleInput.selectAll() }

    // The menus and the drop-down parts of the in-place pickers; the
    // pickers themselves stay open.
    function hideAllPicker() {
        trace("MapExtInspector hideAllPicker()")
        extInspectorMenus.hideMenus()
        extInspectorReviewDate.hideValueList()
        extInspectorTimeline.hideValueList()
    }

    // The subtasks' in-place picker has no hider.
    function hideAllInplacePicker() {
        hideReviewAndRepeatInPlacePicker()
        hideAttachmentInPlacePicker()
        hideContextInPlacePicker()
        hideTimelineInPlacePicker()
        hideRACIInPlacePicker()
        hideSecurityInPlacePicker()
        hideProjectInPlacePicker()
        hideKanbanInPlacePicker()
    }

    function hideReviewAndRepeatInPlacePicker() { extInspectorReviewDate.inPlacePickerVisible = false }
    function hideAttachmentInPlacePicker() { extInspectorAttachments.inPlacePickerVisible = false }
    function hideContextInPlacePicker() { extInspectorContext.inPlacePickerVisible = false }
    function hideTimelineInPlacePicker() { extInspectorTimeline.inPlacePickerVisible = false }
    function hideRACIInPlacePicker() { extInspectorRACI.inPlacePickerVisible = false }
    function hideSecurityInPlacePicker() { extInspectorSecurity.inPlacePickerVisible = false }
    function hideProjectInPlacePicker() { extInspectorProject.inPlacePickerVisible = false }
    function hideKanbanInPlacePicker() { extInspectorKanban.inPlacePickerVisible = false }

    // A row's icon in the light and the dark style.
    function rowIcon(name, whiteName) {
        return "qrc:/Elements/png/" + (inspectorDarkUIStyle ? whiteName : name) + hidpi + ".png"
    }

    // A project or lane picker has moved the task; the controller's reload
    // brings the new value back.
    function endPickerEdit() {
        QtHandler.endEdit(true)
        QtHandler.closeAllPickers()
    }

    function _requestSlideOut() {
        if (kdPlatformOS === "ios")
            requestSlideOut()
        if (kdPlatformOS === "android")
            requestSlideOut()
    }

    // ------------------------------------------------ the loading step

    // Pushes the values just written into the rows. Label colours are
    // assigned, not bound: a style switch recolours them at the next call.
    function initUIFromValues() {
        trace("MapExtInspector initUIFromValues: " + itemTitle)
        loadHeader()
        extInspectorFirstRows.priorityPicker.itemPriority = itemPriority
        loadReviewDate()
        loadNote()
        loadAttachments()
        loadContexts()
        loadTimeline()
        loadPeople()
        loadSubtasks()
        loadProtection()
        loadProject()
        loadKanban()
        extInspectorFirstRows.colorPicker.itemColor = itemBackgroundColor
        extInspectorFirstRows.typePicker.segmentSelected = itemAIDType
        extInspectorProgressInput.slider.value = itemProgress
        ;["", "R", "A", "C", "I"].forEach(function(contextType) { updateContextPicker(contextType) })
    }

    function showsValue(label, hasValue) {
        label.color = hasValue ? activatedTextColor : deactivatedTextColor
    }

    function closeWhenReadOnly(row) {
        if (itemIsReadOnly)
            row.inPlacePickerVisible = false
    }

    // Each line present sits under the one before it; an absent one keeps
    // its text and offset and is not shown.
    function stackLines(lines, step) {
        var offset = 0
        lines.forEach(function(line) {
            if (!line.present)
                return
            if (line.preview)
                line.preview.anchors.topMargin = offset
            line.label.text = line.text
            offset += step
        })
    }

    // The rows of their own documents load themselves with the helpers
    // above; the project and lane rows are loaded here.
    function loadHeader() { extInspectorHeader.load() }
    function loadReviewDate() { extInspectorReviewDate.load() }
    function moveReviewDatePicker(hasDate) { extInspectorReviewDate.movePicker(hasDate) }
    function loadNote() { extInspectorNote.load() }
    function loadAttachments() { extInspectorAttachments.load() }
    function loadContexts() { extInspectorContext.load() }
    function loadTimeline() { extInspectorTimeline.load() }
    function moveTimelinePicker(page) { extInspectorTimeline.movePicker(page) }
    function loadPeople() { extInspectorRACI.load() }
    function loadSubtasks() { extInspectorSubtasks.load() }
    function loadProtection() { extInspectorSecurity.load() }

    function loadProject() {
        showsValue(extInspectorProject.label, itemProjectUID !== "")
        extInspectorProject.label.text = itemProjectName
        closeWhenReadOnly(extInspectorProject)
        if (extInspectorProject.inPlacePickerVisible)
            QtHandler.resetProjectModelForSelector("extInspectorProjectInPlacePickerSelector")
    }

    function loadKanban() {
        showsValue(extInspectorKanban.label, itemKanbanUID !== "")
        extInspectorKanban.label.text = itemKanbanName
        closeWhenReadOnly(extInspectorKanban)
        if (extInspectorKanban.inPlacePickerVisible)
            QtHandler.resetKanbanModelForSelector("extInspectorKanbanInPlacePickerSelector")
    }

    // An immediate choice of a row: the edit ends, the pickers close and
    // the controller stores the value if it may.
    function sendFieldChange(field, value) {
        QtHandler.endEdit(true)
        QtHandler.closeAllPickers()
        QtHandler.dataChangedByIndex(itemModelIndex, "", field, value)
    }

    // The header's title: a new one that no load wrote goes to the
    // controller.
    function changeTitle(title) {
        if (itemIsLoading || title === itemTitle)
            return
        QtHandler.dataChangedByIndex(itemModelIndex, "", "name", title)
    }

    // The header's completion box: the edit ends and the pickers close
    // first, also during a load.
    function toggleCompleted() {
        QtHandler.endEdit(true)
        QtHandler.closeAllPickers()
        if (!itemIsLoading)
            QtHandler.toggleCompletedForIndex(itemModelIndex)
    }

    // ---------------------------------------------------- the frame

    // Behind everything: a press anywhere else ends every edit and closes
    // the pickers, and neither it nor a hover or a wheel turn reaches the
    // view behind the inspector.
    MouseArea {
        objectName: "extInspectorBackgroundMouseArea"
        anchors.fill: parent
        propagateComposedEvents: false
        preventStealing: true
        hoverEnabled: true
        onPressed: {
            mapExtInspector.trace("MapExtInspector responder chain blocker")
            QtHandler.saveCachedUpdate()
            QtHandler.endEdit(true)
            QtHandler.closeAllPickers()
        }
        onWheel: wheel.accepted = true
    }

    InspectorHeader {
        id: extInspectorHeader
        inspector: mapExtInspector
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

        // A y in the rows' content as a y of the inspector.
        function mapY2Scroll(realY) {
            return realY + extInspectorHeader.height - contentY
        }

        // On touch platforms the row that opens its picker moves to the top.
        function autoScrollToTop(item) {
            if (kdPlatformOS === "android" || kdPlatformOS === "ios")
                contentY = item.y
        }

        Item {
            id: extInspectorTaskDetailsScrollArea
            objectName: "extInspectorTaskDetailsScrollArea"
            width: extInspectorScrollView.width
            height: extInspectorTaskDetailsColumn.height

            // Empty space between the rows: no edit ends here.
            MapExtInspectorInlineMouseArea {
                objectName: "extInspectorTaskDetailsMouseArea"
                anchors.fill: parent
                pixelScaleFactor: mapExtInspector.pixelScaleFactor
                onSwipedRight: mapExtInspector._requestSlideOut()
                onTriggered: {
                    QtHandler.hideContextMenu()
                    QtHandler.closeAllPickers()
                }
            }

            Column {
                id: extInspectorTaskDetailsColumn
                objectName: "extInspectorTaskDetailsColumn"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top

                // ============ deleted notice, priority, task type, colour
                InspectorFirstRows {
                    id: extInspectorFirstRows
                    inspector: mapExtInspector
                }

                // ===================================== review and repeat
                InspectorReviewDateRow {
                    id: extInspectorReviewDate
                    inspector: mapExtInspector
                    scrollView: extInspectorScrollView
                }
                InspectorInsetSeparator { inspector: mapExtInspector; objectName: "extInspectorReviewDateDivider" }

                // ============================================== contexts
                InspectorContextsRow {
                    id: extInspectorContext
                    inspector: mapExtInspector
                    scrollView: extInspectorScrollView
                }
                InspectorDivisionLine { inspector: mapExtInspector }
                InspectorSectionSpacer { inspector: mapExtInspector }
                InspectorDivisionLine { inspector: mapExtInspector; visible: mapExtInspector.enableSectionSpacer }

                // ================================================== note
                InspectorNoteRow {
                    id: extInspectorNote
                    inspector: mapExtInspector
                }
                InspectorInsetSeparator { inspector: mapExtInspector; objectName: "extInspectorNoteDivider" }

                // ============================================== subtasks
                InspectorSubtasksRow {
                    id: extInspectorSubtasks
                    inspector: mapExtInspector
                    scrollView: extInspectorScrollView
                }
                InspectorInsetSeparator { inspector: mapExtInspector; objectName: "extInspectorSubtasksDivider" }

                // =========================================== attachments
                InspectorAttachmentsRow {
                    id: extInspectorAttachments
                    inspector: mapExtInspector
                    scrollView: extInspectorScrollView
                    onAddMenuRequested: extInspectorMenus.showAddMenu()
                    onOptionsMenuRequested: extInspectorMenus.showOptionsMenu(attachmentUID)
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 1
                    color: mapExtInspector.divisionLineColor
                }
                Item {
                    objectName: "extInspectorAttachmentsSpacer"
                    width: parent.width
                    height: mapExtInspector.sectionSpacerHeight
                    visible: mapExtInspector.enableSectionSpacer
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 1
                    color: mapExtInspector.divisionLineColor
                    visible: mapExtInspector.enableSectionSpacer
                }

                // ============================================== timeline
                InspectorTimelineRow {
                    id: extInspectorTimeline
                    inspector: mapExtInspector
                    scrollView: extInspectorScrollView
                }
                InspectorInsetSeparator {
                    inspector: mapExtInspector
                    objectName: "extInspectorTimelineSeparator"
                    visible: extInspectorRACI.visible
                }

                // ================================================ people
                InspectorPeopleRow {
                    id: extInspectorRACI
                    inspector: mapExtInspector
                    scrollView: extInspectorScrollView
                }
                Rectangle {
                    objectName: "extInspectorRACIDivider"
                    width: parent.width
                    height: 1
                    color: mapExtInspector.divisionLineColor
                }
                Item {
                    objectName: "extInspectorRACISectionSpacer"
                    width: parent.width
                    height: mapExtInspector.sectionSpacerHeight
                    visible: mapExtInspector.enableSectionSpacer
                }
                Rectangle {
                    objectName: "extInspectorRACISectionLine"
                    width: parent.width
                    height: 1
                    color: mapExtInspector.divisionLineColor
                    visible: mapExtInspector.enableSectionSpacer
                }

                // =============================================== project
                // The task's project; choosing another one in place moves
                // the task with its subtasks, which is the one change.
                InspectorPickerRow {
                    id: extInspectorProject
                    inspector: mapExtInspector
                    scrollView: extInspectorScrollView
                    rowName: "extInspectorProject"
                    iconSource: mapExtInspector.rowIcon("project", "projectWhite")
                    buttonImageName: "PickerTabProject14px"
                    toggleTrace: "TOGGLE Project TUMBLER"
                    readOnly: mapExtInspector.itemIsReadOnly
                    onSwipedRight: mapExtInspector._requestSlideOut()
                    onOpened: QtHandler.resetProjectModelForSelector("extInspectorProjectInPlacePickerSelector")
                    onPopUpRequested: mapExtInspector.showProjectPicker()

                    PickerProjectInline {
                        id: extInspectorProjectInPlacePickerSelector
                        objectName: "extInspectorProjectInPlacePickerSelector"
                        anchors.fill: parent
                        anchors.topMargin: 1
                        anchors.leftMargin: 38 * mapExtInspector.pixelScaleFactor
                        projectUID: mapExtInspector.itemProjectUID
                        itemUID: mapExtInspector.itemUID
                        darkBackgroundUIStyle: mapExtInspector.inspectorDarkUIStyle
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        labelFontSize: mapExtInspector.labelFontSize
                        onTriggered: mapExtInspector.endPickerEdit()
                    }
                }
                InspectorInsetSeparator { inspector: mapExtInspector; objectName: "extInspectorProjectSeparator" }

                // ============================================= swim lane
                // The task's lane in its project, on the project row's
                // pattern; choosing another lane in place moves the task.
                InspectorPickerRow {
                    id: extInspectorKanban
                    inspector: mapExtInspector
                    scrollView: extInspectorScrollView
                    rowName: "extInspectorKanban"
                    iconSource: mapExtInspector.rowIcon("kanbanButton24px", "kanbanButtonWhite24px")
                    buttonImageName: "PickerTabKanban14px"
                    toggleTrace: "TOGGLE Kanban TUMBLER"
                    readOnly: mapExtInspector.itemIsReadOnly
                    onSwipedRight: mapExtInspector._requestSlideOut()
                    onOpened: QtHandler.resetKanbanModelForSelector("extInspectorKanbanInPlacePickerSelector")
                    onPopUpRequested: mapExtInspector.showKanbanPicker()

                    PickerKanbanInline {
                        id: extInspectorKanbanInPlacePickerSelector
                        objectName: "extInspectorKanbanInPlacePickerSelector"
                        anchors.fill: parent
                        anchors.topMargin: 1
                        anchors.leftMargin: 38 * mapExtInspector.pixelScaleFactor
                        kanbanUID: mapExtInspector.itemKanbanUID
                        projectUID: mapExtInspector.itemProjectUID
                        itemUID: mapExtInspector.itemUID
                        darkBackgroundUIStyle: mapExtInspector.inspectorDarkUIStyle
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        labelFontSize: mapExtInspector.labelFontSize
                        onTriggered: mapExtInspector.endPickerEdit()
                    }
                }
                InspectorInsetSeparator {
                    inspector: mapExtInspector
                    objectName: "extInspectorKanbanSeparator"
                    visible: extInspectorSecurity.visible
                }

                // ============================================ protection
                InspectorSecurityRow {
                    id: extInspectorSecurity
                    inspector: mapExtInspector
                    scrollView: extInspectorScrollView
                }
                Rectangle {
                    objectName: "extInspectorSecurityClosingLine"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 1
                    color: mapExtInspector.divisionLineColor
                }
                Item {
                    objectName: "extInspectorSecuritySpacer"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.sectionSpacerHeight
                    visible: mapExtInspector.enableSectionSpacer
                }
                Rectangle {
                    objectName: "extInspectorSecuritySectionLine"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 1
                    color: mapExtInspector.divisionLineColor
                    visible: mapExtInspector.enableSectionSpacer && extInspectorProgressInput.visible
                }

                // ============================================== progress
                InspectorProgressRow {
                    id: extInspectorProgressInput
                    inspector: mapExtInspector
                    scrollView: extInspectorScrollView
                    historyRow: extInspectorHistory
                }
                Rectangle {
                    objectName: "extInspectorProgressInputLine"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 1
                    color: mapExtInspector.divisionLineColor
                }

                // ====================================== progress history
                Item {
                    id: extInspectorHistory
                    objectName: "extInspectorHistory"
                    readonly property bool hasModel: extInspectorHistoryItems.historyModel !== undefined
                                                     && extInspectorHistoryItems.historyModel !== null
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight
                    focus: true

                    MapExtInspectorInlineMouseArea {
                        anchors.fill: parent
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        onSwipedRight: mapExtInspector._requestSlideOut()
                    }

                    Rectangle {
                        id: extInspectorHistoryLabelFrame
                        objectName: "extInspectorHistoryLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtInspector.labelLineHeight
                        color: "transparent"

                        Image {
                            objectName: "extInspectorHistoryIcon"
                            anchors.left: parent.left
                            anchors.leftMargin: 8 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * mapExtInspector.pixelScaleFactor
                            height: width
                            source: (mapExtInspector.inspectorDarkUIStyle ? "qrc:/Elements/png/timelineWhite"
                                                                          : "qrc:/Elements/png/timeline")
                                    + mapExtInspector.hidpi + ".png"
                        }

                        Text {
                            id: extInspectorHistoryLabel
                            objectName: "extInspectorHistoryLabel"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            font: mapExtInspector.labelFont
                            color: mapExtInspector.deactivatedTextColor
                            renderType: mapExtInspector._globalFontRenderType
                            text: mapExtInspector.itemCreatedDTS.length > 0
                                  ? qsTr("Created: ") + mapExtInspector.itemCreatedDTS : qsTr("Progress History")
                        }
                    }

                    // Lies under the label, outside the column's layout.
                    Rectangle {
                        objectName: "extInspectorHistoryLabelLine"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1
                        color: mapExtInspector.divisionLineColor
                        visible: extInspectorHistory.hasModel && extInspectorHistoryItems.entryCount === 0
                                 && extInspectorTaskDetailsScrollArea.height < extInspectorScrollView.height
                    }
                }
                InspectorHistoryEntries {
                    id: extInspectorHistoryItems
                    inspector: mapExtInspector
                    scrollView: extInspectorScrollView
                    historyRow: extInspectorHistory
                }
                // The last item of the column: its own line counts into the
                // content it is measured against, so it reads the entries'
                // bottom instead of the content height (from the label: the
                // column places no item without height).
                Rectangle {
                    objectName: "extInspectorHistoryClosingLine"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 1
                    color: mapExtInspector.divisionLineColor
                    visible: extInspectorHistory.hasModel && extInspectorHistoryItems.entryCount > 0
                             && extInspectorHistory.y + extInspectorHistory.height
                                + extInspectorHistoryItems.height + 1 < extInspectorScrollView.height
                }
            }
        }
    }

    // The bar is not attached to the rows' Flickable: the rows move the
    // bar, and a released handle moves the rows.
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

    InspectorMenus {
        id: extInspectorMenus
        anchors.fill: parent
        inspector: mapExtInspector
        attachmentsRow: extInspectorAttachments
    }

    // The attachments row's top in the inspector, less half a menu's height.
    function attachmentMenuY(menuHeight) {
        return extInspectorAttachments.y - extInspectorScrollView.contentY + extInspectorScrollView.y
                - Math.round(menuHeight / 2)
    }
}
