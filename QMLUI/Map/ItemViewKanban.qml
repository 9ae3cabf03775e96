import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0
import "qrc:/QMLUI/Map/Widgets"
import "qrc:/QMLUI/imports/KDComponents.2"
import "ItemViewTree.js" as Rows
import "ItemViewKanban.js" as Card

// One card of the kanban board. The scene controller places it in a lane,
// writes its values and calls its functions by name; the card reports
// title edits, selection requests, its height and its drags back to the
// controller. A board holds thousands of cards, so the parts a card shows
// only now and then are made only while they show.
Rectangle {
    id: itemView
    objectName: "ItemViewKanbanNode"

    // Identity and the task's values.
    property string itemUID: ""
    property var itemModelIndex
    property string itemType: ""
    property string itemTitle: ""
    property bool itemCompleted: false
    property bool itemDeleted: false
    property string itemProjectUID: ""
    property string itemSuperUID: ""
    property string itemProjectName: ""
    property string itemCurrentListUID: ""
    property int itemAIDType: 0
    property int itemPriority: 0
    property int itemFlag: 0
    property int itemBackgroundColor: 0
    property int itemProgress: 0
    property string itemDuration: ""
    property int itemAttachmentCount: 0
    property bool itemHasNote: false
    property bool itemHasChildren: false
    property string itemCompletedDTS: ""
    property string itemReviewDTS: ""
    property string itemStartDTS: ""
    property string itemEndDTS: ""
    property string itemReviewSQLDTS: ""
    property string itemStartSQLDTS: ""
    property string itemEndSQLDTS: ""
    property bool itemReviewDTSIsOverdue: false
    property bool itemStartDTSIsOverdue: false
    property bool itemEndDTSIsOverdue: false
    property string itemRepeatReviewDTS: ""
    property int itemRepeatReviewIcon: 0
    property bool itemIsReadOnly: false
    property int itemStatus: 0
    property int itemRunstatus: 0
    property int contextPillCount: 0
    property string thumbnailImageSource: ""
    // Set by a build that leaves the picture for later: the card keeps the
    // picture's room, so it does not grow when the picture arrives.
    property bool hasThumbnail: false
    property bool _itemIsSectionHeader: false
    property int _itemLevel: 0
    property int currentProjectType: 0
    property bool isFlatModel: true
    // Hides the container of that name; nothing on the card reads it.
    property Component mapContainer

    // Further values the controller loads into every card; the card shows
    // none of them.
    property string itemIconPathSelected: ""
    property bool itemIsCollapsed: false
    property string itemKanbanUID: ""
    property string itemKanbanName: ""
    property int itemProjectType: 0
    property string itemNote: ""
    property string itemNotePreview: ""
    property string itemInformOnProgress: ""
    property int itemDurationInMinutes: 0
    property string itemCompletedSQLDTS: ""
    property string itemCreatedDTS: ""
    property string itemRepeatPattern: ""
    property int itemReviewDayIndex: 0
    property int itemReviewHourIndex: 0
    property int itemReviewMinuteIndex: 0
    property int itemReviewYear: 0
    property int itemReviewMonth: 0
    property int itemReviewDay: 0
    property int itemReviewHour: 0
    property int itemReviewMinutes: 0
    property int itemStartYear: -1
    property int itemStartMonth: -1
    property int itemStartDay: -1
    property int itemEndYear: -1
    property int itemEndMonth: -1
    property int itemEndDay: -1

    // The view's settings.
    property real pixelScaleFactor: 1
    property int nodeStyle: 0
    property int colorMarkerStyle: 0
    property int textColorStyle: 1
    property int mapStyle: 0
    property int numberOfPreviewLines: -1
    // A card shows its pills whatever its style.
    readonly property bool pillStripShown: true

    // Sizes and fonts.
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property int _itemContainerWidth: 300 * pixelScaleFactor
    property bool itemIsDragable: Rows.isDragable(itemIsReadOnly, itemUID, itemType)
    property int pillHeight: 14 * pixelScaleFactor
    property color pillBorderColor: "#42ffffff"
    property bool _globalPillActionEnabled: !Rows.isTouchPlatform(kdPlatformOS)
    property int layoutFontSize: pixelScaleFactor * Rows.fontFactor("layout", kdPlatformOS)
    property font layoutFont: KDTheme.labelFontForNode(_itemIsSectionHeader, _itemLevel, layoutFontSize)
    property int layoutPreviewFontSize: kdPlatformOS === "windows" ? pixelScaleFactor * 10
                                                                   : Rows.fontFactor("preview", kdPlatformOS)
    property font layoutPreviewFont: KDTheme.previewFontForNode(layoutPreviewFontSize)
    property int layoutTimeFontSize: pixelScaleFactor * Rows.fontFactor("time", kdPlatformOS)
    property font layoutTimeFont: KDTheme.lightFont(layoutTimeFontSize)
    property int layoutDurationFontSize: pixelScaleFactor * Rows.fontFactor("duration", kdPlatformOS)
    property font layoutDurationFont: KDTheme.lightFont(layoutDurationFontSize)
    property int longPressInfoFontSize: pixelScaleFactor * 17
    property font longPressInfoFont: KDTheme.lightFont(longPressInfoFontSize)

    // The look updateNodeLayout writes.
    property int backgroundRadius: 0
    property int layoutBorderWidth: 1
    property color selectionColor: "#4d9adf"
    property color specialBackgroundColor: KDTheme.uiDarkTableHeaderBackgroundColor()
    property color labelColor: "#444444"
    property bool displayProjectLabelIcon: true
    property color bottomLineColor: "#f2f2f2"
    property bool displayBottomLine: false
    property color backgroundColor: "#d9d9d9"

    // State.
    property bool isSelected: false
    property bool isPartOfMultiselection: false
    property bool isEditable: true
    property bool isEditing: false
    property bool isDragable: true
    property bool isValidDropTarget: true
    property bool inDragOperation: false
    property bool inLongPressOperation: false
    property bool mobileDragStyle: true
    property bool showDragOverMarker: false
    property int showDragOverMarkerInSegment: 0
    property bool _mobileDragItemIsDisplaced: false
    property int _mobileDragItemXBeforeDisplace: 0
    property int _mobileDragItemYBeforeDisplace: 0

    readonly property bool thumbnailShown: thumbnailImageSource !== "" || hasThumbnail

    color: "transparent"
    border.width: 0
    border.color: "#444444"
    focus: true
    width: 300 * pixelScaleFactor
    // The info strip and the pill band always show.
    height: (thumbnailShown ? itemThumbnailContainer_.height : 0) + titleInputArea_.height
            + bellsAndWhistlesArea_.height + pillArea_.height + 8 * pixelScaleFactor

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // ------------------------------------------------ the controller's calls

    function updateNodeLayout() {
        trace("updateNodeLayout " + itemTitle)
        var look = Card.cardLook({ colorIndex: itemBackgroundColor, colorMarkerStyle: colorMarkerStyle,
                                   nodeStyle: nodeStyle, type: itemType, uid: itemUID, deleted: itemDeleted })
        if (look.specialBackgroundColor !== undefined)
            specialBackgroundColor = look.specialBackgroundColor
        if (look.backgroundRadius !== undefined)
            backgroundRadius = look.backgroundRadius
        if (look.layoutBorderWidth !== undefined)
            layoutBorderWidth = look.layoutBorderWidth
        itemColorMarker.visible = look.markerVisible
        if (look.markerColor !== undefined)
            itemColorMarker.color = look.markerColor === "bar" ? KDTheme.barColorForIndex(itemBackgroundColor, false)
                                                               : look.markerColor
        widgetFrame.color = look.frameColor === "tint" ? KDTheme.backgroundColorForIndex(itemBackgroundColor, false)
                            : look.frameColor === "special" ? specialBackgroundColor : look.frameColor
    }

    function setTitle(title) {
        trace("ItemViewKanban setTitle(title) " + title)
        itemTitle = title
    }

    function setStatus(status) { itemStatus = status }
    function setRunstatus(runstatus) { itemRunstatus = runstatus }
    function setCollapsedIndicatorStyle(style) {}

    function disableEditMode() {
        trace("QML++ disableEditMode()")
        isEditable = false
    }

    function enableEditMode() {
        trace("QML++ enableEditMode()")
        isEditable = true
    }

    function disableDragMode() {
        trace("QML++ disableDragMode()")
        isDragable = false
    }

    function disableDropMode() {
        trace("QML++ disableDropMode()")
        isValidDropTarget = false
    }

    function select(multi) {
        isPartOfMultiselection = multi
        isSelected = true
    }

    function deselect() {
        itemTitleInput.deactivateControl()
        isSelected = false
        isPartOfMultiselection = false
    }

    function startEdit() {
        trace("ItemViewKanban startEdit()")
        if (isEditing) {
            trace("ALREADY IN EDITING MODE - BAILING OUT.")
            return
        }
        itemTitleInput.activateControl(true)
        isEditing = true
        isSelected = true
    }

    // A card that may not be edited sends nothing: its editor never opened,
    // and whatever reached its text goes back to the saved title.
    function endEdit(success) {
        trace("ItemViewKanban endEdit(success) " + success)
        if (!isEditing) {
            trace("NOT IN EDITING MODE - BAILING OUT.")
            return
        }
        if (success && itemTitleInput.editable) {
            if (itemTitleInput.defaultText !== itemTitleInput.text) {
                QtHandler.dataChangedByIndex(itemView.itemModelIndex, itemView.itemType, "name", itemTitleInput.text)
                itemTitleInput.defaultText = itemTitleInput.text
            }
        } else {
            itemTitleInput.text = itemTitleInput.defaultText
        }
        itemTitleInput.deactivateControl()
        isEditing = false
    }

    // The Edit menu's text commands go to the title, and change nothing on
    // a title that may not be edited.
    function hasSelectedText() { return itemTitleInput.editable && itemTitleInput.hasSelectedText() }
    function selectedText() { return itemTitleInput.editable ? itemTitleInput.selectedText() : "" }
    function isUndoAvailable() { return itemTitleInput.editable && itemTitleInput.isUndoAvailable() }
    function isRedoAvailable() { return itemTitleInput.editable && itemTitleInput.isRedoAvailable() }

    function deleteSelectedText() {
        if (itemTitleInput.editable)
            itemTitleInput.deleteSelectedText()
    }

    function pasteText(text) {
        if (itemTitleInput.editable)
            itemTitleInput.pasteText(text)
    }

    function undo() {
        if (itemTitleInput.editable)
            itemTitleInput.undo()
    }

    function redo() {
        if (itemTitleInput.editable)
            itemTitleInput.redo()
    }

    function selectAll() {
        if (itemTitleInput.editable)
            itemTitleInput.selectAll()
    }

    function remove() { destroy() }
    function initFromDefaults() {}
    function setNodePreviewFont(previewfont) {}

    function setNodeLabelFont(nodefont) {
        trace("setNodeLabelFont " + nodefont.family + " " + nodefont.pixelSize + "px " + nodefont.weight)
    }

    function platformHeightAdjust() { return Rows.platformHeightAdjust(kdPlatformOS, pixelScaleFactor) }

    function updateSelectionMarker() {
        trace("ItemViewKanban.qml updateSelectionMarker " + itemTitle + "pos: " + x + "," + y)
    }

    // ------------------------------------------------- inside the document

    // The card becomes the selection unless it already belongs to it, and
    // takes the keys either way.
    function changeSelectionToMe(modifiers) {
        trace("ItemViewKanban changeSelectionToMe()" + modifiers)
        if (!isSelected && !isPartOfMultiselection)
            QtHandler.changeSelectionByIndex(itemView.itemType, itemView.itemModelIndex, modifiers)
        itemView.forceActiveFocus()
    }

    function composeDragKeys() { return Card.dragKeys() }
    function composeDragMimeData() { return Card.dragMimeData(itemUID, itemProjectUID, currentProjectType) }

    function handleDoubleClickAction() {
        if (QtHandler.itemDoubleClickDefaultBehaviour() === 1)
            QtHandler.showTaskInspector()
        else
            itemTitleInput.activateControl(true)
    }

    function cancelDrag() { itemLeftInternalDragMouseArea_.cancelDrag() }

    // The tags that act on a press of their own lie under the card's
    // pointer area: a press on one of them goes to the tag.
    function pressReachesTag(x, y) {
        var tags = [itemPriorityButton, attachmentSlot, noteSlot, itemSubtasksIcon]
        for (var i = 0; i < tags.length; ++i) {
            var tag = tags[i]
            if (tag.visible && tag.contains(tag.mapFromItem(itemView, x, y)))
                return true
        }
        return false
    }

    // ------------------------------------------------------------- handlers

    onItemTitleChanged: {
        itemTitleInput.text = itemTitle
        itemTitleInput.defaultText = itemTitle
    }
    onHeightChanged: QtHandler.layoutKanbanSwimLaneForNode(itemView)
    onWidthChanged: trace("ItemViewKanban onWidthChanged to " + width + " for Task " + itemTitle)
    onItemBackgroundColorChanged: updateNodeLayout()
    onLayoutPreviewFontChanged: updateNodeLayout()
    onIsSelectedChanged: updateSelectionMarker()
    onIsPartOfMultiselectionChanged: updateSelectionMarker()
    on_ItemLevelChanged: trace("LEVEL CHANGED TO " + _itemLevel + " FOR " + itemTitle)

    Timer {
        id: dragScrollTimer
        objectName: "dragScrollTimer"
        interval: 50
        repeat: true
        running: false
        onTriggered: QtHandler.dragScrollTrigger(itemView, dragMarker_.x, dragMarker_.y, null, true, true, false)
    }

    // ----------------------------------------------------------------- body

    Rectangle {
        id: widgetFrame
        objectName: "widgetFrame"
        anchors.fill: parent
        color: "white"
        opacity: itemView.itemCompleted || itemView.itemDeleted ? 0.82 : 1.0
        radius: itemView.backgroundRadius
        border.width: itemView.layoutBorderWidth
        border.color: itemView.border.color
        smooth: radius !== 0
        clip: true

        Rectangle {
            id: background
            objectName: "background"
            anchors.fill: parent
            color: "transparent"

            Item {
                id: itemThumbnailContainer_
                objectName: "itemThumbnailContainer_"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 198 * itemView.pixelScaleFactor
                visible: itemView.thumbnailShown
                clip: true

                Loader {
                    anchors.fill: parent
                    active: itemView.thumbnailImageSource !== ""
                    sourceComponent: Item {
                        Image {
                            id: itemThumbnail_
                            objectName: "itemThumbnail_"
                            anchors.top: parent.top
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 256 * itemView.pixelScaleFactor
                            // Decoded once at the drawn width, not at the stored one.
                            sourceSize.width: width
                            source: itemView.thumbnailImageSource
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
            }

            Item {
                id: titleInputArea_
                objectName: "titleInputArea_"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 12 * itemView.pixelScaleFactor - itemTitleInput.effectiveLeftInset
                anchors.rightMargin: 12 * itemView.pixelScaleFactor - itemTitleInput.effectiveLeftInset
                y: itemView.thumbnailShown ? itemThumbnailContainer_.height : 0
                height: Card.titleAreaHeight(itemTitleInput.effectiveHeight, itemView.pixelScaleFactor)
                visible: itemView.itemType === ""

                ItemViewTextInputFixedLines {
                    id: itemTitleInput
                    objectName: "itemTitleInput"
                    holdsName: true

                    // The last saved title.
                    property string defaultText: ""

                    anchors.fill: parent
                    pixelScaleFactor: itemView.pixelScaleFactor
                    visible: itemView.itemUID !== Card.recentlyCompletedUID && itemView.itemType === ""
                    enabled: true
                    editable: itemView.isEditable && !itemView.itemIsReadOnly
                    heightAdjustedByFontSize: false
                    previewMaximumLineCount: 2
                    previewWrapMode: Text.WordWrap
                    previewElide: Text.ElideRight
                    _globalFontRenderType: itemView._globalFontRenderType
                    font: itemView.layoutFont
                    smooth: false
                    textColor: itemView.itemType === "" && itemView.textColorStyle !== 0 ? "black" : "white"
                    clip: true

                    onReturnPressed: itemView.endEdit(true)
                    onEscapePressed: itemView.endEdit(false)
                    onFocusLost: itemView.endEdit(true)
                    onFocusReceived: {
                        if (!itemView.isSelected)
                            itemView.isSelected = true
                        if (editable)
                            itemView.startEdit()
                    }
                    onSelectReceived: {
                        if (!itemView.isSelected)
                            itemView.isSelected = true
                    }
                }
            }

            Rectangle {
                id: bellsAndWhistlesArea_
                objectName: "bellsAndWhistlesArea_"
                anchors.top: titleInputArea_.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 12 * itemView.pixelScaleFactor
                anchors.rightMargin: 4 * itemView.pixelScaleFactor
                height: 24 * itemView.pixelScaleFactor
                color: "transparent"

                Item {
                    id: rightBoundInfoTags
                    objectName: "rightBoundInfoTags"
                    anchors.left: parent.left
                    anchors.right: itemSubtasksIcon.active ? itemSubtasksIcon.left : parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 24 * itemView.pixelScaleFactor
                    clip: true

                    Row {
                        id: rightBoundInfoTagsRow
                        objectName: "rightBoundInfoTagsRow"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        height: parent.height
                        spacing: 2 * itemView.pixelScaleFactor

                        // Selects the card and nothing more: the controller
                        // offers no priority picker.
                        KDPriorityButton {
                            id: itemPriorityButton
                            objectName: "itemPriorityButton"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 9 * itemView.pixelScaleFactor
                            height: 19 * itemView.pixelScaleFactor
                            visible: itemView.itemType === ""
                            priority: itemView.itemPriority
                            pixelScaleFactor: itemView.pixelScaleFactor
                            onClicked: itemView.changeSelectionToMe(0)
                        }

                        Loader {
                            id: attachmentSlot
                            objectName: "itemAttachmentSlot"
                            active: itemView.itemAttachmentCount > 0 && itemView.itemType === ""
                            visible: active
                            sourceComponent: attachmentComponent
                        }

                        Loader {
                            objectName: "itemDurationSlot"
                            active: itemView.itemDuration !== ""
                            visible: active
                            sourceComponent: durationComponent
                        }

                        Loader {
                            id: noteSlot
                            objectName: "itemNoteSlot"
                            active: itemView.itemHasNote
                            visible: active
                            sourceComponent: noteComponent
                        }

                        Loader {
                            objectName: "aidTagSlot"
                            active: itemView.itemAIDType > 0 && itemView.itemType === ""
                            visible: active
                            sourceComponent: kindComponent
                        }

                        Loader {
                            objectName: "itemCompletedSlot"
                            active: itemView.itemCompleted
                            visible: active
                            sourceComponent: timeTextComponent
                            property string tagName: "itemCompletedLabel"
                            property string tagText: itemView.itemCompletedDTS
                            property color tagColor: "#00aa3d"
                        }

                        Loader {
                            objectName: "itemRepeatReviewIconSlot"
                            active: itemView.itemRepeatReviewDTS !== ""
                            visible: active
                            sourceComponent: repeatIconComponent
                        }

                        Loader {
                            objectName: "itemRepeatReviewSlot"
                            active: itemView.itemRepeatReviewDTS !== ""
                            visible: active
                            sourceComponent: timeTextComponent
                            property string tagName: "itemRepeatReviewLabel"
                            property string tagText: itemView.itemRepeatReviewDTS
                            property color tagColor: "#6d7783"
                        }
                    }
                }

                Loader {
                    id: itemSubtasksIcon
                    objectName: "itemSubtasksIcon"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44 * itemView.pixelScaleFactor
                    height: 44 * itemView.pixelScaleFactor
                    active: itemView.itemHasChildren
                    visible: active
                    sourceComponent: Item {
                        KDSubtasksButton {
                            objectName: "itemSubtasksImage"
                            anchors.centerIn: parent
                            width: 14 * itemView.pixelScaleFactor
                            height: 16 * itemView.pixelScaleFactor
                            pixelScaleFactor: itemView.pixelScaleFactor
                            hoverEnabled: false
                            onClicked: itemView.changeSelectionToMe(0)
                        }
                    }
                }
            }

            Rectangle {
                id: pillArea_
                objectName: "pillArea_"
                anchors.top: bellsAndWhistlesArea_.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 12 * itemView.pixelScaleFactor
                anchors.rightMargin: 12 * itemView.pixelScaleFactor
                height: 24 * itemView.pixelScaleFactor
                color: "transparent"

                Row {
                    id: infoPillRow
                    objectName: "infoPillRow"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    height: itemView.pillHeight
                    spacing: 2 * itemView.pixelScaleFactor

                    Loader {
                        id: importantPillRect
                        objectName: "importantPillRect"
                        property color fill: KDTheme.uiFlagAsImportantBackgroundColor()
                        property string picture: "qrc:/Elements/png/iconmonstr-star-2-12White"
                        active: (itemView.itemFlag & 1) !== 0
                        visible: active
                        sourceComponent: flagPillComponent
                    }

                    Loader {
                        id: urgentPillRect
                        objectName: "urgentPillRect"
                        property color fill: KDTheme.uiFlagAsUrgentBackgroundColor()
                        property string picture: "qrc:/Elements/png/iconmonstr-rocket-13-12White"
                        active: (itemView.itemFlag & 2) !== 0
                        visible: active
                        sourceComponent: flagPillComponent
                    }

                    Loader {
                        id: progressPillRect
                        objectName: "progressPillRect"
                        anchors.verticalCenter: parent.verticalCenter
                        active: itemView.itemProgress > 1
                        visible: active
                        sourceComponent: progressPillComponent
                    }

                    // The project pill leads to the project, except on its
                    // own board.
                    Loader {
                        id: projectPillRect
                        objectName: "projectPillRect"
                        property string pillName: "projectPill"
                        property string subject: itemView.itemProjectName
                        property bool actionEnabled: itemView._globalPillActionEnabled
                                                     && itemView.itemProjectUID !== itemView.itemCurrentListUID
                        function trigger() { QtHandler.goToProject(itemView.itemProjectUID) }
                        height: itemView.pillHeight
                        active: itemView.itemProjectName !== ""
                        visible: active
                        sourceComponent: labelPillComponent
                    }

                    // The date pills open Next Steps on their day.
                    Loader {
                        id: reviewDatePillRect
                        objectName: "reviewDatePillRect"
                        property string pillName: "reviewDatePill"
                        property string subject: itemView.itemReviewDTS
                        property bool actionEnabled: itemView._globalPillActionEnabled
                        property color pillColor: Card.datePillColors("review", itemView.itemReviewDTSIsOverdue).fill
                        property color pillHoverColor: Card.datePillColors("review", itemView.itemReviewDTSIsOverdue).hover
                        function trigger() { QtHandler.goToReviewNextStepsForDate(itemView.itemReviewSQLDTS) }
                        height: itemView.pillHeight
                        active: itemView.itemReviewDTS !== ""
                        visible: active
                        sourceComponent: labelPillComponent
                    }

                    Loader {
                        id: startDatePillRect
                        objectName: "startDatePillRect"
                        property string pillName: "startDatePill"
                        property string subject: qsTr("Start ") + itemView.itemStartDTS
                        property bool actionEnabled: itemView._globalPillActionEnabled
                        property color pillColor: Card.datePillColors("start", itemView.itemStartDTSIsOverdue).fill
                        property color pillHoverColor: Card.datePillColors("start", itemView.itemStartDTSIsOverdue).hover
                        function trigger() { QtHandler.goToReviewNextStepsForDate(itemView.itemStartSQLDTS) }
                        height: itemView.pillHeight
                        active: itemView.itemStartDTS !== ""
                        visible: active
                        sourceComponent: labelPillComponent
                    }

                    Loader {
                        id: dueDatePillRect
                        objectName: "dueDatePillRect"
                        property string pillName: "dueDatePill"
                        property string subject: qsTr("Due ") + itemView.itemEndDTS
                        property bool actionEnabled: itemView._globalPillActionEnabled
                        property color pillColor: Card.datePillColors("due", itemView.itemEndDTSIsOverdue).fill
                        property color pillHoverColor: Card.datePillColors("due", itemView.itemEndDTSIsOverdue).hover
                        function trigger() { QtHandler.goToReviewNextStepsForDate(itemView.itemEndSQLDTS) }
                        height: itemView.pillHeight
                        active: itemView.itemEndDTS !== ""
                        visible: active
                        sourceComponent: labelPillComponent
                    }
                }

                // The controller fills this row with the task's context pills.
                Row {
                    id: contextPillRect
                    objectName: "contextPillRect"

                    property real pixelScaleFactor: itemView.pixelScaleFactor
                    property real pillHeight: itemView.pillHeight

                    anchors.left: infoPillRow.right
                    anchors.leftMargin: 4 * itemView.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 72 * itemView.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    height: itemView.pillHeight
                    spacing: 4 * itemView.pixelScaleFactor
                    clip: true
                    visible: itemView.contextPillCount > 0
                }
            }

            Rectangle {
                id: bottomLine
                objectName: "bottomLine"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: "#33333333"
            }
        }
    }

    // -------------------------------------------------------------- markers

    Rectangle {
        id: itemColorMarker
        objectName: "itemColorMarker"
        x: widgetFrame.x + 3 * itemView.pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 3 * itemView.pixelScaleFactor
        anchors.bottomMargin: 3 * itemView.pixelScaleFactor
        width: 3 * itemView.pixelScaleFactor
        visible: itemView.itemType === ""
    }

    Rectangle {
        id: selectionMarker
        objectName: "selectionMarker"
        anchors.fill: parent
        anchors.margins: -1 * itemView.pixelScaleFactor
        radius: itemView.backgroundRadius
        smooth: false
        color: "transparent"
        border.width: itemView.isSelected ? 2 * itemView.pixelScaleFactor : itemView.layoutBorderWidth
        border.color: itemView.isSelected ? itemView.selectionColor : "transparent"
        visible: itemView.itemUID !== Card.recentlyCompletedUID
    }

    Loader {
        id: longPressMarker
        objectName: "longPressMarker"
        anchors.fill: parent
        anchors.margins: -1 * itemView.pixelScaleFactor
        active: itemView.inDragOperation || itemView.inLongPressOperation
        visible: active
        sourceComponent: Rectangle {
            radius: itemView.backgroundRadius
            smooth: false
            color: "#404394fd"
            border.width: selectionMarker.border.width
            border.color: selectionMarker.border.color

            Text {
                objectName: "longPressInfo"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: "white"
                font: itemView.longPressInfoFont
                text: qsTr("Drag to rearrange")
                textFormat: Text.PlainText
                renderType: itemView._globalFontRenderType
            }
        }
    }

    // Where something dragged over the card would land; the board shows a
    // gap instead, so these are made only when a controller marks the card.
    Loader {
        id: dragOverMarkers
        anchors.fill: parent
        active: itemView.isValidDropTarget && itemView.showDragOverMarker && !itemView.inDragOperation
        sourceComponent: Item {
            Rectangle {
                objectName: "dragOverMarkerFrameAbove"
                anchors.left: parent.left
                anchors.leftMargin: -2 * itemView.pixelScaleFactor
                anchors.right: parent.right
                anchors.bottom: parent.top
                anchors.bottomMargin: 1 * itemView.pixelScaleFactor
                height: 2 * itemView.pixelScaleFactor
                radius: itemView.backgroundRadius
                smooth: radius !== 0
                clip: true
                color: "#0354bd"
                visible: itemView.showDragOverMarkerInSegment === 1
            }

            Rectangle {
                objectName: "dragOverMarkerFrame"
                anchors.fill: parent
                anchors.margins: -1 * itemView.pixelScaleFactor
                radius: itemView.backgroundRadius
                smooth: radius !== 0
                clip: true
                color: "transparent"
                border.width: 2 * itemView.pixelScaleFactor
                border.color: "#0354bd"
                visible: itemView.showDragOverMarkerInSegment === 0
            }

            Rectangle {
                objectName: "dragOverMarkerFrameBelow"
                anchors.left: parent.left
                anchors.leftMargin: itemView.isFlatModel ? -2 * itemView.pixelScaleFactor
                                                         : QtHandler.treeItemSpacingX() - 2 * itemView.pixelScaleFactor
                anchors.right: parent.right
                anchors.top: parent.bottom
                anchors.topMargin: 1 * itemView.pixelScaleFactor
                height: 2 * itemView.pixelScaleFactor
                radius: itemView.backgroundRadius
                smooth: radius !== 0
                clip: true
                color: "#0354bd"
                visible: itemView.showDragOverMarkerInSegment === 2
            }
        }
    }

    // ---------------------------------------------------------------- pointer

    MouseArea {
        id: itemLeftInternalDragMouseArea_
        objectName: "itemLeftInternalDragMouseArea_"

        property point lastGlobalDragPosition
        property bool _dragStartedHere: false
        property var _nativeParent
        property int _nativeParentX
        property int _nativeParentY
        property point _pressPoint

        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        visible: itemView.mobileDragStyle && itemView.itemIsDragable && !itemTitleInput.isEditing
        enabled: visible
        // Once held, the lane's and the board's flickables must not take
        // the press over.
        preventStealing: itemView.inLongPressOperation || itemView.inDragOperation
        // The drag items' hold, not the platform's longer one.
        pressAndHoldInterval: 500

        // The pills below and the acting tags take their own presses.
        onPressed: {
            itemView.trace("ItemViewKanban onPressed " + itemView.itemUID)
            _dragStartedHere = false
            var band = Card.pillBand(pillArea_.visible, pillArea_.height, itemView.pixelScaleFactor)
            if (mouse.y > itemView.height - band || itemView.pressReachesTag(mouse.x, mouse.y)) {
                mouse.accepted = false
                return
            }
            _pressPoint = Qt.point(mouse.x, mouse.y)
            _nativeParent = undefined
        }

        onPressAndHold: {
            itemView.trace("ItemViewKanban onPressAndHold " + itemView.itemUID)
            _dragStartedHere = true
            itemView.inLongPressOperation = true
        }

        onClicked: {
            itemView.changeSelectionToMe(0)
            if (QtHandler.autoshowTaskInspector())
                QtHandler.showTaskInspector()
        }

        onDoubleClicked: itemView.handleDoubleClickAction()

        // A card that may not be dragged asks for no gap.
        onPositionChanged: {
            var root = QtHandler.sceneRoot()
            lastGlobalDragPosition = mapToItem(root, mouse.x, mouse.y)
            if (_dragStartedHere && !itemView.inDragOperation) {
                QtHandler.hideTaskInspector()
                startDragForAction(mouse)
                if (itemView.inDragOperation)
                    requestDragLayout()
            } else if (itemView.inDragOperation) {
                moveMarker()
                requestDragLayout()
            }
        }

        onReleased: {
            itemView.trace("ItemViewKanban onReleased " + itemView.itemUID)
            endGesture(true)
        }

        onCanceled: {
            itemView.trace("ItemViewKanban onCanceled " + itemView.itemUID)
            endGesture(false)
        }

        // A release drops the drag, a gesture the toolkit took away does
        // not; a drop nobody took, or none, closes the lane's gap as Escape
        // does.
        function endGesture(dropIt) {
            QtHandler.unlockScrollInList()
            if (itemView.inDragOperation) {
                dragScrollTimer.stop()
                var action = dropIt ? dragMarker_.Drag.drop() : Qt.IgnoreAction
                dragMarker_.Drag.active = false
                itemView.inDragOperation = false
                if (action === Qt.IgnoreAction) {
                    restoreMarker()
                    QtHandler.layoutKanbanSwimLaneForNode(itemView)
                }
            }
            QtHandler.dragStopForKanbanNode()
            itemView.inLongPressOperation = false
            _dragStartedHere = false
        }

        // The band follows the pointer, keeping the offset of the press.
        function moveMarker() {
            dragMarker_.x = lastGlobalDragPosition.x - _pressPoint.x
            dragMarker_.y = lastGlobalDragPosition.y - _pressPoint.y
        }

        function requestDragLayout() {
            QtHandler.layoutKanbanSwimLaneForNode(itemView, true, lastGlobalDragPosition.x, lastGlobalDragPosition.y)
        }

        function startDragForAction(mouse) {
            QtHandler.endEdit(true)
            if (!itemView.isDragable)
                return
            _nativeParent = dragMarker_.parent
            _nativeParentX = dragMarker_.x
            _nativeParentY = dragMarker_.y
            var root = QtHandler.sceneRoot()
            var corner = mapToItem(root, 0, 0)
            dragMarker_.parent = root
            dragMarker_.x = corner.x
            dragMarker_.y = corner.y
            dragMarker_.visible = true
            dragMarker_.forceActiveFocus()
            var attached = dragMarker_.Drag
            attached.supportedActions = Qt.MoveAction
            attached.proposedAction = Qt.MoveAction
            attached.dragType = Drag.Internal
            attached.keys = itemView.composeDragKeys()
            attached.mimeData = itemView.composeDragMimeData()
            itemView.inDragOperation = true
            itemView.opacity = 0.01
            attached.hotSpot.x = _pressPoint.x
            attached.hotSpot.y = _pressPoint.y
            dragScrollTimer.start()
            QtHandler.dragStartForKanbanNode(itemView.itemUID)
            attached.start(Qt.MoveAction)
        }

        function restoreMarker() {
            dragMarker_.visible = false
            if (_nativeParent)
                dragMarker_.parent = _nativeParent
            dragMarker_.x = _nativeParentX
            dragMarker_.y = _nativeParentY
            itemView.opacity = 1
        }

        function cancelDrag() {
            if (itemView.inDragOperation) {
                dragScrollTimer.stop()
                dragMarker_.Drag.active = false
                itemView.inDragOperation = false
                restoreMarker()
            }
            _dragStartedHere = false
        }
    }

    // What a drop target sees of a dragged card: a dark band as wide as the
    // lane that follows the pointer above the whole board.
    Item {
        id: dragMarker_
        objectName: "dragMarker_"

        property string mySourceType: "K"
        property string myName: itemView.itemTitle
        property string myUID: itemView.itemUID
        property string myProjectUID: itemView.itemProjectUID
        property string mySuperUID: itemView.itemSuperUID
        property alias myItemHasChildren: itemView.itemHasChildren
        property alias myItemView: itemView
        property alias _globalDragPosition: itemLeftInternalDragMouseArea_.lastGlobalDragPosition

        width: itemView.width
        height: itemView.height
        visible: false
        activeFocusOnTab: false

        Keys.onEscapePressed: {
            itemLeftInternalDragMouseArea_.cancelDrag()
            QtHandler.layoutKanbanSwimLaneForNode(itemView)
        }

        Loader {
            anchors.fill: parent
            anchors.leftMargin: -itemView.x
            anchors.rightMargin: itemView.x + itemView.width - itemView._itemContainerWidth
            anchors.topMargin: -2
            anchors.bottomMargin: -2
            active: dragMarker_.visible
            sourceComponent: Rectangle {
                objectName: "dragMarkerBackground_"
                color: "#a0ffffff"

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 1
                    color: "#82000000"
                }
            }
        }
    }

    // ------------------------------------------------------------ components

    Component {
        id: attachmentComponent

        Item {
            width: 16 * itemView.pixelScaleFactor
            height: 24 * itemView.pixelScaleFactor

            Image {
                objectName: "itemAttachmentImage"
                anchors.centerIn: parent
                width: 14 * itemView.pixelScaleFactor
                height: 13 * itemView.pixelScaleFactor
                source: "qrc:/IconSetScreenDark/Regular/png/770-mini-paper-clip" + itemView.hidpi + ".png"
                smooth: true

                MouseArea {
                    objectName: "itemAttachmentMouseArea"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    visible: !Rows.isTouchPlatform(kdPlatformOS)
                    enabled: visible
                    onPressed: {
                        itemView.changeSelectionToMe(0)
                        QtHandler.goToAttachmentForItem(itemView.itemUID)
                    }
                }
            }
        }
    }

    Component {
        id: durationComponent

        Item {
            width: durationLabel.implicitWidth + 4 * itemView.pixelScaleFactor
            height: 24 * itemView.pixelScaleFactor

            Text {
                id: durationLabel
                objectName: "itemDurationLabel"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: itemView.itemDuration
                textFormat: Text.PlainText
                color: "#6d7783"
                font: itemView.layoutDurationFont
                renderType: itemView._globalFontRenderType
                smooth: true
            }
        }
    }

    Component {
        id: noteComponent

        Item {
            width: 16 * itemView.pixelScaleFactor
            height: 24 * itemView.pixelScaleFactor

            KDNoteButton {
                objectName: "itemNoteImage"
                anchors.centerIn: parent
                width: 12 * itemView.pixelScaleFactor
                height: 12 * itemView.pixelScaleFactor
                pixelScaleFactor: itemView.pixelScaleFactor
                onClicked: {
                    itemView.changeSelectionToMe(0)
                    if (!Rows.isTouchPlatform(kdPlatformOS))
                        QtHandler.showCommentInspectorForItem(itemView.itemUID)
                }
            }
        }
    }

    Component {
        id: kindComponent

        Item {
            width: 18 * itemView.pixelScaleFactor
            height: 24 * itemView.pixelScaleFactor

            Rectangle {
                objectName: "aidTag"
                anchors.centerIn: parent
                width: 16 * itemView.pixelScaleFactor
                height: 16 * itemView.pixelScaleFactor
                radius: height
                color: "transparent"
                border.width: 1
                border.color: "#6d7783"
                smooth: true

                Text {
                    objectName: "aidTagTitle"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: itemView.itemAIDType === 1 ? qsTr("i") : itemView.itemAIDType === 2 ? qsTr("d") : qsTr("a")
                    textFormat: Text.PlainText
                    color: "#6d7783"
                    font: KDTheme.lightFont((kdPlatformOS === "windows" ? 14 : 11) * itemView.pixelScaleFactor)
                    renderType: itemView._globalFontRenderType
                }
            }
        }
    }

    // The completion time and the repeat text: the loader names the text,
    // its words and its colour.
    Component {
        id: timeTextComponent

        Item {
            readonly property Item holder: parent
            width: timeText.implicitWidth
            height: 24 * itemView.pixelScaleFactor

            Text {
                id: timeText
                objectName: holder.tagName
                anchors.verticalCenter: parent.verticalCenter
                text: holder.tagText
                textFormat: Text.PlainText
                color: holder.tagColor
                font: itemView.layoutTimeFont
                renderType: itemView._globalFontRenderType
            }
        }
    }

    Component {
        id: repeatIconComponent

        Item {
            width: 16 * itemView.pixelScaleFactor
            height: 24 * itemView.pixelScaleFactor

            Image {
                objectName: "itemRepeatReviewIcon"
                anchors.centerIn: parent
                width: 16 * itemView.pixelScaleFactor
                height: 16 * itemView.pixelScaleFactor
                source: Rows.repeatPicture(itemView.itemRepeatReviewIcon, itemView.hidpi) || ""
                smooth: false
            }
        }
    }

    // The star and rocket pills: the loader names the fill and the picture.
    Component {
        id: flagPillComponent

        Rectangle {
            readonly property Item holder: parent
            height: itemView.pillHeight
            width: height
            radius: height
            border.width: 1
            border.color: itemView.pillBorderColor
            color: holder.fill

            Image {
                anchors.centerIn: parent
                width: 12 * itemView.pixelScaleFactor
                height: 12 * itemView.pixelScaleFactor
                source: holder.picture + itemView.hidpi + ".png"
            }
        }
    }

    Component {
        id: progressPillComponent

        Rectangle {
            height: itemView.pillHeight
            width: height
            radius: height
            color: "transparent"
            border.width: 1
            border.color: itemView.pillBorderColor

            ProgressCircle {
                objectName: "progressCircle"
                anchors.centerIn: parent
                height: parent.height - 2 * itemView.pixelScaleFactor
                width: height
                pixelScaleFactor: itemView.pixelScaleFactor
                percentValue: itemView.itemProgress
                outlineColor: "#c0c0c0"
                fillColor: "#c0c0c0"
                inset: 2 * itemView.pixelScaleFactor
            }
        }
    }

    // A locked label pill of the pill row: the loader that holds it names
    // the pill, its text, whether it acts, its colours (the pill's own when
    // it names none) and what a click does.
    Component {
        id: labelPillComponent

        ItemContextPill {
            readonly property Item holder: parent
            objectName: holder.pillName
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            pixelScaleFactor: itemView.pixelScaleFactor
            pillLocked: true
            pillSubject: holder.subject
            pillActionEnabled: holder.actionEnabled
            pillActionLabel: qsTr(">>>")
            pillColorLocked: holder.pillColor !== undefined ? holder.pillColor : "#d0e3e3e6"
            pillColorLockedHover: holder.pillHoverColor !== undefined ? holder.pillHoverColor : "#b1b1b3"
            onLockedPillTriggered: holder.trigger()
        }
    }
}
