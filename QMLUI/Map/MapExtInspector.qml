import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0
import "../Inspector"
import "../imports/KDComponents.2"
import "Widgets"

// The task inspector in the right side bar: the selected task's values as
// the scene controller writes them, the style every row reads, the header
// with the editable title, and the scrolling column of rows. The loading
// step pushes the values into the rows; the rows hand every change to the
// controller and open their pickers in place or, through the show signals,
// as the host's pop-overs.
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
    property alias itemAttachmentModel: extInspectorAttachmentsInPlacePickerTumbler.attachmentModel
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
    property alias progressHistoryModel: visualProgressRepeater.model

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
        Qt.callLater(extInsptectorProgressSlider.updateLabelColor)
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
        extInspectorTitleInput.edit()
    }

    function deactivateEdit() {
        extInspectorTitleInput.endEdit(true)
    }

    function reviewAllDataForChanges() {
        if (extInspectorTitleInput.isModified)
            extInspectorTitleInput.endEdit(true)
    }

    function activateFirstInputOnPanel() {}

    function hasSelectedText() { return extInspectorTitleInput.hasSelectedText() }
    function selectedText() { return extInspectorTitleInput.selectedText() }
    function deleteSelectedText() { return extInspectorTitleInput.deleteSelectedText() }
    function pasteText(text) { return extInspectorTitleInput.pasteText(text) }
    function undo() { return extInspectorTitleInput.undo() }
    function redo() { return extInspectorTitleInput.redo() }
    function isUndoAvailable() { return extInspectorTitleInput.isUndoAvailable() }
    function isRedoAvailable() { return extInspectorTitleInput.isRedoAvailable() }
    function selectAll() { return extInspectorTitleInput.selectAll() }

    // The menus and the drop-down parts of the in-place pickers; the
    // pickers themselves stay open.
    function hideAllPicker() {
        trace("MapExtInspector hideAllPicker()")
        addAttachmentActionPicker.visible = false
        attachmentOptionsActionPicker.visible = false
        extInspectorReviewDateInPlacePicker.hidePicker()
        extInspectorDurationInPlacePickerSelector.hidePicker()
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
        extInspectorPriorityPicker.itemPriority = itemPriority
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
        extInspectorMarkerColorPicker.itemColor = itemBackgroundColor
        extInspectorAIDPicker.segmentSelected = itemAIDType
        extInsptectorProgressSlider.value = itemProgress
        ;["", "R", "A", "C", "I"].forEach(function(contextType) { updateContextPicker(contextType) })
    }

    function showsValue(label, hasValue) {
        label.color = hasValue ? activatedTextColor : deactivatedTextColor
    }

    function closeWhenReadOnly(row) {
        if (itemIsReadOnly)
            row.inPlacePickerVisible = false
    }

    function loadHeader() {
        extInspectorTitleInput.itemTitle = itemTitle
        extInspectorTitleInput.defaultText = itemTitle
        extInspectorTitleInput.itemCompleted = itemCompleted
        extInspectorTitleInput.itemFlag = itemFlag & 1
    }

    function loadReviewDate() {
        var hasDate = itemReviewDTS !== ""
        showsValue(extInspectorReviewDateLabel, hasDate)
        extInspectorReviewDateLabel.text = hasDate ? itemReviewDTS : qsTr("Review Date")
        extInspectorReviewDate.reviewDateEntries = itemRepeatReviewDTS !== "" ? 1 : 0
        if (itemRepeatReviewDTS !== "")
            extInspectorReviewDateRepeatPreviewLabel.text = qsTr("Repeat: ") + itemRepeatReviewDTS
        closeWhenReadOnly(extInspectorReviewDate)
        if (!extInspectorReviewDate.inPlacePickerVisible)
            return
        if (extInspectorReviewDate.inPlacePickerActive === 0)
            moveReviewDatePicker(hasDate)
        else if (extInspectorReviewDate.inPlacePickerActive === 1)
            extInspectorRepeatInPlacePicker.dtsRepeatString = itemRepeatPattern
    }

    // The picker the row shows on this platform: the tumbler where dates
    // are tumbled.
    function moveReviewDatePicker(hasDate) {
        var tumbler = isTumblerPlatform()
        if (!hasDate && tumbler)
            extInspectorReviewDateInPlaceTumblerPicker.goToTomorrow(9, 0)
        else if (!hasDate)
            extInspectorReviewDateInPlacePicker.goToTomorrow(9, 0)
        else if (tumbler)
            extInspectorReviewDateInPlaceTumblerPicker.goToIndex(itemReviewDayIndex, itemReviewHourIndex,
                                                                 itemReviewMinuteIndex)
        else
            extInspectorReviewDateInPlacePicker.goToDateTime(itemReviewYear, itemReviewMonth, itemReviewDay,
                                                             itemReviewHour, itemReviewMinutes)
    }

    function loadNote() {
        showsValue(extInspectorNoteLabel, itemHasNote)
        extInspectorNoteLabel.text = qsTr("Note")
        extInspectorNote.showNotePreview = itemHasNote
        extInspectorNote.previewIsEditable = itemNoteInplaceEditEnabled
        extInspectorNotePreview.text = itemHasNote ? itemNotePreview : ""
    }

    function loadAttachments() {
        showsValue(extInspectorAttachmentsLabel, itemAttachmentCount !== 0)
        extInspectorAttachmentsLabel.text = itemAttachmentCount === 0 ? qsTr("Attachment")
                                            : itemAttachmentCount === 1 ? qsTr("1 Attachment")
                                            : itemAttachmentCount + qsTr(" Attachments")
        if (extInspectorAttachments.inPlacePickerVisible)
            extInspectorAttachmentsInPlacePickerTumbler.attachmentModel = QtHandler.attachmentModel(itemUID)
    }

    function loadContexts() {
        showsValue(extInspectorContextLabel, contextPillCount > 0)
        extInspectorContextLabel.text = qsTr("Context")
        closeWhenReadOnly(extInspectorContext)
        if (extInspectorContextInPlacePicker.visible)
            extInspectorContextInPlacePickerSelector.reloadContextListForCurrentFilter()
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

    function loadTimeline() {
        var lines = [
            { present: itemStartDTS !== "", label: extInspectorTimelineStartPreviewLabel,
              text: qsTr("Start: ") + itemStartDTS },
            { present: itemEndDTS !== "", label: extInspectorTimelineEndPreviewLabel,
              preview: extInspectorTimelineEndPreviewLabel, text: qsTr("End: ") + itemEndDTS },
            { present: itemDuration !== "", label: extInspectorTimelineDurationPreviewLabel,
              preview: extInspectorTimelineDurationPreviewLabel, text: qsTr("Duration: ") + itemDuration },
            { present: itemProgress > 0, label: extInspectorTimelineProgressPreviewLabel,
              preview: extInspectorTimelineProgressPreviewLabel, text: qsTr("Progress: ") + itemProgress + "%" }
        ]
        var entries = lines.filter(function(line) { return line.present }).length
        extInspectorTimeline.timelineEntries = entries
        showsValue(extInspectorTimelineLabel, entries > 0)
        extInspectorTimelineLabel.text = qsTr("Timeline")
        stackLines(lines, 14 * pixelScaleFactor)
        closeWhenReadOnly(extInspectorTimeline)
        if (extInspectorTimeline.inPlacePickerVisible)
            moveTimelinePicker(extInspectorTimeline.inPlacePickerActive)
    }

    function moveTimelinePicker(page) {
        var calendar = extInspectorTimelineInPlacePickerCalendar
        if (page === 0 && itemStartDTS === "")
            calendar.goToToday()
        else if (page === 0)
            calendar.goToDate(itemStartYear, itemStartMonth, itemStartDay)
        else if (page === 1 && itemEndDTS === "")
            calendar.goToToday()
        else if (page === 1)
            calendar.goToDate(itemEndYear, itemEndMonth, itemEndDay)
        else if (page === 2 && isTumblerPlatform())
            extInspectorDurationInPlacePickerTumbler.loadDuration(itemDurationInMinutes)
        else if (page === 2)
            extInspectorDurationInPlacePickerSelector.loadDuration(itemDurationInMinutes)
    }

    function loadPeople() {
        var lines = [
            { present: raci_R_PillCount > 0, label: extInspectorRACI_R_PreviewLabel, text: qsTr("Responsible:") },
            { present: raci_A_PillCount > 0, label: extInspectorRACI_A_PreviewLabel,
              preview: extInspectorRACI_A_PreviewLine, text: qsTr("Accountable:") },
            { present: raci_C_PillCount > 0, label: extInspectorRACI_C_PreviewLabel,
              preview: extInspectorRACI_C_PreviewLine, text: qsTr("Consulted:") },
            { present: raci_I_PillCount > 0, label: extInspectorRACI_I_PreviewLabel,
              preview: extInspectorRACI_I_PreviewLine, text: qsTr("Informed:") }
        ]
        var roles = lines.filter(function(line) { return line.present }).length
        extInspectorRACI.raciLines = roles
        showsValue(extInspectorRACILabel, roles > 0)
        extInspectorRACILabel.text = qsTr("People")
        stackLines(lines, 16 * pixelScaleFactor)
        closeWhenReadOnly(extInspectorRACI)
        if (extInspectorRACIInPlacePicker.visible)
            QtHandler.resetContextModelForSelector("extInspectorRACIInPlacePickerSelector",
                                                   extInspectorRACIInPlacePickerSelector.contextType)
    }

    function loadSubtasks() {
        showsValue(extInspectorSubtasksLabel, itemHasChildren)
        extInspectorSubtasksLabel.text = itemHasChildren ? qsTr("Subtasks") : qsTr("No Subtasks")
        closeWhenReadOnly(extInspectorSubtasks)
        if (extInspectorSubtasks.inPlacePickerVisible)
            QtHandler.resetSubtasksModelForSelector("extInspectorSubtasksInPlacePickerSelector", itemUID,
                                                    itemProjectUID, "")
    }

    function loadProtection() {
        showsValue(extInspectorSecurityLabel, protectionLevel !== 0)
        extInspectorSecurityLabel.text = protectionLevelHR
        closeWhenReadOnly(extInspectorSecurity)
        if (extInspectorSecurity.inPlacePickerVisible)
            extInspectorSecurityInPlacePickerTumbler.loadProtectionLevel(protectionLevel)
    }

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

    Item {
        id: extInspectorHeader
        objectName: "extInspectorHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: extInspectorTitleInput.height + 1

        MapExtInspectorTitleInput {
            id: extInspectorTitleInput
            objectName: "extInspectorTitleInput"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            // However long the title, the rows keep most of the inspector.
            maximumHeight: Math.floor(mapExtInspector.height / 3)
            focus: true
            pixelScaleFactor: mapExtInspector.pixelScaleFactor
            _globalFontRenderType: mapExtInspector._globalFontRenderType
            backgroundColor: mapExtInspector.titleInputBackgroundColor
            labelColor: mapExtInspector.titleInputLabelColor
            font: mapExtInspector.titleFont
            isEditable: !mapExtInspector.itemIsReadOnly

            onIsEditingChanged: {
                QtHandler.closeAllPickers()
                mapExtInspector.isEditing = extInspectorTitleInput.isEditing
            }
            onTitleUpdated: {
                if (mapExtInspector.itemIsLoading || title === mapExtInspector.itemTitle)
                    return
                QtHandler.dataChangedByIndex(mapExtInspector.itemModelIndex, "", "name", title)
            }
            onCompletedTriggered: {
                QtHandler.endEdit(true)
                QtHandler.closeAllPickers()
                if (!mapExtInspector.itemIsLoading)
                    QtHandler.toggleCompletedForIndex(mapExtInspector.itemModelIndex)
            }
        }

        Rectangle {
            anchors.top: extInspectorTitleInput.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: mapExtInspector.divisionLineColor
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
                Item {
                    id: extInspectorItemDeleted
                    objectName: "extInspectorItemDeleted"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight
                    visible: mapExtInspector.itemDeleted

                    MapExtInspectorInlineMouseArea {
                        anchors.fill: parent
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        onSwipedRight: mapExtInspector._requestSlideOut()
                    }
                    Rectangle {
                        anchors.fill: parent
                        color: "#b73135"
                        Text {
                            objectName: "extInspectorItemDeletedLabel"
                            anchors.fill: parent
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                            color: "white"
                            font: mapExtInspector.labelFont
                            renderType: mapExtInspector._globalFontRenderType
                            text: qsTr("Item deleted. ") + (kdPlatformOS === "osx" || kdPlatformOS === "windows"
                                                           ? qsTr("Click to restore.") : qsTr("Tap to restore."))
                        }
                        MouseArea {
                            objectName: "extInspectorItemDeletedMouseArea"
                            anchors.fill: parent
                            onClicked: QtHandler.undeleteItem(mapExtInspector.itemUID)
                        }
                    }
                    InspectorDivisionLine { inspector: mapExtInspector; anchors.bottom: parent.bottom }
                }
                InspectorSectionSpacer { inspector: mapExtInspector; objectName: "extInspectorFirstSectionSpacer" }
                InspectorDivisionLine { inspector: mapExtInspector; objectName: "extInspectorFirstSectionLine"; visible: mapExtInspector.enableSectionSpacer }
                Item {
                    id: extInspectorPriority
                    objectName: "extInspectorPriority"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtInspector.labelLineBackgroundColor
                    }
                    MapExtInspectorInlineMouseArea {
                        anchors.fill: parent
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        onSwipedRight: mapExtInspector._requestSlideOut()
                    }
                    AIActionDetailsPriorityInput {
                        id: extInspectorPriorityPicker
                        objectName: "extInspectorPriorityPicker"
                        anchors.top: parent.top
                        anchors.topMargin: 0
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtInspector.labelLineHeight
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        darkBackgroundStyle: mapExtInspector.inspectorDarkUIStyle
                        isEditable: !mapExtInspector.itemIsReadOnly
                        focus: true
                        onTriggered: mapExtInspector.sendFieldChange("priority", newPriority)
                    }
                }
                InspectorDivisionLine { inspector: mapExtInspector }
                Item {
                    id: extInspectorAID
                    objectName: "extInspectorAID"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtInspector.labelLineBackgroundColor
                    }
                    MapExtInspectorInlinePicker3Elements {
                        id: extInspectorAIDPicker
                        objectName: "extInspectorAIDPicker"
                        anchors.fill: parent
                        anchors.leftMargin: 7 * mapExtInspector.pixelScaleFactor
                        anchors.rightMargin: 7 * mapExtInspector.pixelScaleFactor
                        segment0Title: qsTr("Action")
                        segment1Title: qsTr("Information")
                        segment2Title: qsTr("Decision")
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        onTriggered: mapExtInspector.sendFieldChange("task_type", newSegment)
                    }
                }
                InspectorDivisionLine { inspector: mapExtInspector }
                Item {
                    id: extInspectorMarkerColor
                    objectName: "extInspectorMarkerColor"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtInspector.labelLineBackgroundColor
                    }
                    AIActionDetailsColorInput {
                        id: extInspectorMarkerColorPicker
                        objectName: "extInspectorMarkerColorPicker"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        height: 20 * mapExtInspector.pixelScaleFactor
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        isEditable: !mapExtInspector.itemIsReadOnly
                        // The input reports a load too: only a colour the
                        // task does not hold yet is the user's choice.
                        onTriggered: {
                            if (mapExtInspector.itemIsLoading || newColor === mapExtInspector.itemBackgroundColor)
                                return
                            QtHandler.endEdit(true)
                            QtHandler.closeAllPickers()
                            if (!mapExtInspector.itemIsReadOnly)
                                QtHandler.dataChangedByIndex(mapExtInspector.itemModelIndex, "", "consulted", newColor)
                        }
                    }
                }
                InspectorDivisionLine { inspector: mapExtInspector }
                InspectorSectionSpacer { inspector: mapExtInspector; objectName: "extInspectorSecondSectionSpacer" }
                InspectorDivisionLine { inspector: mapExtInspector; objectName: "extInspectorSecondSectionLine"; visible: mapExtInspector.enableSectionSpacer }

                // ===================================== review and repeat
                Item {
                    id: extInspectorReviewDate
                    objectName: "extInspectorReviewDate"
                    property int reviewDateEntries: 0
                    property bool inPlacePickerVisible: false
                    property int inPlacePickerActive: 0
                    anchors.left: parent.left
                    anchors.right: parent.right
                    focus: true
                    height: mapExtInspector.labelLineHeight
                            + (inPlacePickerVisible ? (mapExtInspector.isTumblerPlatform() ? 220 : 184) * mapExtInspector.pixelScaleFactor
                               : reviewDateEntries > 0 ? (4 + 14 * reviewDateEntries) * mapExtInspector.pixelScaleFactor : 0)

                    // Both buttons toggle their own picker and switch over
                    // from the other one.
                    function toggle(page) {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (!mapExtInspector.useInPlacePickers) {
                            if (page === 0)
                                mapExtInspector.showReviewPicker()
                            else
                                mapExtInspector.showRepeatPicker()
                            return
                        }
                        mapExtInspector.trace("TOGGLE REVIEW DATE TUMBLER")
                        if (inPlacePickerActive === page) {
                            inPlacePickerVisible = !inPlacePickerVisible
                        } else {
                            inPlacePickerActive = page
                            inPlacePickerVisible = true
                            extInspectorScrollView.autoScrollToTop(extInspectorReviewDate)
                        }
                        if (page === 0 && inPlacePickerVisible)
                            mapExtInspector.moveReviewDatePicker(mapExtInspector.itemReviewDTS !== "")
                        else if (page === 0 && !mapExtInspector.isTumblerPlatform())
                            extInspectorReviewDateInPlacePicker.hidePicker()
                        else if (page === 1 && inPlacePickerVisible)
                            extInspectorRepeatInPlacePicker.dtsRepeatString = mapExtInspector.itemRepeatPattern
                    }

                    function tapLabelLine() {
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (mapExtInspector.useInPlacePickers && inPlacePickerVisible)
                            inPlacePickerVisible = false
                        else if (!mapExtInspector.useInPlacePickers && QtHandler.isAnyPickerVisible())
                            QtHandler.closeAllPickers()
                        else
                            toggle(0)
                    }

                    function closePicker() { inPlacePickerVisible = false }

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtInspector.labelLineBackgroundColor
                    }
                    Item {
                        id: extInspectorReviewDateLabelLine
                        objectName: "extInspectorReviewDateLabelLine"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtInspector.labelLineHeight

                        MapExtInspectorInlineMouseArea {
                            objectName: "extInspectorReviewDateLabelLineMouseArea"
                            anchors.fill: parent
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            onTriggered: extInspectorReviewDate.tapLabelLine()
                            onSwipedRight: mapExtInspector._requestSlideOut()
                        }
                        InspectorThemedRowIcon { inspector: mapExtInspector; baseName: "reviewdate" }
                        InspectorRowLabel {
                            id: extInspectorReviewDateLabel
                            inspector: mapExtInspector
                            objectName: "extInspectorReviewDateLabel"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        InspectorPickerButton {
                            id: extInspectorReviewDatePicker
                            inspector: mapExtInspector
                            objectName: "extInspectorReviewDatePicker"
                            anchors.right: extInspectorRepeatPicker.left
                            anchors.rightMargin: 2 * mapExtInspector.pixelScaleFactor
                            visible: !mapExtInspector.itemIsReadOnly
                            InspectorButtonImage { inspector: mapExtInspector; baseName: "PickerTabClock14px" }
                            MouseArea {
                                id: extInspectorReviewDateDefaultMouseArea
                                objectName: "extInspectorReviewDateDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: extInspectorReviewDate.toggle(0)
                            }
                        }
                        InspectorPickerButton {
                            id: extInspectorRepeatPicker
                            inspector: mapExtInspector
                            objectName: "extInspectorRepeatPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            visible: !mapExtInspector.itemIsReadOnly
                            InspectorButtonImage { inspector: mapExtInspector; baseName: "PickerTabRepeat14px" }
                            MouseArea {
                                objectName: "extInspectorRepeatDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: extInspectorReviewDate.toggle(1)
                            }
                        }
                        PickerTriangle {
                            objectName: "extInspectorReviewDateTriangle"
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            anchors.top: extInspectorReviewDatePicker.bottom
                            anchors.topMargin: (kdPlatformOS === "winrt" ? -6 : -2) * mapExtInspector.pixelScaleFactor
                            anchors.horizontalCenter: extInspectorReviewDate.inPlacePickerActive === 0
                                                      ? extInspectorReviewDatePicker.horizontalCenter
                                                      : extInspectorReviewDate.inPlacePickerActive === 1
                                                        ? extInspectorRepeatPicker.horizontalCenter : undefined
                            visible: extInspectorReviewDate.inPlacePickerVisible
                            strokeColor: mapExtInspector.divisionLineColor
                            fillColor: mapExtInspector.divisionLineColor
                            onVisibleChanged: requestPaint()
                        }
                    }
                    Item {
                        id: extInspectorReviewDatePreviewFrame
                        objectName: "extInspectorReviewDatePreviewFrame"
                        anchors.top: extInspectorReviewDateLabelLine.bottom
                        anchors.topMargin: -4 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                        height: (4 + 14 * extInspectorReviewDate.reviewDateEntries) * mapExtInspector.pixelScaleFactor
                        visible: extInspectorReviewDate.reviewDateEntries > 0 && !extInspectorReviewDate.inPlacePickerVisible
                        Text {
                            id: extInspectorReviewDateRepeatPreviewLabel
                            objectName: "extInspectorReviewDateRepeatPreviewLabel"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: mapExtInspector.labelDetailsFontSize
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: mapExtInspector.deactivatedTextColor
                            font: mapExtInspector.labelDetailsFont
                            renderType: mapExtInspector._globalFontRenderType
                            visible: mapExtInspector.itemRepeatReviewDTS !== ""
                        }
                    }
                    PickerReviewDateTumbler {
                        id: extInspectorReviewDateInPlaceTumblerPicker
                        objectName: "extInspectorReviewDateInPlaceTumblerPicker"
                        anchors.top: extInspectorReviewDateLabelLine.bottom
                        anchors.topMargin: -1
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        labelFontSize: mapExtInspector.labelFontSize
                        darkBackgroundUIStyle: mapExtInspector.inspectorDarkUIStyle
                        color: "transparent"
                        styleColor: mapExtInspector.divisionLineColor
                        visible: mapExtInspector.isTumblerPlatform() && extInspectorReviewDate.inPlacePickerVisible
                                 && extInspectorReviewDate.inPlacePickerActive === 0
                        onSetButtonPressed: extInspectorReviewDate.closePicker()
                        onClearButtonPressed: extInspectorReviewDate.closePicker()
                        Rectangle {
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * mapExtInspector.pixelScaleFactor
                            anchors.right: parent.right
                            height: 1
                            color: mapExtInspector.divisionLineColor
                        }
                    }
                    PickerReviewDateInlineForRT {
                        id: extInspectorReviewDateInPlacePicker
                        objectName: "extInspectorReviewDateInPlacePicker"
                        anchors.top: extInspectorReviewDateLabelLine.bottom
                        anchors.topMargin: -1 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        pickerParent: mapExtInspector
                        // The value list floats over the rows below and
                        // follows the scrolling.
                        pickerParentYAdjust: extInspectorReviewDate.y + y + mapExtInspector.labelLineHeight + 18 * mapExtInspector.pixelScaleFactor
                                             - extInspectorScrollView.contentY
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        labelFontSize: mapExtInspector.labelFontSize
                        color: "transparent"
                        styleColor: mapExtInspector.divisionLineColor
                        darkBackgroundUIStyle: mapExtInspector.inspectorDarkUIStyle
                        visible: !mapExtInspector.isTumblerPlatform() && extInspectorReviewDate.inPlacePickerVisible
                                 && extInspectorReviewDate.inPlacePickerActive === 0
                        // Hidden once shown, it closes its value list.
                        property bool _shown: false
                        onVisibleChanged: {
                            if (visible)
                                _shown = true
                            else if (_shown)
                                hidePicker()
                        }
                        onSetButtonPressed: extInspectorReviewDate.closePicker()
                        onClearButtonPressed: extInspectorReviewDate.closePicker()
                    }
                    PickerRepeatInline {
                        id: extInspectorRepeatInPlacePicker
                        objectName: "extInspectorRepeatInPlacePicker"
                        anchors.top: extInspectorReviewDateLabelLine.bottom
                        anchors.topMargin: -1 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        labelFontSize: mapExtInspector.labelFontSize
                        color: "transparent"
                        styleColor: mapExtInspector.divisionLineColor
                        darkBackgroundUIStyle: mapExtInspector.inspectorDarkUIStyle
                        visible: extInspectorReviewDate.inPlacePickerVisible && extInspectorReviewDate.inPlacePickerActive === 1
                        onSetButtonPressed: extInspectorReviewDate.closePicker()
                        onClearButtonPressed: extInspectorReviewDate.closePicker()
                    }
                }
                InspectorInsetSeparator { inspector: mapExtInspector; objectName: "extInspectorReviewDateDivider" }

                // ============================================== contexts
                Item {
                    id: extInspectorContext
                    objectName: "extInspectorContext"
                    property bool inPlacePickerVisible: false
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight
                            + (inPlacePickerVisible ? 220 * mapExtInspector.pixelScaleFactor
                               : mapExtInspector.contextPillCount > 0 ? 18 * mapExtInspector.pixelScaleFactor : 0)

                    function requestPicker() {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (!mapExtInspector.useInPlacePickers) {
                            mapExtInspector.showContextPicker(extInspectorContextDefaultPicker.contextType)
                            return
                        }
                        mapExtInspector.trace("TOGGLE CONTEXT PICKER")
                        if (!inPlacePickerVisible)
                            extInspectorContextInPlacePickerSelector.resetFilterAndReload()
                        inPlacePickerVisible = !inPlacePickerVisible
                        extInspectorScrollView.autoScrollToTop(extInspectorContext)
                    }

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtInspector.labelLineBackgroundColor
                    }
                    Rectangle {
                        id: extInspectorContextLabelFrame
                        objectName: "extInspectorContextLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtInspector.labelLineHeight
                        color: "transparent"

                        InspectorThemedRowIcon { inspector: mapExtInspector; baseName: "kdContext" }
                        InspectorRowLabel {
                            id: extInspectorContextLabel
                            inspector: mapExtInspector
                            objectName: "extInspectorContextLabel"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        MapExtInspectorInlineMouseArea {
                            objectName: "extInspectorContextLabelLineMouseArea"
                            anchors.fill: parent
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            onTriggered: {
                                if (!mapExtInspector.itemIsReadOnly)
                                    extInspectorContextDefaultPicker.mouseArea.clicked(mouse)
                            }
                            onSwipedRight: mapExtInspector._requestSlideOut()
                        }
                        MapExtInspectorContextPicker {
                            id: extInspectorContextDefaultPicker
                            objectName: "extInspectorContextDefaultPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: mapExtInspector.pickerButtonSize
                            height: mapExtInspector.pickerButtonSize
                            font: mapExtInspector.pickerButtonFont
                            radius: mapExtInspector.pickerButtonRadius
                            contextType: ""
                            showPickerAsPopover: false
                            visible: !mapExtInspector.itemIsReadOnly
                            onPickerRequested: extInspectorContext.requestPicker()
                        }
                        PickerTriangle {
                            objectName: "extInspectorContextTriangle"
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            anchors.horizontalCenter: extInspectorContextDefaultPicker.horizontalCenter
                            anchors.top: extInspectorContextDefaultPicker.bottom
                            anchors.topMargin: -2 * mapExtInspector.pixelScaleFactor
                            strokeColor: mapExtInspector.divisionLineColor
                            fillColor: mapExtInspector.divisionLineColor
                            visible: extInspectorContext.inPlacePickerVisible
                            // Its first hiding, while it is made, is no change.
                            property bool _made: false
                            Component.onCompleted: _made = true
                            onVisibleChanged: {
                                if (!_made)
                                    return
                                mapExtInspector.trace("extInspectorContext PickerTriangle onVisibleChanged")
                                requestPaint()
                            }
                        }
                    }
                    Row {
                        id: extInspectorContextPillRect
                        objectName: "extInspectorContextPillRect"
                        // The chips the controller puts here read these.
                        property real pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        anchors.top: extInspectorContextLabelFrame.bottom
                        anchors.topMargin: -4 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * mapExtInspector.pixelScaleFactor
                        height: 16 * mapExtInspector.pixelScaleFactor
                        spacing: 4 * mapExtInspector.pixelScaleFactor
                        visible: mapExtInspector.contextPillCount > 0 && !extInspectorContext.inPlacePickerVisible
                    }
                    Item {
                        id: extInspectorContextInPlacePicker
                        objectName: "extInspectorContextInPlacePicker"
                        anchors.top: extInspectorContextPillRect.visible ? extInspectorContextPillRect.bottom
                                                                        : extInspectorContextLabelFrame.bottom
                        anchors.topMargin: -1 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorContext.inPlacePickerVisible

                        Rectangle {
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * mapExtInspector.pixelScaleFactor
                            anchors.right: parent.right
                            height: 1
                            color: mapExtInspector.divisionLineColor
                        }
                        PickerContextInline {
                            id: extInspectorContextInPlacePickerSelector
                            objectName: "extInspectorContextInPlacePickerSelector"
                            anchors.top: parent.top
                            anchors.topMargin: 1
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * mapExtInspector.pixelScaleFactor
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            _globalFontRenderType: mapExtInspector._globalFontRenderType
                            darkBackgroundUIStyle: mapExtInspector.inspectorDarkUIStyle
                            labelFontSize: mapExtInspector.labelFontSize
                        }
                    }
                }
                InspectorDivisionLine { inspector: mapExtInspector }
                InspectorSectionSpacer { inspector: mapExtInspector }
                InspectorDivisionLine { inspector: mapExtInspector; visible: mapExtInspector.enableSectionSpacer }

                // ================================================== note
                Item {
                    id: extInspectorNote
                    objectName: "extInspectorNote"
                    property bool showNotePreview: false
                    property bool previewIsEditable: false
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight + (showNotePreview ? 100 * mapExtInspector.pixelScaleFactor : 0)

                    // The note opens in its window, also for a read-only
                    // task: the window decides what may be edited.
                    function openNote() {
                        mapExtInspector.trace("MapExtInspector extInspectorNoteDefaultMouseArea onClicked")
                        QtHandler.endEdit(true)
                        QtHandler.showCommentInspectorForItem(mapExtInspector.itemUID)
                    }

                    function clearNote() {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.itemHasNote)
                            QtHandler.clearCommentForItem(mapExtInspector.itemUID)
                    }

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtInspector.labelLineBackgroundColor
                    }
                    Rectangle {
                        id: extInspectorNoteLabelFrame
                        objectName: "extInspectorNoteLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtInspector.labelLineHeight
                        color: "transparent"

                        MapExtInspectorInlineMouseArea {
                            objectName: "extInspectorNoteLabelLineMouseArea"
                            anchors.fill: parent
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            onTriggered: {
                                mapExtInspector.trace("MapExtInspector MapExtInspectorInlineMouseArea extInspectorNote")
                                extInspectorNoteDefaultMouseArea.clicked(mouse)
                            }
                            onSwipedRight: mapExtInspector._requestSlideOut()
                        }
                        InspectorThemedRowIcon { inspector: mapExtInspector; baseName: "kdComment" }
                        InspectorRowLabel {
                            id: extInspectorNoteLabel
                            inspector: mapExtInspector
                            objectName: "extInspectorNoteLabel"
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        InspectorPickerButton {
                            id: extInspectorNotePicker
                            inspector: mapExtInspector
                            objectName: "extInspectorNotePicker"
                            anchors.right: extInspectorNoteClearPicker.visible ? extInspectorNoteClearPicker.left : parent.right
                            anchors.rightMargin: (extInspectorNoteClearPicker.visible ? 2 : 8) * mapExtInspector.pixelScaleFactor
                            InspectorButtonText { inspector: mapExtInspector; text: "..." }
                            MouseArea {
                                id: extInspectorNoteDefaultMouseArea
                                objectName: "extInspectorNoteDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: extInspectorNote.openNote()
                            }
                        }
                        InspectorPickerButton {
                            id: extInspectorNoteClearPicker
                            inspector: mapExtInspector
                            objectName: "extInspectorNoteClearPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            color: mapExtInspector.itemHasNote ? "#4d9adf" : "#c8c7cc"
                            visible: mapExtInspector.itemHasNote
                            InspectorButtonText { inspector: mapExtInspector; text: "X" }
                            MouseArea {
                                objectName: "extInspectorNoteClearDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: extInspectorNote.clearNote()
                            }
                        }
                    }
                    Rectangle {
                        objectName: "extInspectorNotePreviewBox"
                        anchors.top: extInspectorNoteLabelFrame.bottom
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * mapExtInspector.pixelScaleFactor
                        color: "#d0feffd3"
                        clip: true
                        visible: extInspectorNote.showNotePreview

                        Text {
                            id: extInspectorNotePreview
                            objectName: "extInspectorNotePreview"
                            x: 8 * mapExtInspector.pixelScaleFactor
                            y: 4 * mapExtInspector.pixelScaleFactor
                            width: parent.width - 16 * mapExtInspector.pixelScaleFactor
                            height: parent.height - 8 * mapExtInspector.pixelScaleFactor
                            textFormat: Text.PlainText
                            font: mapExtInspector.notePreviewFont
                            wrapMode: Text.WordWrap
                            // The box shows some six lines: a long note is
                            // laid out no further than that.
                            maximumLineCount: 10
                            clip: true
                            opacity: 0.8
                            renderType: Text.QtRendering
                            visible: !extInspectorNote.previewIsEditable
                        }
                        MouseArea {
                            objectName: "extInspectorNotePreviewMouseArea"
                            anchors.fill: parent
                            visible: !extInspectorNote.previewIsEditable
                            onClicked: extInspectorNoteDefaultMouseArea.clicked(mouse)
                        }
                    }
                }
                InspectorInsetSeparator { inspector: mapExtInspector; objectName: "extInspectorNoteDivider" }

                // ============================================== subtasks
                Item {
                    id: extInspectorSubtasks
                    objectName: "extInspectorSubtasks"
                    property bool inPlacePickerVisible: false
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight + (inPlacePickerVisible ? 220 * mapExtInspector.pixelScaleFactor : 0)
                    focus: true

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtInspector.labelLineBackgroundColor
                    }

                    Item {
                        id: extInspectorSubtasksLabelFrame
                        objectName: "extInspectorSubtasksLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtInspector.labelLineHeight

                        MapExtInspectorInlineMouseArea {
                            objectName: "extInspectorSubtasksInlineMouseArea"
                            anchors.fill: parent
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            onTriggered: {
                                if (!mapExtInspector.itemIsReadOnly)
                                    extInspectorSubtasksDefaultMouseArea.clicked(mouse)
                            }
                            onSwipedRight: mapExtInspector._requestSlideOut()
                        }
                        Image {
                            objectName: "extInspectorSubtasksIcon"
                            anchors.left: parent.left
                            anchors.leftMargin: 8 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * mapExtInspector.pixelScaleFactor
                            height: width
                            source: (mapExtInspector.inspectorDarkUIStyle ? "qrc:/Elements/png/kdSubtasksWhite"
                                                                          : "qrc:/Elements/png/kdSubtasks")
                                    + mapExtInspector.hidpi + ".png"
                        }
                        Text {
                            id: extInspectorSubtasksLabel
                            objectName: "extInspectorSubtasksLabel"
                            anchors.left: parent.left
                            anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            font: mapExtInspector.labelFont
                            renderType: mapExtInspector._globalFontRenderType
                            color: mapExtInspector.deactivatedTextColor
                        }
                        Rectangle {
                            id: extInspectorSubtasksPicker
                            objectName: "extInspectorSubtasksPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: mapExtInspector.pickerButtonSize
                            height: width
                            radius: mapExtInspector.pickerButtonRadius
                            color: "#4d9adf"
                            visible: !mapExtInspector.itemIsReadOnly

                            Image {
                                anchors.centerIn: parent
                                width: 14 * mapExtInspector.pixelScaleFactor
                                height: width
                                source: "qrc:/Elements/png/PickerTabSubtasks14px" + mapExtInspector.hidpi + ".png"
                            }
                            MouseArea {
                                id: extInspectorSubtasksDefaultMouseArea
                                objectName: "extInspectorSubtasksDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: {
                                    QtHandler.endEdit(true)
                                    if (!mapExtInspector.useInPlacePickers) {
                                        mapExtInspector.showSubtasksPicker()
                                        return
                                    }
                                    extInspectorSubtasks.inPlacePickerVisible = !extInspectorSubtasks.inPlacePickerVisible
                                    if (!extInspectorSubtasks.inPlacePickerVisible)
                                        return
                                    QtHandler.filterSubtasksDisplayContentBy("extInspectorSubtasksInPlacePickerSelector",
                                                                             mapExtInspector.itemUID,
                                                                             mapExtInspector.itemProjectUID, "")
                                    extInspectorScrollView.autoScrollToTop(extInspectorSubtasks)
                                }
                            }
                            PickerTriangle {
                                objectName: "extInspectorSubtasksTriangle"
                                anchors.top: parent.bottom
                                anchors.topMargin: (kdPlatformOS === "winrt" ? -6 : -2) * mapExtInspector.pixelScaleFactor
                                anchors.horizontalCenter: parent.horizontalCenter
                                pixelScaleFactor: mapExtInspector.pixelScaleFactor
                                strokeColor: mapExtInspector.divisionLineColor
                                fillColor: mapExtInspector.divisionLineColor
                                visible: extInspectorSubtasks.inPlacePickerVisible
                                onVisibleChanged: requestPaint()
                            }
                        }
                    }

                    Item {
                        id: extInspectorSubtasksInPlacePicker
                        objectName: "extInspectorSubtasksInPlacePicker"
                        anchors.top: extInspectorSubtasksLabelFrame.bottom
                        anchors.topMargin: -1 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorSubtasks.inPlacePickerVisible

                        Rectangle {
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * mapExtInspector.pixelScaleFactor
                            anchors.right: parent.right
                            height: 1
                            color: mapExtInspector.divisionLineColor
                        }
                        PickerSubtasksInline {
                            id: extInspectorSubtasksInPlacePickerSelector
                            objectName: "extInspectorSubtasksInPlacePickerSelector"
                            anchors.top: parent.top
                            anchors.topMargin: 1
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * mapExtInspector.pixelScaleFactor
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            projectUID: mapExtInspector.itemProjectUID
                            itemUID: mapExtInspector.itemUID
                            darkBackgroundUIStyle: mapExtInspector.inspectorDarkUIStyle
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize
                        }
                    }
                }
                InspectorInsetSeparator { inspector: mapExtInspector; objectName: "extInspectorSubtasksDivider" }

                // =========================================== attachments
                Item {
                    id: extInspectorAttachments
                    objectName: "extInspectorAttachments"
                    property bool inPlacePickerVisible: false
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight + (inPlacePickerVisible ? 220 * mapExtInspector.pixelScaleFactor : 0)
                    focus: true

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtInspector.labelLineBackgroundColor
                    }

                    Item {
                        id: extInspectorAttachmentsLabelFrame
                        objectName: "extInspectorAttachmentsLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtInspector.labelLineHeight

                        Image {
                            objectName: "extInspectorAttachmentsIcon"
                            anchors.left: parent.left
                            anchors.leftMargin: 8 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * mapExtInspector.pixelScaleFactor
                            height: width
                            source: (mapExtInspector.inspectorDarkUIStyle ? "qrc:/Elements/png/attachmentWhite"
                                                                          : "qrc:/Elements/png/attachment")
                                    + mapExtInspector.hidpi + ".png"
                        }
                        Text {
                            id: extInspectorAttachmentsLabel
                            objectName: "extInspectorAttachmentsLabel"
                            anchors.left: parent.left
                            anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 40 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            font: mapExtInspector.labelFont
                            renderType: mapExtInspector._globalFontRenderType
                            color: mapExtInspector.deactivatedTextColor
                        }
                        MapExtInspectorInlineMouseArea {
                            objectName: "extInspectorAttachmentsInlineMouseArea"
                            anchors.fill: parent
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            onTriggered: extInspectorAttachmentsDefaultMouseArea.clicked(mouse)
                            onSwipedRight: mapExtInspector._requestSlideOut()
                        }
                        Rectangle {
                            id: extInspectorAttachmentPicker
                            objectName: "extInspectorAttachmentPicker"
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.right: extInspectorAttachmentAddPicker.visible ? extInspectorAttachmentAddPicker.left
                                                                                   : parent.right
                            anchors.rightMargin: (extInspectorAttachmentAddPicker.visible ? 2 : 8)
                                                 * mapExtInspector.pixelScaleFactor
                            width: mapExtInspector.pickerButtonSize
                            height: width
                            radius: mapExtInspector.pickerButtonRadius
                            color: "#4d9adf"

                            Image {
                                objectName: "extInspectorAttachmentPickerIcon"
                                anchors.centerIn: parent
                                width: 14 * mapExtInspector.pixelScaleFactor
                                height: width
                                source: (extInspectorAttachments.inPlacePickerVisible
                                         ? "qrc:/Elements/png/PickerTabCollapse14px"
                                         : "qrc:/Elements/png/PickerTabExpand14px") + mapExtInspector.hidpi + ".png"
                            }
                            MouseArea {
                                id: extInspectorAttachmentsDefaultMouseArea
                                objectName: "extInspectorAttachmentsDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: {
                                    QtHandler.endEdit(true)
                                    if (QtHandler.isAnyPickerVisible())
                                        QtHandler.closeAllPickers()
                                    extInspectorAttachments.inPlacePickerVisible = !extInspectorAttachments.inPlacePickerVisible
                                    if (!extInspectorAttachments.inPlacePickerVisible)
                                        return
                                    extInspectorScrollView.autoScrollToTop(extInspectorAttachments)
                                    extInspectorAttachmentsInPlacePickerTumbler.attachmentModel =
                                            QtHandler.attachmentModel(mapExtInspector.itemUID)
                                }
                            }
                        }
                        Rectangle {
                            id: extInspectorAttachmentAddPicker
                            objectName: "extInspectorAttachmentAddPicker"
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            width: mapExtInspector.pickerButtonSize
                            height: width
                            radius: mapExtInspector.pickerButtonRadius
                            color: "#4d9adf"
                            visible: !mapExtInspector.itemIsReadOnly

                            Text {
                                anchors.centerIn: parent
                                anchors.verticalCenterOffset: kdPlatformOS === "android" ? 0 : -2
                                text: "+"
                                color: "white"
                                font: mapExtInspector.pickerButtonFont
                                renderType: mapExtInspector._globalFontRenderType
                            }
                            MouseArea {
                                objectName: "extInspectorAttachmentAddMouseArea"
                                anchors.fill: parent
                                onClicked: {
                                    QtHandler.endEdit(true)
                                    addAttachmentActionPicker.model = QtHandler.addAttachmentActionPickerList()
                                    addAttachmentActionPicker.visible = true
                                }
                            }
                        }
                        PickerTriangle {
                            objectName: "extInspectorAttachmentsTriangle"
                            anchors.top: extInspectorAttachmentPicker.bottom
                            anchors.topMargin: (kdPlatformOS === "winrt" ? -6 : -2) * mapExtInspector.pixelScaleFactor
                            anchors.horizontalCenter: extInspectorAttachmentPicker.horizontalCenter
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            strokeColor: mapExtInspector.divisionLineColor
                            fillColor: mapExtInspector.divisionLineColor
                            visible: extInspectorAttachments.inPlacePickerVisible
                            onVisibleChanged: requestPaint()
                        }
                    }

                    Item {
                        id: extInspectorAttachmentsInPlacePicker
                        objectName: "extInspectorAttachmentsInPlacePicker"
                        anchors.top: extInspectorAttachmentsLabelFrame.bottom
                        anchors.topMargin: -1 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorAttachments.inPlacePickerVisible

                        Rectangle {
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * mapExtInspector.pixelScaleFactor
                            anchors.right: parent.right
                            height: 1
                            color: mapExtInspector.divisionLineColor
                        }
                        PickerAttachments {
                            id: extInspectorAttachmentsInPlacePickerTumbler
                            objectName: "extInspectorAttachmentsInPlacePickerTumbler"
                            anchors.fill: parent
                            anchors.topMargin: 1
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize
                            color: "transparent"
                            styleColor: mapExtInspector.divisionLineColor
                            markerActiveColor: mapExtInspector.markerActiveColor
                            darkBackgroundUIStyle: mapExtInspector.inspectorDarkUIStyle
                            itemIsReadOnly: mapExtInspector.itemIsReadOnly
                            onSaveAllAttachments: QtHandler.saveAllAttachments()
                            onAddAttachment: QtHandler.addAttachmentToItem(mapExtInspector.itemUID)
                            onDisplayOptionsMenuForAttachment: {
                                attachmentOptionsActionPicker.attachmentUID = attachmentUID
                                attachmentOptionsActionPicker.model =
                                        QtHandler.attachmentOptionsActionPickerList(attachmentUID)
                                attachmentOptionsActionPicker.resetSelection()
                                attachmentOptionsActionPicker.visible = true
                            }
                        }
                    }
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
                // The task's start, end, duration and progress. The three
                // buttons share one in-place area, whose page follows the
                // button; in pop-up mode each asks the host for its picker.
                Item {
                    id: extInspectorTimeline
                    objectName: "extInspectorTimeline"
                    property int timelineEntries: 0
                    property bool inPlacePickerVisible: false
                    property int inPlacePickerActive: 0
                    width: parent.width
                    height: mapExtInspector.labelLineHeight
                            + (inPlacePickerVisible ? 220 * mapExtInspector.pixelScaleFactor
                               : timelineEntries > 0 ? (4 + 14 * timelineEntries) * mapExtInspector.pixelScaleFactor
                               : 0)

                    // A click on a page's button: the same button opens and
                    // closes the area, another one turns it to its page.
                    function pageSteps(page) {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (!mapExtInspector.useInPlacePickers) {
                            mapExtInspector[["showStartDatePicker", "showDueDatePicker", "showDurationPicker"][page]]()
                            return
                        }
                        mapExtInspector.trace(["TOGGLE CALENDAR FOR START_DT", "TOGGLE CALENDAR FOR END_DT",
                                               "TOGGLE CALENDAR FOR DURATION"][page])
                        if (inPlacePickerActive === page) {
                            inPlacePickerVisible = !inPlacePickerVisible
                        } else {
                            inPlacePickerActive = page
                            inPlacePickerVisible = true
                            extInspectorScrollView.autoScrollToTop(extInspectorTimeline)
                        }
                        if (inPlacePickerVisible)
                            mapExtInspector.moveTimelinePicker(page)
                        else if (page === 2 && !mapExtInspector.isTumblerPlatform())
                            extInspectorDurationInPlacePickerSelector.hidePicker()
                    }

                    function labelTriggered() {
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (mapExtInspector.useInPlacePickers && inPlacePickerVisible)
                            inPlacePickerVisible = false
                        else if (!mapExtInspector.useInPlacePickers && QtHandler.isAnyPickerVisible())
                            QtHandler.closeAllPickers()
                        else
                            pageSteps(0)
                    }

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtInspector.labelLineBackgroundColor
                    }

                    Item {
                        id: extInspectorTimelineLabelFrame
                        objectName: "extInspectorTimelineLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtInspector.labelLineHeight

                        InspectorRowIcon { inspector: mapExtInspector; source: mapExtInspector.rowIcon("timeline", "timelineWhite") }
                        InspectorRowValueLabel { id: extInspectorTimelineLabel; inspector: mapExtInspector; objectName: "extInspectorTimelineLabel" }
                        MapExtInspectorInlineMouseArea {
                            objectName: "extInspectorTimelineLabelMouseArea"
                            anchors.fill: parent
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            onTriggered: extInspectorTimeline.labelTriggered()
                            onSwipedRight: mapExtInspector._requestSlideOut()
                        }
                        InspectorRowButton {
                            id: extInspectorStartDatePicker
                            inspector: mapExtInspector
                            objectName: "extInspectorStartDatePicker"
                            anchors.right: extInspectorEndDatePicker.left
                            anchors.rightMargin: 2 * mapExtInspector.pixelScaleFactor
                            imageName: "PickerTabStart14px"
                            mouseAreaName: "extInspectorTimelineDefaultMouseArea"
                            onClicked: extInspectorTimeline.pageSteps(0)
                        }
                        InspectorRowButton {
                            id: extInspectorEndDatePicker
                            inspector: mapExtInspector
                            objectName: "extInspectorEndDatePicker"
                            anchors.right: extInspectorDurationPicker.left
                            anchors.rightMargin: 2 * mapExtInspector.pixelScaleFactor
                            imageName: "PickerTabEnd14px"
                            mouseAreaName: "extInspectorEndDateMouseArea"
                            onClicked: extInspectorTimeline.pageSteps(1)
                        }
                        InspectorRowButton {
                            id: extInspectorDurationPicker
                            inspector: mapExtInspector
                            objectName: "extInspectorDurationPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            imageName: "PickerTabDuration14px"
                            mouseAreaName: "extInspectorDurationMouseArea"
                            onClicked: extInspectorTimeline.pageSteps(2)
                        }
                        InspectorPickerMarker {
                            inspector: mapExtInspector
                            objectName: "extInspectorTimelineMarker"
                            anchors.horizontalCenter: [extInspectorStartDatePicker, extInspectorEndDatePicker,
                                                       extInspectorDurationPicker][extInspectorTimeline.inPlacePickerActive]
                                                      .horizontalCenter
                            anchors.top: extInspectorStartDatePicker.bottom
                            visible: extInspectorTimeline.inPlacePickerVisible
                            traceLine: "extInspectorTimeline PickerTriangle onVisibleChanged"
                        }
                    }

                    Item {
                        id: extInspectorTimelinePreviewFrame
                        objectName: "extInspectorTimelinePreviewFrame"
                        anchors.top: extInspectorTimelineLabelFrame.bottom
                        anchors.topMargin: -4 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                        height: (14 * extInspectorTimeline.timelineEntries + 4) * mapExtInspector.pixelScaleFactor
                        visible: extInspectorTimeline.timelineEntries > 0 && !extInspectorTimeline.inPlacePickerVisible

                        InspectorDetailsLine {
                            id: extInspectorTimelineStartPreviewLabel
                            inspector: mapExtInspector
                            objectName: "extInspectorTimelineStartPreviewLabel"
                            visible: mapExtInspector.itemStartDTS.length > 0
                        }
                        InspectorDetailsLine {
                            id: extInspectorTimelineEndPreviewLabel
                            inspector: mapExtInspector
                            objectName: "extInspectorTimelineEndPreviewLabel"
                            visible: mapExtInspector.itemEndDTS.length > 0
                        }
                        InspectorDetailsLine {
                            id: extInspectorTimelineDurationPreviewLabel
                            inspector: mapExtInspector
                            objectName: "extInspectorTimelineDurationPreviewLabel"
                            visible: mapExtInspector.itemDuration.length > 0
                        }
                        InspectorDetailsLine {
                            id: extInspectorTimelineProgressPreviewLabel
                            inspector: mapExtInspector
                            objectName: "extInspectorTimelineProgressPreviewLabel"
                            visible: mapExtInspector.itemProgress > 0
                        }
                    }

                    InspectorPickerArea {
                        id: extInspectorTimelineInPlacePicker
                        inspector: mapExtInspector
                        objectName: "extInspectorTimelineInPlacePicker"
                        anchors.top: extInspectorTimelinePreviewFrame.visible ? extInspectorTimelinePreviewFrame.bottom
                                                                               : extInspectorTimelineLabelFrame.bottom
                        visible: extInspectorTimeline.inPlacePickerVisible && extInspectorTimeline.inPlacePickerActive < 2

                        PickerCalendarDate {
                            id: extInspectorTimelineInPlacePickerCalendar
                            objectName: "extInspectorTimelineInPlacePickerCalendar"
                            anchors.fill: parent
                            color: "transparent"
                            fieldIndex: ["start_dt", "end_dt"][extInspectorTimeline.inPlacePickerActive] || ""
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize
                            styleColor: mapExtInspector.divisionLineColor
                            markerActiveColor: mapExtInspector.markerActiveColor
                            activatedTextColor: mapExtInspector.activatedTextColor
                            darkBackgroundUIStyle: mapExtInspector.inspectorDarkUIStyle
                            onCalendarPickerSetDate: QtHandler.calendarPickerSetDate(fieldIndex, dateYear, dateMonth, dateDay)
                            onCalendarPickerClearDate: QtHandler.calendarPickerClearDate(fieldIndex)
                            onSetButtonPressed: extInspectorTimeline.inPlacePickerVisible = false
                            onClearButtonPressed: extInspectorTimeline.inPlacePickerVisible = false
                        }
                    }

                    InspectorPickerArea {
                        id: extInspectorDurationInPlacePicker
                        inspector: mapExtInspector
                        objectName: "extInspectorDurationInPlacePicker"
                        anchors.top: extInspectorTimelineInPlacePicker.top
                        visible: extInspectorTimeline.inPlacePickerVisible && extInspectorTimeline.inPlacePickerActive === 2

                        PickerDurationTumbler {
                            id: extInspectorDurationInPlacePickerTumbler
                            objectName: "extInspectorDurationInPlacePickerTumbler"
                            anchors.fill: parent
                            color: "transparent"
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize
                            darkBackgroundUIStyle: mapExtInspector.inspectorDarkUIStyle
                            styleColor: mapExtInspector.divisionLineColor
                            visible: mapExtInspector.isTumblerPlatform()
                            onSetButtonPressed: extInspectorTimeline.inPlacePickerVisible = false
                            onClearButtonPressed: extInspectorTimeline.inPlacePickerVisible = false
                        }
                        PickerDurationInline {
                            id: extInspectorDurationInPlacePickerSelector
                            objectName: "extInspectorDurationInPlacePickerSelector"
                            anchors.fill: parent
                            color: "transparent"
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize
                            styleColor: mapExtInspector.divisionLineColor
                            pickerParent: mapExtInspector
                            // The selector's top in the column, below the label
                            // line, less the scrolled-away part.
                            pickerParentYAdjust: extInspectorTimeline.y + extInspectorDurationInPlacePicker.y + y
                                                 + mapExtInspector.labelLineHeight + 18 * mapExtInspector.pixelScaleFactor
                                                 - extInspectorScrollView.contentY
                            visible: !mapExtInspector.isTumblerPlatform()
                            onSetButtonPressed: extInspectorTimeline.inPlacePickerVisible = false
                            onClearButtonPressed: extInspectorTimeline.inPlacePickerVisible = false
                            // No value list stays open over the inspector; the
                            // selector hidden as it is made has none.
                            property bool _made: false
                            Component.onCompleted: _made = true
                            onVisibleChanged: {
                                if (_made && !visible)
                                    hidePicker()
                            }
                        }
                    }
                }
                InspectorInsetSeparator {
                    inspector: mapExtInspector
                    objectName: "extInspectorTimelineSeparator"
                    visible: extInspectorRACI.visible
                }

                // ================================================ people
                // The task's responsibility roles, one preview line of
                // context pills a role, which the controller fills. The role
                // buttons open the in-place context picker on their role,
                // or in pop-up mode ask the host for its context picker.
                Item {
                    id: extInspectorRACI
                    objectName: "extInspectorRACI"
                    property int raciLines: 0
                    property bool inPlacePickerVisible: false
                    property int inPlacePickerActive: 0
                    readonly property var roles: ["R", "A", "C", "I"]
                    width: parent.width
                    height: mapExtInspector.labelLineHeight
                            + (inPlacePickerVisible ? 220 * mapExtInspector.pixelScaleFactor
                               : raciLines > 0 ? (4 + 16 * raciLines) * mapExtInspector.pixelScaleFactor
                               : 0)

                    function serveRole(role) {
                        if (visible && inPlacePickerActive === role)
                            QtHandler.resetContextModelForSelector("extInspectorRACIInPlacePickerSelector", roles[role])
                    }

                    // A role button: the same one opens and closes the
                    // picker, another one turns it to its role.
                    function roleSteps(role) {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (!mapExtInspector.useInPlacePickers) {
                            mapExtInspector.showContextPicker(roles[role])
                            return
                        }
                        mapExtInspector.trace("TOGGLE RACI " + roles[role] + " PICKER")
                        if (inPlacePickerActive === role) {
                            inPlacePickerVisible = !inPlacePickerVisible
                        } else {
                            inPlacePickerActive = role
                            inPlacePickerVisible = true
                            extInspectorScrollView.autoScrollToTop(extInspectorRACI)
                        }
                        serveRole(role)
                    }

                    // In pop-up mode the label line is the R button.
                    function labelTriggered(mouse) {
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (mapExtInspector.useInPlacePickers) {
                            inPlacePickerVisible = !inPlacePickerVisible
                            if (inPlacePickerVisible)
                                inPlacePickerActive = 0
                            extInspectorScrollView.autoScrollToTop(extInspectorRACI)
                            serveRole(0)
                        } else if (QtHandler.isAnyPickerVisible()) {
                            QtHandler.closeAllPickers()
                        } else {
                            extInspectorRACI_R_Picker.mouseArea.clicked(mouse)
                        }
                    }

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtInspector.labelLineBackgroundColor
                    }

                    Rectangle {
                        id: extInspectorRACILabelFrame
                        objectName: "extInspectorRACILabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtInspector.labelLineHeight
                        color: "transparent"

                        InspectorRowIcon { inspector: mapExtInspector; source: mapExtInspector.rowIcon("raci", "raciWhite") }
                        InspectorRowValueLabel { id: extInspectorRACILabel; inspector: mapExtInspector; objectName: "extInspectorRACILabel" }
                        MapExtInspectorInlineMouseArea {
                            objectName: "extInspectorRACILabelMouseArea"
                            anchors.fill: parent
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            onTriggered: extInspectorRACI.labelTriggered(mouse)
                            onSwipedRight: mapExtInspector._requestSlideOut()
                        }
                        InspectorRoleButton {
                            id: extInspectorRACI_R_Picker
                            inspector: mapExtInspector
                            rolesRow: extInspectorRACI
                            scrollView: extInspectorScrollView
                            objectName: "extInspectorRACI_R_Picker"
                            role: 0
                            anchors.right: extInspectorRACI_A_Picker.left
                            anchors.rightMargin: 2 * mapExtInspector.pixelScaleFactor
                        }
                        InspectorRoleButton {
                            id: extInspectorRACI_A_Picker
                            inspector: mapExtInspector
                            rolesRow: extInspectorRACI
                            scrollView: extInspectorScrollView
                            objectName: "extInspectorRACI_A_Picker"
                            role: 1
                            anchors.right: extInspectorRACI_C_Picker.left
                            anchors.rightMargin: 2 * mapExtInspector.pixelScaleFactor
                        }
                        InspectorRoleButton {
                            id: extInspectorRACI_C_Picker
                            inspector: mapExtInspector
                            rolesRow: extInspectorRACI
                            scrollView: extInspectorScrollView
                            objectName: "extInspectorRACI_C_Picker"
                            role: 2
                            anchors.right: extInspectorRACI_I_Picker.left
                            anchors.rightMargin: 2 * mapExtInspector.pixelScaleFactor
                        }
                        InspectorRoleButton {
                            id: extInspectorRACI_I_Picker
                            inspector: mapExtInspector
                            rolesRow: extInspectorRACI
                            scrollView: extInspectorScrollView
                            objectName: "extInspectorRACI_I_Picker"
                            role: 3
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                        }
                        InspectorPickerMarker {
                            inspector: mapExtInspector
                            objectName: "extInspectorRACIMarker"
                            anchors.horizontalCenter: [extInspectorRACI_R_Picker, extInspectorRACI_A_Picker,
                                                       extInspectorRACI_C_Picker, extInspectorRACI_I_Picker]
                                                      [extInspectorRACI.inPlacePickerActive].horizontalCenter
                            anchors.top: extInspectorRACI_R_Picker.bottom
                            visible: extInspectorRACI.inPlacePickerVisible
                            traceLine: "extInspectorRACI PickerTriangle onVisibleChanged"
                        }
                    }

                    Item {
                        id: extInspectorRACIPreviewFrame
                        objectName: "extInspectorRACIPreviewFrame"
                        anchors.top: extInspectorRACILabelFrame.bottom
                        anchors.topMargin: -4 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * mapExtInspector.pixelScaleFactor
                        visible: extInspectorRACI.raciLines > 0 && !extInspectorRACI.inPlacePickerVisible

                        InspectorRoleLine {
                            id: extInspectorRACI_R_PreviewLine
                            inspector: mapExtInspector
                            objectName: "extInspectorRACI_R_PreviewLine"
                            visible: mapExtInspector.raci_R_PillCount > 0
                            InspectorDetailsLine { id: extInspectorRACI_R_PreviewLabel; inspector: mapExtInspector; objectName: "extInspectorRACI_R_PreviewLabel" }
                            InspectorRolePills { inspector: mapExtInspector; objectName: "extInspectorRACI_R_PillRect" }
                        }
                        InspectorRoleLine {
                            id: extInspectorRACI_A_PreviewLine
                            inspector: mapExtInspector
                            objectName: "extInspectorRACI_A_PreviewLine"
                            visible: mapExtInspector.raci_A_PillCount > 0
                            InspectorDetailsLine { id: extInspectorRACI_A_PreviewLabel; inspector: mapExtInspector; objectName: "extInspectorRACI_A_PreviewLabel" }
                            InspectorRolePills { inspector: mapExtInspector; objectName: "extInspectorRACI_A_PillRect" }
                        }
                        InspectorRoleLine {
                            id: extInspectorRACI_C_PreviewLine
                            inspector: mapExtInspector
                            objectName: "extInspectorRACI_C_PreviewLine"
                            visible: mapExtInspector.raci_C_PillCount > 0
                            InspectorDetailsLine { id: extInspectorRACI_C_PreviewLabel; inspector: mapExtInspector; objectName: "extInspectorRACI_C_PreviewLabel" }
                            InspectorRolePills { inspector: mapExtInspector; objectName: "extInspectorRACI_C_PillRect" }
                        }
                        InspectorRoleLine {
                            id: extInspectorRACI_I_PreviewLine
                            inspector: mapExtInspector
                            objectName: "extInspectorRACI_I_PreviewLine"
                            visible: mapExtInspector.raci_I_PillCount > 0
                            InspectorDetailsLine { id: extInspectorRACI_I_PreviewLabel; inspector: mapExtInspector; objectName: "extInspectorRACI_I_PreviewLabel" }
                            InspectorRolePills { inspector: mapExtInspector; objectName: "extInspectorRACI_I_PillRect" }
                        }
                    }

                    InspectorPickerArea {
                        id: extInspectorRACIInPlacePicker
                        inspector: mapExtInspector
                        objectName: "extInspectorRACIInPlacePicker"
                        anchors.top: extInspectorRACIPreviewFrame.visible ? extInspectorRACIPreviewFrame.bottom
                                                                           : extInspectorRACILabelFrame.bottom
                        visible: extInspectorRACI.inPlacePickerVisible

                        PickerContextInline {
                            id: extInspectorRACIInPlacePickerSelector
                            objectName: "extInspectorRACIInPlacePickerSelector"
                            anchors.fill: parent
                            anchors.topMargin: 1
                            anchors.leftMargin: 38 * mapExtInspector.pixelScaleFactor
                            contextType: extInspectorRACI.roles[extInspectorRACI.inPlacePickerActive] || ""
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            _globalFontRenderType: mapExtInspector._globalFontRenderType
                            darkBackgroundUIStyle: mapExtInspector.inspectorDarkUIStyle
                            labelFontSize: mapExtInspector.labelFontSize
                        }
                    }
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
                Item {
                    id: extInspectorSecurity
                    objectName: "extInspectorSecurity"
                    property bool inPlacePickerVisible: false
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight
                            + (inPlacePickerVisible ? 220 * mapExtInspector.pixelScaleFactor : 0)
                    focus: true

                    // The button checks read-only itself: a label-line tap
                    // reaches it too.
                    function buttonSteps() {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (!mapExtInspector.useInPlacePickers) {
                            mapExtInspector.showProtectionPicker()
                            return
                        }
                        mapExtInspector.trace("TOGGLE SECURITY TUMBLER")
                        inPlacePickerVisible = !inPlacePickerVisible
                        if (!inPlacePickerVisible)
                            return
                        extInspectorSecurityInPlacePickerTumbler.loadProtectionLevel(mapExtInspector.protectionLevel)
                        extInspectorScrollView.autoScrollToTop(extInspectorSecurity)
                    }

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtInspector.labelLineBackgroundColor
                    }

                    Item {
                        id: extInspectorSecurityLabelFrame
                        objectName: "extInspectorSecurityLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtInspector.labelLineHeight

                        MapExtInspectorInlineMouseArea {
                            objectName: "extInspectorSecurityInlineMouseArea"
                            anchors.fill: parent
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            onTriggered: {
                                if (!mapExtInspector.itemIsReadOnly)
                                    extInspectorSecurity.buttonSteps()
                            }
                            onSwipedRight: mapExtInspector._requestSlideOut()
                        }

                        Image {
                            objectName: "extInspectorSecurityIcon"
                            anchors.left: parent.left
                            anchors.leftMargin: 8 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * mapExtInspector.pixelScaleFactor
                            height: width
                            source: (mapExtInspector.inspectorDarkUIStyle ? "qrc:/Elements/png/securityWhite"
                                                                          : "qrc:/Elements/png/security")
                                    + mapExtInspector.hidpi + ".png"
                        }

                        Text {
                            id: extInspectorSecurityLabel
                            objectName: "extInspectorSecurityLabel"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            font: mapExtInspector.labelFont
                            renderType: mapExtInspector._globalFontRenderType
                        }

                        Rectangle {
                            id: extInspectorSecurityPicker
                            objectName: "extInspectorSecurityPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: mapExtInspector.pickerButtonSize
                            height: mapExtInspector.pickerButtonSize
                            color: "#4d9adf"
                            radius: mapExtInspector.pickerButtonRadius
                            visible: !mapExtInspector.itemIsReadOnly

                            Image {
                                anchors.centerIn: parent
                                width: 14 * mapExtInspector.pixelScaleFactor
                                height: width
                                source: "qrc:/Elements/png/PickerTabSecurity14px" + mapExtInspector.hidpi + ".png"
                            }

                            MouseArea {
                                id: extInspectorSecurityDefaultMouseArea
                                objectName: "extInspectorSecurityDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: extInspectorSecurity.buttonSteps()
                            }

                            PickerTriangle {
                                objectName: "extInspectorSecurityPickerTriangle"
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.top: parent.bottom
                                anchors.topMargin: (kdPlatformOS === "winrt" ? -6 : -2) * mapExtInspector.pixelScaleFactor
                                pixelScaleFactor: mapExtInspector.pixelScaleFactor
                                strokeColor: mapExtInspector.divisionLineColor
                                fillColor: mapExtInspector.divisionLineColor
                                // The settling of its visibility while it is made is no change.
                                property bool made: false
                                visible: extInspectorSecurity.inPlacePickerVisible
                                Component.onCompleted: made = true
                                onVisibleChanged: {
                                    if (!made)
                                        return
                                    mapExtInspector.trace("extInspectorSecurity PickerTriangle onVisibleChanged")
                                    requestPaint()
                                }
                            }
                        }
                    }

                    Item {
                        id: extInspectorSecurityInPlacePicker
                        objectName: "extInspectorSecurityInPlacePicker"
                        anchors.top: extInspectorSecurityLabelFrame.bottom
                        anchors.topMargin: -1 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorSecurity.inPlacePickerVisible

                        Rectangle {
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.leftMargin: 38 * mapExtInspector.pixelScaleFactor
                            height: 1
                            color: mapExtInspector.divisionLineColor
                        }

                        PickerSecurityLevelInline {
                            id: extInspectorSecurityInPlacePickerTumbler
                            anchors.fill: parent
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize
                            darkBackgroundUIStyle: mapExtInspector.inspectorDarkUIStyle
                            color: "transparent"
                            styleColor: mapExtInspector.divisionLineColor
                            onSetButtonPressed: extInspectorSecurity.inPlacePickerVisible = false
                            onClearButtonPressed: extInspectorSecurity.inPlacePickerVisible = false
                        }
                    }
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
                Item {
                    id: extInspectorProgressInput
                    objectName: "extInspectorProgressInput"
                    property bool expanded: true
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight + (expanded ? 64 * mapExtInspector.pixelScaleFactor : 0)

                    function addSteps() {
                        extInspectorScrollView.autoScrollToTop(extInspectorHistory)
                        QtHandler.addProgress(mapExtInspector.itemUID, extInsptectorProgressSlider.value,
                                              expanded ? extInspectorProgressNotePreview.text : "")
                        extInspectorProgressNotePreview.text = ""
                        extInspectorScrollView.forceActiveFocus()
                    }

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtInspector.labelLineBackgroundColor
                    }

                    // The free area takes its clicks so they neither add an
                    // entry nor reach the column behind.
                    MouseArea {
                        objectName: "extInspectorProgressInputMouseArea"
                        anchors.fill: parent
                    }

                    Rectangle {
                        id: extInspectorProgressLabelFrame
                        objectName: "extInspectorProgressLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtInspector.labelLineHeight
                        color: "transparent"
                        focus: true

                        ProgressCircle {
                            objectName: "extInspectorProgressIcon"
                            property color baseColor: mapExtInspector.inspectorDarkUIStyle ? "white" : "black"
                            anchors.left: parent.left
                            anchors.leftMargin: 11 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            height: 18 * mapExtInspector.pixelScaleFactor
                            width: height
                            outlineColor: baseColor
                            fillColor: baseColor
                            percentValue: 75
                            inset: 2 * mapExtInspector.pixelScaleFactor
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        }

                        Rectangle {
                            id: extInsptectorProgressPercentPicker
                            objectName: "extInsptectorProgressPercentPicker"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                            anchors.rightMargin: 46 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            height: mapExtInspector.labelLineHeight
                            color: "transparent"

                            KDProgressSlider {
                                id: extInsptectorProgressSlider
                                objectName: "extInsptectorProgressSlider"
                                anchors.left: parent.left
                                anchors.top: parent.top
                                anchors.bottom: parent.bottom
                                width: 180 * mapExtInspector.pixelScaleFactor
                                pixelScaleFactor: mapExtInspector.pixelScaleFactor
                                darkBackgroundStyle: mapExtInspector.inspectorDarkUIStyle
                                segmentRadius: mapExtInspector.pickerButtonRadius
                                enabled: !mapExtInspector.itemIsReadOnly
                                markerActiveColor: mapExtInspector.markerActiveColor

                                // Assigned, not bound: after the first call
                                // only this recolours the label.
                                function updateLabelColor() {
                                    extInsptectorProgressSliderLabel.color = value < 10
                                            ? mapExtInspector.deactivatedTextColor : mapExtInspector.activatedTextColor
                                }

                                onValueChanged: {
                                    mapExtInspector.trace("PROGRESS CHANGED TO " + value)
                                    extInsptectorProgressSliderLabel.text = qsTr(value + "%")
                                    updateLabelColor()
                                }
                            }

                            Text {
                                id: extInsptectorProgressSliderLabel
                                objectName: "extInsptectorProgressSliderLabel"
                                anchors.left: extInsptectorProgressSlider.right
                                anchors.right: parent.right
                                anchors.top: parent.top
                                anchors.bottom: parent.bottom
                                text: "0%"
                                font: mapExtInspector.labelDetailsFont
                                color: mapExtInspector.deactivatedTextColor
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: Text.AlignLeft
                                renderType: mapExtInspector._globalFontRenderType
                            }
                        }

                        Rectangle {
                            id: extInspectorProgressAddButton
                            objectName: "extInspectorProgressAddButton"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 32 * mapExtInspector.pixelScaleFactor
                            height: mapExtInspector.pickerButtonSize
                            color: "#4d9adf"
                            radius: mapExtInspector.pickerButtonRadius
                            visible: !mapExtInspector.itemIsReadOnly

                            Image {
                                anchors.centerIn: parent
                                width: 24 * mapExtInspector.pixelScaleFactor
                                height: width
                                source: "qrc:/Elements/png/kdProgressAdd" + mapExtInspector.hidpi + ".png"
                            }
                        }

                        MouseArea {
                            id: extInspectorProgressAddButtonMouseArea
                            objectName: "extInspectorProgressAddButtonMouseArea"
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: 48 * mapExtInspector.pixelScaleFactor
                            enabled: !mapExtInspector.itemIsReadOnly
                            onClicked: extInspectorProgressInput.addSteps()
                        }
                    }

                    Rectangle {
                        objectName: "extInspectorProgressCommentBox"
                        anchors.top: extInspectorProgressLabelFrame.bottom
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.leftMargin: 8 * mapExtInspector.pixelScaleFactor
                        anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                        anchors.bottomMargin: 8 * mapExtInspector.pixelScaleFactor
                        visible: extInspectorProgressInput.expanded
                        color: "transparent"
                        border.width: 1
                        border.color: mapExtInspector.divisionLineColor
                        radius: mapExtInspector.pickerButtonRadius
                        clip: true

                        Flickable {
                            id: flickable
                            objectName: "extInspectorProgressNoteFlickable"
                            anchors.fill: parent
                            pixelAligned: true

                            TextArea.flickable: TextArea {
                                id: extInspectorProgressNotePreview
                                objectName: "extInspectorProgressNotePreview"
                                color: mapExtInspector.inspectorDarkUIStyle ? "white" : "black"
                                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                                selectByMouse: true
                                selectByKeyboard: true
                                selectionColor: "#52a2ff"
                                selectedTextColor: "black"
                                activeFocusOnPress: true
                                focus: false
                            }

                            ScrollBar.vertical: progressNoteVerticalScrollbar_.enabled ? progressNoteVerticalScrollbar_ : null

                            ScrollBar {
                                id: progressNoteVerticalScrollbar_
                                objectName: "progressNoteVerticalScrollbar_"
                                enabled: !KDTheme.uiFeatureTouchOptimized()
                                visible: enabled
                                interactive: enabled
                            }
                        }

                        Text {
                            objectName: "extInspectorProgressNotePlaceholder"
                            anchors.centerIn: parent
                            text: qsTr("Add Comment")
                            font: mapExtInspector.labelInfoFont
                            color: mapExtInspector.deactivatedTextColor
                            visible: !extInspectorProgressNotePreview.activeFocus
                                     && extInspectorProgressNotePreview.text === ""
                        }
                    }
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
                    readonly property bool hasModel: visualProgressRepeater.model !== undefined
                                                     && visualProgressRepeater.model !== null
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
                        visible: extInspectorHistory.hasModel && visualProgressRepeater.count === 0
                                 && extInspectorTaskDetailsScrollArea.height < extInspectorScrollView.height
                    }
                }
                Item {
                    id: extInspectorHistoryItems
                    objectName: "extInspectorHistoryItems"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                    anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                    height: extInspectorProgressHistoryColumn.height
                    clip: true

                    // Only the entries within a view's height of the shown
                    // rows get their texts and circles, so a long history
                    // costs a load only what the view can show. The view's
                    // place is counted in whole view heights: scrolling
                    // inside one step changes nothing. The column places
                    // no item without height, so the entries' top is read
                    // from the label above them.
                    readonly property int viewStep: Math.max(1, extInspectorScrollView.height)
                    readonly property int viewStepIndex:
                        Math.floor((extInspectorScrollView.contentY - extInspectorHistory.y - extInspectorHistory.height)
                                   / viewStep)
                    onViewStepChanged: makeEntriesNearView()
                    onViewStepIndexChanged: makeEntriesNearView()

                    // The entries stand one under the other from the
                    // column's top, so their places add up from their
                    // heights; their y may still be in the add transition.
                    function makeEntriesNearView() {
                        var top = (viewStepIndex - 1) * viewStep
                        var bottom = (viewStepIndex + 2) * viewStep
                        var entryY = 0
                        for (var i = 0; i < visualProgressRepeater.count && entryY <= bottom; ++i) {
                            var entry = visualProgressRepeater.itemAt(i)
                            if (!entry)
                                continue
                            if (!entry.detailsMade && entryY + entry.height >= top)
                                entry.detailsMade = true
                            entryY += entry.height
                        }
                    }

                    FontMetrics {
                        id: historyDetailsMetrics_
                        font: mapExtInspector.labelDetailsFont
                    }
                    FontMetrics {
                        id: historyInfoMetrics_
                        font: mapExtInspector.labelInfoFont
                    }
                    FontMetrics {
                        id: historyCommentMetrics_
                        font: mapExtInspector.labelCommentFont
                    }

                    MapExtInspectorInlineMouseArea {
                        anchors.fill: parent
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        onSwipedRight: mapExtInspector._requestSlideOut()
                    }

                    Column {
                        id: extInspectorProgressHistoryColumn
                        objectName: "extInspectorProgressHistoryColumn"
                        width: parent.width

                        add: Transition {
                            NumberAnimation { properties: "x,y"; easing.type: Easing.OutQuad }
                        }

                        Repeater {
                            id: visualProgressRepeater
                            objectName: "visualProgressRepeater"
                            // Once the last entry of a new model is there,
                            // and for an entry added to the shown model.
                            onItemAdded: {
                                if (index === count - 1)
                                    extInspectorHistoryItems.makeEntriesNearView()
                            }
                            onCountChanged: extInspectorHistoryItems.makeEntriesNearView()
                            delegate: MapExtProgressHistoryItemView {
                                id: historyCell
                                property string itemUID: model.itemUID
                                property string stepUID: model.uid
                                detailsMade: false
                                detailsLineHeight: historyDetailsMetrics_.height
                                infoLineHeight: historyInfoMetrics_.height
                                commentLineHeight: historyCommentMetrics_.height
                                width: extInspectorProgressHistoryColumn.width
                                pixelScaleFactor: mapExtInspector.pixelScaleFactor
                                labelDetailsFont: mapExtInspector.labelDetailsFont
                                labelInfoFont: mapExtInspector.labelInfoFont
                                labelCommentFont: mapExtInspector.labelCommentFont
                                processedby: model.processedBy
                                results: model.results
                                progresspercent: model.progressPercent
                                entrydts: model.entryDTS
                            }
                        }
                    }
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
                    visible: extInspectorHistory.hasModel && visualProgressRepeater.count > 0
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

    // While a menu is open nothing under it gets a press, a hover or a
    // wheel turn; a press closes both menus.
    Rectangle {
        id: pickerBackgroundOverlay
        objectName: "inspectorPickerBackgroundOverlay"
        anchors.fill: parent
        anchors.leftMargin: -3
        anchors.rightMargin: -3
        color: mapExtInspector.popoverShadeOverlayColor
        visible: addAttachmentActionPicker.visible || attachmentOptionsActionPicker.visible

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            propagateComposedEvents: false
            hoverEnabled: true
            onWheel: wheel.accepted = true
            onPressed: {
                mapExtInspector.trace("MapExtInspector pickerBackgroundOverlay")
                mapExtInspector.hideAllPicker()
            }
        }
    }

    // The attachment menus, centred on the row's label line or on the
    // selected attachment; both follow scrolling.
    PickerForActionList {
        id: addAttachmentActionPicker
        objectName: "addAttachmentActionPicker"
        title: qsTr("Add Attachment")
        displayTitle: true
        linesAdjustCentered: true
        width: 240 * pixelScaleFactor
        direction: 2
        visible: false
        pixelScaleFactor: mapExtInspector.layoutScaleFactor
        positioningTarget: mapExtInspector._rootView
        pointToX: extInspectorAttachmentAddPicker.x
        pointToY: y + Math.round(height / 2)
        y: mapExtInspector.attachmentMenuY(height) + mapExtInspector.labelLineHeight / 2

        onListSelectionChanged: {
            visible = false
            QtHandler.addAttachmentActionPickerSelection(action, mapExtInspector.itemUID)
            resetSelection()
        }
    }

    PickerForActionList {
        id: attachmentOptionsActionPicker
        objectName: "attachmentOptionsActionPicker"
        property string attachmentUID: ""
        title: qsTr("Attachment")
        displayTitle: true
        linesAdjustCentered: true
        width: 240 * pixelScaleFactor
        direction: 2
        visible: false
        parent: kdPlatformOS === "android" && mapExtInspector._rootView ? mapExtInspector._rootView : mapExtInspector
        pixelScaleFactor: mapExtInspector.layoutScaleFactor
        positioningTarget: mapExtInspector._rootView
        pointToX: kdPlatformOS === "android" ? 0 : extInspectorAttachmentAddPicker.x
        pointToY: y + Math.round(height / 2)
        y: kdPlatformOS === "android" ? 0
           : mapExtInspector.attachmentMenuY(height) + mapExtInspector.labelLineHeight
             + extInspectorAttachmentsInPlacePickerTumbler.selectedItemY
             + Math.floor(extInspectorAttachmentsInPlacePickerTumbler.lineHeight / 2)
             - extInspectorAttachmentsInPlacePickerTumbler.contentY

        onListSelectionChanged: {
            visible = false
            QtHandler.attachmentOptionsActionPickerSelection(action, attachmentUID)
            resetSelection()
        }
    }

    // The attachments row's top in the inspector, less half a menu's height.
    function attachmentMenuY(menuHeight) {
        return extInspectorAttachments.y - extInspectorScrollView.contentY + extInspectorScrollView.y
                - Math.round(menuHeight / 2)
    }
}
