import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDQuickItemViewDrag 1.0
import com.kandrovell.KDTheme 1.0
import "qrc:/QMLUI/imports/KDComponents.2"
import "qrc:/QMLUI/Map/Widgets"
import "ItemViewTree.js" as Rows

// One row of a task list: a task, or a project, context or section header.
// The scene controller writes the row's values and calls its functions by
// name; the row hands every user action back to the controller. A list
// holds thousands of rows, so what only some rows show is made on demand,
// and its values are declared in the documents it is built on
// (ItemViewTreeLook.qml and below).
ItemViewTreeLook {
    id: itemView
    objectName: "ItemViewTreeNode"

    // Set by the first layout: until then the controller is still loading
    // the row and lays it out itself once its styles are in.
    property bool _laidOut: false
    // The touch drag's marker, made with the touch area.
    property Item _dragMarker: null

    color: "transparent"
    border.color: "#444444"
    border.width: 0
    focus: true
    width: 300 * pixelScaleFactor
    height: 40 * pixelScaleFactor

    Accessible.role: Accessible.Button
    Accessible.name: "ItemViewTree"
    Accessible.onPressAction: changeSelectionToMe(0)

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // ------------------------------------------------ the controller's calls

    function enableEditMode() {
        trace("QML++ enableEditMode()")
        isEditable = true
    }

    function disableEditMode() {
        trace("QML++ disableEditMode()")
        isEditable = false
    }

    function disableDragMode() {
        trace("QML++ disableDragMode()")
        isDragable = false
    }

    function disableDropMode() {
        trace("QML++ disableDropMode()")
        isValidDropTarget = false
    }

    function initFromDefaults() {
    }

    function setTitle(title) {
        if (DocumentTrace.isOn())
            trace("ItemViewTree setTitle(title) " + title)
        itemTitle = title
    }

    function setStatus(status) {
        itemStatus = status
    }

    function setRunstatus(runstatus) {
        itemRunstatus = runstatus
    }

    function select(multi) {
        isPartOfMultiselection = multi
        isSelected = true
    }

    function deselect() {
        closeTitleField()
        isSelected = false
        isPartOfMultiselection = false
    }

    // The keys the open title field held stay with the row and so still
    // reach the list; a focus that went elsewhere stays there.
    function closeTitleField() {
        var field = itemTitleInput.textField
        var heldTheKeys = field !== null && field.activeFocus
        itemTitleInput.deactivateControl()
        if (heldTheKeys)
            forceActiveFocus()
    }

    function remove() {
        destroy()
    }

    // ------------------------------------------------- swipe buttons

    function startSwipeAction() {
        swipeStarted = true
    }

    function endSwipeAction() {
        swipeStarted = false
    }

    // Called on every row at each press of the touch style, so it keeps
    // to the frame's margins and the flags.
    function hideAccessoryButtons() {
        trace("ItemViewTree hideAccessoryButtons()")
        widgetFrame.anchors.leftMargin = 0
        showSwipeButton("left", false)
        widgetFrame.anchors.rightMargin = 0
        showSwipeButton("right", false)
        accessoryButtonPartiallyVisible = false
        accessoryButtonFullyVisible = false
    }

    function resetAccessoryButton() {
        showSwipeButton("left", false)
        showSwipeButton("right", false)
        endSwipeAction()
    }

    function enableRightAccessoryButton() {
        showSwipeButton("right", true)
    }

    function showRightAccessoryButton() {
        trace("ItemViewTree showRightAccessoryButton()")
        showSwipeButton("right", true)
        accessoryButtonFullyVisible = true
    }

    function verifyAccessoryButtonsAfterSwipe() {
        if (accessoryButtonVisible)
            return
        showSwipeButton("left", false)
        showSwipeButton("right", false)
    }

    // The buttons are made in the touch style only, the one that swipes.
    function swipeButton(side) {
        var buttons = swipeButtons.item
        return buttons ? buttons[side + "Button"] : null
    }

    function showSwipeButton(side, shown) {
        var button = swipeButton(side)
        if (button)
            button.visible = shown
    }

    // One pointer move of a swipe: past the threshold the frame follows the
    // travel, up to the button's width, where the button stays open.
    function runSwipeSteps(x, originX, threshold) {
        var inset = widgetFrame.radius > 0 ? 4 * pixelScaleFactor : 0
        if (originX - x > threshold)
            openSwipeButton("right", originX - x, inset)
        else if (x - originX > threshold)
            openSwipeButton("left", x - originX, inset)
        else
            hideAccessoryButtons()
    }

    function openSwipeButton(side, travel, inset) {
        var button = swipeButton(side)
        if (!button)
            return
        startSwipeAction()
        if (travel >= button.width) {
            travel = button.width
            accessoryButtonFullyVisible = true
            swipeOngoing = false
        } else {
            QtHandler.lockScrollInList()
            accessoryButtonPartiallyVisible = true
            swipeOngoing = true
        }
        if (side === "left")
            widgetFrame.anchors.leftMargin = travel + inset
        else
            widgetFrame.anchors.rightMargin = travel + inset
        button.opacity = travel / button.width
        button.visible = true
    }

    // ------------------------------------------------- pointer handling

    // Presses left of here belong to the check box and its neighbours.
    function leadingBoundary() {
        return itemCompletedButton.mapToItem(itemView, itemCompletedButton.width, 0).x
    }

    // The grip is made at the first hover and then shown and hidden.
    function showDragHandle(shown) {
        if (shown)
            dragHandle.active = true
        var grip = dragHandle.item
        if (grip && (shown || !grip.dragHandleActive))
            grip.visible = shown
    }

    // The text commands of the Edit menu go to the title field.
    function hasSelectedText() { return itemTitleInput.hasSelectedText() }
    function selectedText() { return itemTitleInput.selectedText() }
    function deleteSelectedText() { itemTitleInput.deleteSelectedText() }
    function pasteText(text) { itemTitleInput.pasteText(text) }
    function undo() { itemTitleInput.undo() }
    function redo() { itemTitleInput.redo() }
    function isUndoAvailable() { return itemTitleInput.isUndoAvailable() }
    function isRedoAvailable() { return itemTitleInput.isRedoAvailable() }
    function selectAll() { itemTitleInput.selectAll() }

    // The row becomes the selection unless it already belongs to it, and
    // takes the keys either way.
    function changeSelectionToMe(modifiers) {
        trace("ItemViewTree changeSelectionToMe()" + modifiers)
        if (!isSelected && !isPartOfMultiselection) {
            var panel = parent && parent.panel ? parent.panel : null
            QtHandler.changeSelectionByIndex(itemType, itemModelIndex, modifiers, panelUID, panel)
        }
        forceActiveFocus()
    }

    // ------------------------------------------------------ layout, editing

    function updateNodeLayout() {
        if (DocumentTrace.isOn())
            trace("updateNodeLayout " + itemTitle)
        _laidOut = true
        var look = Rows.nodeLook({
            textColorStyle: textColorStyle, colorMarkerStyle: colorMarkerStyle, nodeStyle: nodeStyle,
            type: itemType, uid: itemUID, deleted: itemDeleted, colorIndex: itemBackgroundColor,
            scale: pixelScaleFactor
        })
        applyLook(look)
        var base = Rows.baseHeight(numberOfPreviewLines, _platformOS, pixelScaleFactor)
        var rowHeight = base
        if (layoutExpanded && itemNotePreview !== "")
            rowHeight += layoutPreviewFont.pixelSize * 1.2 * layoutDisplayNotePreviewLines + 8 * pixelScaleFactor
        titleHeight = base
        height = rowHeight + platformHeightAdjust()
        if (DocumentTrace.isOn())
            trace("SET ITEM HEIGHT TO " + height + " FOR " + itemTitle)
    }

    function resolvedColor(name) {
        if (name === "tint")
            return KDTheme.backgroundColorForIndex(itemBackgroundColor, false)
        if (name === "bar")
            return KDTheme.barColorForIndex(itemBackgroundColor, false)
        if (name === "special")
            return specialBackgroundColor
        if (name === "important")
            return KDTheme.uiFlagAsImportantBackgroundColor()
        return name
    }

    function applyLook(look) {
        if (look.clearBackgrounds) {
            backgroundColor = "transparent"
            specialBackgroundColor = "transparent"
        }
        labelColor = resolvedColor(look.labelColor)
        widgetFrame.indicatorColor = look.indicatorColor
        widgetFrame.color = resolvedColor(look.frameColor)
        itemColorMarker.visible = look.markerVisible
        if (look.markerColor !== undefined)
            itemColorMarker.color = resolvedColor(look.markerColor)
        if (look.backgroundRadius !== undefined)
            backgroundRadius = look.backgroundRadius
        if (look.layoutBorderWidth !== undefined)
            layoutBorderWidth = look.layoutBorderWidth
        if (look.displayProjectLabelIcon !== undefined)
            displayProjectLabelIcon = look.displayProjectLabelIcon
        if (look.displayBottomLine !== undefined)
            displayBottomLine = look.displayBottomLine
    }

    function platformHeightAdjust() {
        return Rows.platformHeightAdjust(_platformOS, pixelScaleFactor)
    }

    // An outline keeps the fold button's room at the end of every task
    // line, also where the button does not show.
    function foldButtonWidth() {
        return (uiStyle === 0 || uiStyle === 1 ? 26 : 16) * pixelScaleFactor
    }

    function setCollapsedIndicatorStyle(style) {
        layoutCollapsedIndicatorStyle = style
    }

    function setNodeLabelFont(nodefont) {
        trace("setNodeLabelFont " + nodefont.family + " " + nodefont.pixelSize + "px " + nodefont.weight)
    }

    function setNodePreviewFont(previewfont) {
    }

    function startEdit() {
        trace("ItemViewTree startEdit()")
        if (isEditing) {
            trace("ALREADY IN EDITING MODE - BAILING OUT.")
            return
        }
        itemTitleInput.activateControl(true)
        isEditing = true
        isSelected = true
    }

    // A commit may be refused without a word (a read-only project); a stored
    // title reloads the row at once, so the field then shows what is stored.
    function endEdit(success) {
        trace("ItemViewTree endEdit(success) " + success)
        if (!isEditing) {
            trace("NOT IN EDITING MODE - BAILING OUT.")
            return
        }
        if (success) {
            if (itemTitleInput.text !== itemTitleInput.defaultText) {
                QtHandler.dataChangedByIndex(itemModelIndex, itemType, "name", itemTitleInput.text)
                itemTitleInput.text = itemTitle
                itemTitleInput.defaultText = itemTitle
            }
        } else {
            itemTitleInput.text = itemTitleInput.defaultText
        }
        closeTitleField()
        isEditing = false
    }

    function updateSelectionMarker() {
        if (DocumentTrace.isOn())
            trace("ItemViewTree.qml updateSelectionMarker " + itemTitle + "pos: " + x + "," + y)
    }

    // A double click edits the title in place or opens the inspector, as the
    // setting asks; on a header it opens the list's own inspector.
    function handleDoubleClickAction() {
        if (itemType === "") {
            if (QtHandler.itemDoubleClickDefaultBehaviour() === 1)
                QtHandler.showTaskInspector()
            else
                itemTitleInput.activateControl(true)
        } else {
            QtHandler.showLibraryInspector()
        }
    }

    // ------------------------------------------------------------ drag data

    function composeDragMimeData() {
        if (isPartOfMultiselection)
            return QtHandler.multiSelectionDragData()
        return {
            "vantorelle/aiitems_id": itemUID,
            "vantorelle/drag/source/aiprojects_uid": itemProjectUID,
            "vantorelle/drag/source/type": currentProjectType
        }
    }

    function composeDragKeys() {
        if (isPartOfMultiselection)
            return QtHandler.multiSelectionDragKeys()
        return ["vantorelle/aiitems_id", "vantorelle/drag/source/aiprojects_uid", "vantorelle/drag/source/type"]
    }

    // The info pills below the title keep it from reaching the row's bottom;
    // of them only the project, review, due and context pills count.
    function titleBottomMargin() {
        if (projectPillRect.visible || reviewDatePillRect.visible || dueDatePillRect.visible
                || contextPillRect.visible) {
            var os = _platformOS
            var allowance = Rows.isTouchPlatform(os) || os === "winrt" ? 2 * pixelScaleFactor : 0
            return pillHeight + allowance + 2 * pixelScaleFactor
        }
        return 2 * pixelScaleFactor
    }

    // ------------------------------------------------------------- handlers

    on_ItemLevelChanged: {
        if (DocumentTrace.isOn())
            trace("LEVEL CHANGED TO " + _itemLevel + " FOR " + itemTitle)
    }
    onItemNotePreviewChanged: {
        if (_laidOut)
            updateNodeLayout()
    }
    onItemBackgroundColorChanged: {
        if (_laidOut)
            updateNodeLayout()
    }
    onInDragOperationChanged: QtHandler.setInDragModeForContainer(inDragOperation)
    onItemTitleChanged: {
        itemTitleInput.text = itemTitle
        itemTitleInput.defaultText = itemTitle
    }
    // Connected to widthChanged by the scene controller only while the
    // trace is on: a handler would cost every row its connection.
    function traceWidthChange() {
        trace("ItemViewTree onWidthChanged to " + width + " for Task " + itemTitle)
    }
    onIsSelectedChanged: updateSelectionMarker()
    onIsPartOfMultiselectionChanged: updateSelectionMarker()

    // ----------------------------------------------------------------- items

    // Beneath the frame: a swipe moves the frame aside and uncovers one.
    // The touch style's parts take the row's size when made, so the other
    // styles' rows bind nothing for them.
    Loader {
        id: swipeButtons
        active: itemView.mobileDragStyle
        sourceComponent: Item {
            id: swipeFaces
            property alias leftButton: swipeButtonLeftSide_
            property alias rightButton: swipeButtonRightSide_
            // Worked out with the buttons, not with every row.
            readonly property font labelFont:
                KDTheme.lightFont(Rows.fontFactor("button", itemView._platformOS) * itemView.pixelScaleFactor)
            width: itemView.width
            height: itemView.height

            Rectangle {
                id: swipeButtonLeftSide_
                objectName: "swipeButtonLeftSide_"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 112 * itemView.pixelScaleFactor
                radius: widgetFrame.radius
                color: "#4d9adf"
                visible: false

                Text {
                    objectName: "swipeButtonLeftSideLabel"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: itemView.itemCompleted ? qsTr("Undo") : qsTr("DONE")
                    color: "white"
                    font: swipeFaces.labelFont
                    renderType: itemView._globalFontRenderType
                }
            }

            Rectangle {
                id: swipeButtonRightSide_
                objectName: "swipeButtonRightSide_"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 112 * itemView.pixelScaleFactor
                radius: widgetFrame.radius
                color: itemView.itemDeleted ? "green" : "#dd3b30"
                visible: false

                Text {
                    objectName: "swipeButtonRightSideLabel"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: itemView.itemDeleted ? qsTr("Undelete") : qsTr("Delete")
                    color: "white"
                    font: swipeFaces.labelFont
                    renderType: itemView._globalFontRenderType
                }
            }
        }
    }

    Rectangle {
        id: widgetFrame
        objectName: "widgetFrame"

        // Picture suffix of the expand and collapse indicator.
        property string indicatorColor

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

            KDQuickItemViewDrag {
                id: kdQuickItemViewDrag
                objectName: "kdQuickItemViewDrag"
                anchors.fill: parent
                visible: !itemView.mobileDragStyle && itemView.itemIsDragable
                label: itemView.itemTitle
                multiSelection: itemView.isPartOfMultiselection
                dragEnabled: itemView.isDragable
                inSwipeAction: itemView.accessoryButtonVisible

                onClicked: {
                    itemView.trace("QML::ItemTreeView::KDQuickItemViewDrag.onClicked")
                    itemView.changeSelectionToMe(modifiers)
                    if (QtHandler.autoshowTaskInspector())
                        QtHandler.showTaskInspector()
                }
                onDoubleClicked: itemView.handleDoubleClickAction()
                onNeedsMimeDataForDrag: {
                    itemView.trace("QML::ItemTreeView::KDQuickItemViewDrag.onNeedsMimeDataForDrag")
                    mimeData = itemView.composeDragMimeData()
                    keys = itemView.composeDragKeys()
                    if (DocumentTrace.isOn()) {
                        itemView.trace(JSON.stringify(mimeData))
                        itemView.trace(JSON.stringify(keys))
                    }
                }
                onDragStarted: {
                    itemView.trace("QML::ItemTreeView::KDQuickItemViewDrag.onDragStarted")
                    if (itemView.isDragable) {
                        dragScrollTimer.start()
                        itemView.inDragOperation = true
                    }
                }
                onDragFinished: {
                    itemView.trace("QML::ItemTreeView::KDQuickItemViewDrag.onDragFinished")
                    dragScrollTimer.stop()
                    itemView.inDragOperation = false
                    if (itemView.isValidDropTarget && dropAction === Qt.MoveAction)
                        itemView.trace("QML::ItemTreeView::KDQuickItemViewDrag.onDragFinished MoveAction Triggered")
                }
            }

            // The note preview of the expanded layout, on task and header
            // rows alike.
            Loader {
                id: contentArea
                objectName: "contentArea"
                anchors.fill: parent
                anchors.topMargin: itemView.titleHeight + 1 * itemView.pixelScaleFactor
                active: itemView.layoutExpanded
                visible: active
                sourceComponent: Rectangle {
                    color: itemView.itemDeleted ? "#20ff0000" : "transparent"
                    opacity: itemView.itemCompleted || itemView.itemDeleted ? 0.82 : 1.0
                    radius: itemView.backgroundRadius
                    border.width: 0
                    smooth: false

                    // Lines past the allowed ones are dropped, without an ellipsis.
                    Text {
                        id: note
                        objectName: "note"
                        anchors.fill: parent
                        anchors.leftMargin: 60 * itemView.pixelScaleFactor
                        anchors.rightMargin: 8 * itemView.pixelScaleFactor
                        text: itemView.itemNotePreview
                        textFormat: Text.PlainText
                        font: itemView.layoutPreviewFont
                        color: itemView.layoutNotePreviewColor
                        renderType: itemView._globalFontRenderType
                        opacity: 0.8
                        wrapMode: Text.WordWrap
                        maximumLineCount: Math.max(1, itemView.layoutDisplayNotePreviewLines)
                        elide: Text.ElideNone
                        clip: true
                        smooth: true
                    }
                }
            }

            MouseArea {
                id: itemRightMouseArea
                objectName: "itemRightMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                visible: !itemView.mobileDragStyle
                enabled: visible
                onClicked: {
                    itemView.trace("QML ItemViewTree itemRightMouseArea")
                    itemView.changeSelectionToMe(0)
                    QtHandler.showContextMenu(mouse.x, mouse.y, itemView.x, itemView.y, itemView.itemModelIndex)
                    mouse.accepted = true
                }
            }

            Item {
                id: displayAsTaskBackground
                objectName: "displayAsTaskBackground"
                anchors.fill: parent
                anchors.bottomMargin: itemView.layoutExpanded ? itemView.height - itemView.titleHeight : 0
                anchors.rightMargin: itemView.isFlatModel ? 0 : itemView.foldButtonWidth()
                visible: itemView.itemType === ""

                Row {
                    id: leftInfoPillRow
                    objectName: "leftInfoPillRow"
                    anchors.left: parent.left
                    anchors.leftMargin: 12 * itemView.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 0

                    KDCheckboxButton {
                        id: itemCompletedButton
                        objectName: "itemCompletedButton"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 31 * itemView.pixelScaleFactor
                        height: 28 * itemView.pixelScaleFactor
                        visible: itemView.isPartOfDashboard ? itemView.width > 280 * itemView.pixelScaleFactor
                                                            : itemView.itemType === ""
                        pixelScaleFactor: itemView.pixelScaleFactor
                        // The row's own, worked out once for all its parts.
                        hidpi: itemView.hidpi
                        _globalFontRenderType: itemView._globalFontRenderType
                        aidType: itemView.itemAIDType
                        isChecked: itemView.itemCompleted
                        cellBorderNormal: itemView.textColorStyle === 0 ? "white" : "#89919B"
                        onClicked: {
                            itemView.changeSelectionToMe(0)
                            if (itemView.itemIsReadOnly)
                                return
                            QtHandler.toggleCompletedForIndex(itemView.itemModelIndex)
                        }
                    }

                    // A click only selects the row: no controller offers a
                    // priority picker for rows.
                    KDPriorityButton {
                        id: itemPriorityButton
                        objectName: "itemPriorityButton"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 11 * itemView.pixelScaleFactor
                        height: 19 * itemView.pixelScaleFactor
                        visible: itemView.itemType === ""
                        pixelScaleFactor: itemView.pixelScaleFactor
                        priority: itemView.itemPriority
                        onClicked: itemView.changeSelectionToMe(0)
                    }

                    // The single-line layout's round pills, with the spacer
                    // before them; most tasks show none.
                    Loader {
                        id: singleLinePills
                        anchors.verticalCenter: parent.verticalCenter
                        active: itemView.numberOfPreviewLines < 0
                                && ((itemView.itemFlag & 3) !== 0 || itemView.itemProgress > 1)
                        visible: active
                        sourceComponent: Row {
                            spacing: 0

                            Item {
                                objectName: "pillSpacer"
                                width: 2 * itemView.pixelScaleFactor
                                height: itemView.pillHeight
                            }

                            Loader {
                                objectName: "singleLineImportantPillRect"
                                anchors.verticalCenter: parent.verticalCenter
                                active: (itemView.itemFlag & 1) !== 0
                                visible: active
                                sourceComponent: ItemViewTreeRoundPill {
                                    row: itemView
                                    color: KDTheme.uiFlagAsImportantBackgroundColor()
                                    picture: "qrc:/Elements/png/iconmonstr-star-2-12White" + itemView.hidpi + ".png"
                                }
                            }

                            Loader {
                                objectName: "singleLineUrgentPillRect"
                                anchors.verticalCenter: parent.verticalCenter
                                active: (itemView.itemFlag & 2) !== 0
                                visible: active
                                sourceComponent: ItemViewTreeRoundPill {
                                    row: itemView
                                    color: KDTheme.uiFlagAsUrgentBackgroundColor()
                                    picture: "qrc:/Elements/png/iconmonstr-rocket-13-12White"
                                             + itemView.hidpi + ".png"
                                }
                            }

                            Loader {
                                objectName: "singleLineProgressPillRect"
                                anchors.verticalCenter: parent.verticalCenter
                                active: itemView.itemProgress > 1
                                visible: active
                                sourceComponent: progressPillComponent
                            }
                        }
                    }
                }

                ItemViewTextInput {
                    id: itemTitleInput
                    objectName: "itemTitleInput"
                    holdsName: true

                    // The committed title the edit is compared with.
                    property string defaultText: itemView.itemTitle

                    anchors.top: parent.top
                    anchors.topMargin: 1 * itemView.pixelScaleFactor
                    anchors.left: leftInfoPillRow.visible ? leftInfoPillRow.right : parent.left
                    anchors.leftMargin: itemView.numberOfPreviewLines >= 0 ? 2 * itemView.pixelScaleFactor : 0
                    anchors.right: rightBoundInfoTags.left
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: itemView.titleBottomMargin()
                    visible: itemView.itemUID !== Rows.groupingHeaderUID
                             && itemView.itemUID !== Rows.recentlyCompletedUID && itemView.itemType === ""
                    pixelScaleFactor: itemView.pixelScaleFactor
                    enabled: true
                    editable: itemView.isEditable && !itemView.itemIsReadOnly
                    _globalFontRenderType: itemView._globalFontRenderType
                    font: itemView.layoutFont
                    smooth: false
                    textColor: itemView.labelColor
                    clip: true

                    onTextChanged: itemView.isModified = true
                    onReturnPressed: itemView.endEdit(true)
                    onFocusLost: itemView.endEdit(true)
                    onEscapePressed: itemView.endEdit(false)
                    onSelectReceived: {
                        if (!itemView.isSelected)
                            itemView.isSelected = true
                    }
                    onFocusReceived: {
                        if (!itemView.isSelected)
                            itemView.isSelected = true
                        if (editable)
                            itemView.startEdit()
                    }
                }

                Item {
                    id: rightBoundInfoTags
                    objectName: "rightBoundInfoTags"
                    anchors.right: parent.right
                    anchors.rightMargin: 4 * itemView.pixelScaleFactor
                    anchors.verticalCenter: itemTitleInput.verticalCenter
                    width: tags.item ? tags.item.implicitWidth : 0
                    height: 18 * itemView.pixelScaleFactor

                    Loader {
                        id: tags
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        height: parent.height
                        active: (itemView.itemAttachmentCount > 0 && itemView.itemType === "")
                                || itemView.itemDuration !== "" || itemView.itemHasNote
                                || (itemView.isFlatModel && itemView.itemHasChildren)
                        // Each cell made only while it shows: most rows show a tag or two.
                        sourceComponent: Row {
                            objectName: "rightBoundInfoTagsRow"
                            spacing: 2 * itemView.pixelScaleFactor

                            Loader {
                                objectName: "attachmentCell"
                                height: parent.height
                                active: itemView.itemAttachmentCount > 0 && itemView.itemType === ""
                                visible: active
                                sourceComponent: Item {
                                    width: 16 * itemView.pixelScaleFactor

                                    Image {
                                        objectName: "itemAttachmentImage"
                                        anchors.centerIn: parent
                                        width: 14 * itemView.pixelScaleFactor
                                        height: 13 * itemView.pixelScaleFactor
                                        source: "qrc:/IconSetScreenDark/Regular/png/770-mini-paper-clip"
                                                + itemView.hidpi + ".png"
                                        smooth: true

                                        // Acts on the press, also in a read-only row.
                                        MouseArea {
                                            objectName: "itemAttachmentMouseArea"
                                            anchors.fill: parent
                                            acceptedButtons: Qt.LeftButton
                                            visible: !Rows.isTouchPlatform(itemView._platformOS)
                                            onPressed: {
                                                itemView.changeSelectionToMe(0)
                                                QtHandler.goToAttachmentForItem(itemView.itemUID)
                                            }
                                        }
                                    }
                                }
                            }

                            Loader {
                                objectName: "durationCell"
                                height: parent.height
                                active: itemView.itemDuration !== ""
                                visible: active
                                sourceComponent: Item {
                                    width: itemDurationLabel.implicitWidth + 4 * itemView.pixelScaleFactor

                                    Text {
                                        id: itemDurationLabel
                                        objectName: "itemDurationLabel"
                                        anchors.centerIn: parent
                                        text: itemView.itemDuration
                                        textFormat: Text.PlainText
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        color: "#6d7783"
                                        font: itemView.layoutDurationFont
                                        renderType: itemView._globalFontRenderType
                                        smooth: true
                                    }
                                }
                            }

                            Loader {
                                objectName: "noteCell"
                                height: parent.height
                                active: itemView.itemHasNote
                                visible: active
                                sourceComponent: Item {
                                    width: 16 * itemView.pixelScaleFactor

                                    KDNoteButton {
                                        objectName: "itemNoteImage"
                                        anchors.centerIn: parent
                                        width: 12 * itemView.pixelScaleFactor
                                        height: 12 * itemView.pixelScaleFactor
                                        pixelScaleFactor: itemView.pixelScaleFactor
                                        onClicked: {
                                            itemView.changeSelectionToMe(0)
                                            if (Rows.isTouchPlatform(itemView._platformOS))
                                                return
                                            QtHandler.showCommentInspectorForItem(itemView.itemUID)
                                        }
                                    }
                                }
                            }

                            Loader {
                                objectName: "subtasksCell"
                                height: parent.height
                                active: itemView.isFlatModel && itemView.itemHasChildren
                                visible: active
                                sourceComponent: Item {
                                    width: 16 * itemView.pixelScaleFactor

                                    KDSubtasksButton {
                                        objectName: "itemSubtasksImage"
                                        anchors.centerIn: parent
                                        width: 14 * itemView.pixelScaleFactor
                                        height: 16 * itemView.pixelScaleFactor
                                        hoverEnabled: false
                                        pixelScaleFactor: itemView.pixelScaleFactor
                                        onClicked: itemView.changeSelectionToMe(0)
                                    }
                                }
                            }
                        }
                    }
                }

                // The info strip under the title: flag, shared and progress
                // pills, the task's label chips and the context chips the
                // controller puts into contextPillRect. Each pill is made
                // only while it shows.
                Item {
                    id: pillRowClipper
                    objectName: "pillRowClipper"

                    readonly property bool shown: itemView.pillStripShown
                    readonly property real s: itemView.pixelScaleFactor

                    anchors.top: itemTitleInput.bottom
                    anchors.topMargin: -3 * s
                    anchors.left: leftInfoPillRow.right
                    anchors.leftMargin: 5 * s
                    anchors.right: parent.right
                    anchors.rightMargin: 4 * s
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 1 * s
                    visible: itemView.numberOfPreviewLines >= 0
                    // Cut only what runs past the edge: a clip in every row
                    // would cost every frame.
                    clip: infoPillRow.width > width || contextPillRect.clip

                    Row {
                        id: infoPillRow
                        objectName: "infoPillRow"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        height: itemView.pillHeight
                        spacing: 2 * pillRowClipper.s

                        // Each loader holds no more than whether its pill
                        // shows: what the pill shows is made with it. The
                        // round pills are 2 pixels taller than the strip,
                        // so they stand 1 above it, centred without a
                        // binding each.
                        Loader {
                            id: importantPillRect
                            objectName: "importantPillRect"
                            y: -1
                            active: pillRowClipper.shown && (itemView.itemFlag & 1) !== 0
                            visible: active
                            sourceComponent: ItemViewTreeRoundPill {
                                row: itemView
                                color: KDTheme.uiFlagAsImportantBackgroundColor()
                                picture: "qrc:/Elements/png/iconmonstr-star-2-12White" + itemView.hidpi + ".png"
                            }
                        }
                        Loader {
                            id: urgentPillRect
                            objectName: "urgentPillRect"
                            y: -1
                            active: pillRowClipper.shown && (itemView.itemFlag & 2) !== 0
                            visible: active
                            sourceComponent: ItemViewTreeRoundPill {
                                row: itemView
                                color: KDTheme.uiFlagAsUrgentBackgroundColor()
                                picture: "qrc:/Elements/png/iconmonstr-rocket-13-12White" + itemView.hidpi + ".png"
                            }
                        }
                        Loader {
                            id: sharedPillRect
                            objectName: "sharedPillRect"
                            y: -1
                            active: pillRowClipper.shown && itemView.itemInformOnProgress !== ""
                            visible: active
                            sourceComponent: ItemViewTreeRoundPill {
                                row: itemView
                                color: KDTheme.uiFlagAsSharedBackgroundColor()
                                picture: "qrc:/Elements/png/RunStatusSharedWhite10px" + itemView.hidpi + ".png"
                                pictureSize: 10
                            }
                        }
                        Loader {
                            id: progressPillRect
                            objectName: "progressPillRect"
                            y: -1
                            active: pillRowClipper.shown && itemView.itemProgress > 1
                            visible: active
                            sourceComponent: progressPillComponent
                        }
                        // The project and lane chips lead to the project,
                        // except inside it.
                        Loader {
                            id: projectPillRect
                            objectName: "projectPillRect"
                            active: pillRowClipper.shown && itemView.itemProjectName !== ""
                            visible: active
                            sourceComponent: ItemViewTreeLabelChip {
                                row: itemView
                                objectName: "projectPill"
                                pillSubject: itemView.itemProjectName
                                pillActionEnabled: row._globalPillActionEnabled
                                                   && itemView.itemProjectUID !== itemView.itemCurrentListUID
                                onLockedPillTriggered: QtHandler.goToProject(itemView.itemProjectUID)
                            }
                        }
                        Loader {
                            id: kanbanPillRect
                            objectName: "kanbanPillRect"
                            active: pillRowClipper.shown && itemView.itemKanbanName !== ""
                                    && itemView.itemKanbanUID !== ""
                            visible: active
                            sourceComponent: ItemViewTreeLabelChip {
                                row: itemView
                                objectName: "kanbanPill"
                                pillSubject: itemView.itemKanbanName
                                pillActionEnabled: row._globalPillActionEnabled
                                                   && itemView.itemProjectUID !== itemView.itemCurrentListUID
                                onLockedPillTriggered: QtHandler.goToProject(itemView.itemProjectUID)
                            }
                        }
                        // The date chips open Next Steps on their day.
                        Loader {
                            id: reviewDatePillRect
                            objectName: "reviewDatePillRect"
                            active: pillRowClipper.shown && itemView.itemReviewDTS !== ""
                            visible: active
                            sourceComponent: ItemViewTreeLabelChip {
                                row: itemView
                                objectName: "reviewDatePill"
                                pillSubject: itemView.itemReviewDTS
                                pillColorLocked: itemView.itemReviewDTSIsOverdue ? "#30b52d30" : "#d0e3e3e6"
                                pillColorLockedHover: itemView.itemReviewDTSIsOverdue ? "#b52d30" : "#b1b1b3"
                                onLockedPillTriggered: QtHandler.goToReviewNextStepsForDate(itemView.itemReviewSQLDTS)
                            }
                        }
                        Loader {
                            id: startDatePillRect
                            objectName: "startDatePillRect"
                            active: pillRowClipper.shown && itemView.itemStartDTS.length > 0
                            visible: active
                            sourceComponent: ItemViewTreeLabelChip {
                                row: itemView
                                objectName: "startDatePill"
                                pillSubject: qsTr("Start ") + itemView.itemStartDTS
                                pillColorLocked: itemView.itemStartDTSIsOverdue ? "#306fc666" : "#d0e3e3e6"
                                pillColorLockedHover: itemView.itemStartDTSIsOverdue ? "#6fc666" : "#b1b1b3"
                                onLockedPillTriggered: QtHandler.goToReviewNextStepsForDate(itemView.itemStartSQLDTS)
                            }
                        }
                        Loader {
                            id: dueDatePillRect
                            objectName: "dueDatePillRect"
                            active: pillRowClipper.shown && itemView.itemEndDTS.length > 0
                            visible: active
                            sourceComponent: ItemViewTreeLabelChip {
                                row: itemView
                                objectName: "dueDatePill"
                                pillSubject: qsTr("Due ") + itemView.itemEndDTS
                                pillColorLocked: itemView.itemEndDTSIsOverdue ? "#30b52d30" : "#d0e3e3e6"
                                pillColorLockedHover: itemView.itemEndDTSIsOverdue ? "#b52d30" : "#b1b1b3"
                                onLockedPillTriggered: QtHandler.goToReviewNextStepsForDate(itemView.itemEndSQLDTS)
                            }
                        }
                        Loader {
                            id: completePillRect
                            objectName: "completePillRect"
                            active: pillRowClipper.shown && itemView.itemCompleted
                            visible: active
                            sourceComponent: ItemViewTreeLabelChip {
                                row: itemView
                                objectName: "itemCompletedLabel"
                                pillSubject: itemView.itemCompletedDTS
                                pillColorLocked: "#0d00aa3d"
                                pillColorLockedHover: "#0d00aa3d"
                                onLockedPillTriggered:
                                    QtHandler.goToReviewNextStepsForDate(itemView.itemCompletedSQLDTS)
                            }
                        }
                        // The repeat picture keeps its room while it has
                        // none; its slot is the strip's height.
                        Loader {
                            id: repeatReviewIconPillRect
                            objectName: "repeatReviewIconPillRect"
                            active: repeatReviewPillRect.active
                            visible: active
                            sourceComponent: Item {
                                width: 16 * itemView.pixelScaleFactor
                                height: itemView.pillHeight

                                Image {
                                    id: picture
                                    objectName: "itemRepeatReviewIcon"
                                    property int kind: itemView.itemRepeatReviewIcon
                                    property string hidpi: itemView.hidpi
                                    anchors.centerIn: parent
                                    width: 16 * itemView.pixelScaleFactor
                                    height: width
                                    smooth: false
                                    onKindChanged: show()
                                    onHidpiChanged: show()
                                    Component.onCompleted: show()

                                    // A kind the row has no picture for keeps the one shown.
                                    function show() {
                                        var next = Rows.repeatPicture(kind, itemView.hidpi)
                                        if (next !== undefined)
                                            source = next
                                    }
                                }
                            }
                        }
                        // Repeats lead nowhere and are never overdue: the
                        // chip is inert.
                        Loader {
                            id: repeatReviewPillRect
                            objectName: "repeatReviewPillRect"
                            active: pillRowClipper.shown && itemView.itemRepeatReviewDTS.length !== 0
                            visible: active
                            sourceComponent: ItemViewTreeLabelChip {
                                row: itemView
                                objectName: "itemRepeatReviewLabel"
                                pillSubject: itemView.itemRepeatReviewDTS
                                pillActionEnabled: false
                                pillColorLocked: "#e3e3e6"
                                pillColorLockedHover: "#e3e3e6"
                            }
                        }
                    }

                    // The scene controller finds this row by name and fills
                    // it with one chip per context and role of the task.
                    Row {
                        id: contextPillRect
                        objectName: "contextPillRect"
                        property real pixelScaleFactor: itemView.pixelScaleFactor
                        property real pillHeight: itemView.pillHeight
                        anchors.verticalCenter: infoPillRow.verticalCenter
                        anchors.left: infoPillRow.right
                        anchors.leftMargin: 4 * pillRowClipper.s
                        anchors.right: parent.right
                        height: itemView.pillHeight
                        spacing: 4 * pillRowClipper.s
                        clip: implicitWidth > width
                        visible: itemView.contextPillCount > 0
                    }
                }
            }
        }

        // The header face of a project, context or section row.
        Loader {
            id: displayAsProjectBackground
            objectName: "displayAsProjectBackground"
            active: itemView.itemType !== ""
            // A header row: the section's chip, which folds it, behind the icon
            // with its run status and share badges and the label. It takes
            // the frame's size when made, so a task row binds none for it.
            sourceComponent: Item {
                id: headerFace
                readonly property real s: itemView.pixelScaleFactor
                readonly property bool grouping: itemView.itemUID === Rows.groupingHeaderUID
                readonly property bool recentlyCompleted: itemView.itemUID === Rows.recentlyCompletedUID
                width: widgetFrame.width
                height: widgetFrame.height

                Item {
                    id: recentlyCompletedSectionFrame
                    objectName: "recentlyCompletedSectionFrame"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    height: itemProjectLabel.implicitHeight + 12 * headerFace.s
                    width: itemProjectLabel.implicitWidth + 24 * headerFace.s
                           + (itemProjectIcon.visible ? itemProjectIcon.width + 12 * headerFace.s : 0)
                    visible: headerFace.grouping || headerFace.recentlyCompleted

                    Rectangle {
                        id: recentlyCompletedSectionBackground
                        objectName: "recentlyCompletedSectionBackground"
                        anchors.fill: parent
                        radius: 2
                        color: headerFace.grouping ? itemView.specialBackgroundColor : "#30000000"
                    }

                    // Left button only: a right click reaches the row's own
                    // handling beneath.
                    MouseArea {
                        objectName: "recentlyCompletedSectionMouseArea"
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton
                        hoverEnabled: headerFace.recentlyCompleted
                        onEntered: recentlyCompletedSectionBackground.color = "#80000000"
                        onExited: recentlyCompletedSectionBackground.color = "#30000000"
                        onClicked: {
                            if (itemView.itemIsCollapsed)
                                QtHandler.expandItem(itemView.itemUID, itemView.itemProjectUID)
                            else
                                QtHandler.collapseItem(itemView.itemUID, itemView.itemProjectUID)
                        }
                    }
                }

                Image {
                    id: itemProjectIcon
                    objectName: "itemProjectIcon"
                    x: 12 * headerFace.s
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24 * headerFace.s
                    height: 24 * headerFace.s
                    visible: itemView.displayProjectLabelIcon && !headerFace.recentlyCompleted
                    source: itemView.itemIconPathSelected

                    Image {
                        objectName: "itemRunstatusImage"
                        anchors.top: parent.top
                        anchors.right: parent.right
                        width: 10 * headerFace.s
                        height: 10 * headerFace.s
                        smooth: false
                        visible: itemView.itemRunstatus > 0
                        source: Rows.runStatusPicture(itemView.itemRunstatus, itemView.hidpi)
                    }

                    Rectangle {
                        objectName: "sharedBadge"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: 12 * headerFace.s
                        height: 12 * headerFace.s
                        radius: height
                        color: KDTheme.uiFlagAsSharedBackgroundColor()
                        visible: itemView.itemInformOnProgress !== ""

                        Image {
                            objectName: "menu_item_shared_by_me"
                            anchors.centerIn: parent
                            width: 10 * headerFace.s
                            height: 10 * headerFace.s
                            source: "qrc:/Elements/png/RunStatusSharedWhite10px" + itemView.hidpi + ".png"
                        }
                    }
                }

                // A title wider than the row runs under its edge, where the frame
                // cuts it off.
                Text {
                    id: itemProjectLabel
                    objectName: "itemProjectLabel"
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    anchors.left: itemProjectIcon.visible ? itemProjectIcon.right : parent.left
                    anchors.leftMargin: (itemProjectIcon.visible ? 4 : 12) * headerFace.s
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignLeft
                    text: itemView.itemTitle
                    textFormat: Text.PlainText
                    wrapMode: Text.NoWrap
                    elide: Text.ElideNone
                    color: itemView.labelColor
                    font: headerFace.grouping ? itemView.sectionHeaderGroupingFont
                                              : headerFace.recentlyCompleted ? itemView.sectionHeaderCompletedFont
                                                                             : itemView.sectionHeaderFont
                    renderType: itemView._globalFontRenderType
                }

                Rectangle {
                    objectName: "headerBottomLine"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: itemView.bottomLineColor
                    visible: itemView.displayBottomLine
                }
            }
        }
    }

    Rectangle {
        id: itemColorMarker
        objectName: "itemColorMarker"
        anchors.left: widgetFrame.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 3 * itemView.pixelScaleFactor
        width: 3 * itemView.pixelScaleFactor
        color: "white"
        visible: itemView.itemType === ""
    }

    // The outline of a selected row; hidden while a swipe button shows. Made
    // with every row, so a selection of thousands makes none, and shown only
    // on selected rows, so the others add nothing to a frame.
    Rectangle {
        id: selectionMarker
        objectName: "selectionMarker"
        anchors.fill: parent
        anchors.margins: -1 * itemView.pixelScaleFactor
        radius: itemView.backgroundRadius
        color: "transparent"
        border.color: itemView.selectionColor
        border.width: (itemView.isPartOfDashboard ? 1 : 2) * itemView.pixelScaleFactor
        smooth: false
        antialiasing: false
        visible: itemView.isSelected && itemView.itemUID !== Rows.recentlyCompletedUID
                 && !itemView.accessoryButtonVisible
    }

    // The cover of a row held down or dragged.
    Loader {
        id: longPressMarkerLoader
        anchors.fill: parent
        active: itemView.inDragOperation || itemView.inLongPressOperation
        sourceComponent: Rectangle {
            objectName: "longPressMarker"
            anchors.fill: parent
            anchors.margins: -1 * itemView.pixelScaleFactor
            radius: itemView.backgroundRadius
            color: "#404394fd"
            border.color: itemView.isSelected ? itemView.selectionColor : "transparent"
            border.width: itemView.isSelected ? 2 * itemView.pixelScaleFactor : itemView.layoutBorderWidth
            smooth: false
            antialiasing: false

            Text {
                objectName: "longPressMarkerText"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Drag to rearrange") + " L" + itemView._itemLevel
                color: "white"
                font: KDTheme.lightFont(17 * itemView.pixelScaleFactor)
                renderType: itemView._globalFontRenderType
            }
        }
    }

    // Where a drop over this row would land; shown while a drag of another
    // row is over it.
    Loader {
        id: dragOverMarker
        anchors.fill: parent
        active: itemView.isValidDropTarget && itemView.showDragOverMarker && !itemView.inDragOperation
                && itemView.showDragOverMarkerInSegment >= 0 && itemView.showDragOverMarkerInSegment <= 2
        sourceComponent: [dragOverMarkerFrameComponent, dragOverMarkerFrameAboveComponent,
                          dragOverMarkerFrameBelowComponent][itemView.showDragOverMarkerInSegment] || null
    }

    // The touch drag's marker (ItemViewTreeDragMarker.qml), made into the
    // row by the touch area.
    Component {
        id: dragMarkerComponent
        ItemViewTreeDragMarker {
            objectName: "dragMarker_"
            row: itemView
            onCancelRequested: {
                if (touchArea.item)
                    touchArea.item.cancelDrag()
            }
        }
    }

    // The touch style's area: press, long press, swipe, drag and clicks.
    Loader {
        id: touchArea
        active: itemView.mobileDragStyle && itemView.itemIsDragable
        sourceComponent: MouseArea {
            id: itemLeftInternalDragMouseArea_
            objectName: "itemLeftInternalDragMouseArea_"
            width: itemView.width
            height: itemView.height

            property point origin: Qt.point(0, 0)
            property int dragThreshold: 48 * itemView.pixelScaleFactor
            property var _nativeParent: undefined
            property int _nativeParentX: 0
            property int _nativeParentY: 0
            property bool _dragStartedHere: false
            readonly property Item marker: itemView._dragMarker

            acceptedButtons: Qt.LeftButton
            propagateComposedEvents: false
            hoverEnabled: false

            function trace(handler) {
                itemView.trace("QML ItemViewTree itemLeftInternalDragMouseArea_ " + handler)
            }

            Component.onCompleted: {
                if (!itemView._dragMarker)
                    itemView._dragMarker = dragMarkerComponent.createObject(itemView)
            }

            // The dragged row's marker lies over its place as a child of the
            // scene root while the row itself looks empty.
            function startDragForAction(mouse) {
                trace("startDragForAction")
                QtHandler.endEdit(true)
                if (!itemView.isDragable || itemView.accessoryButtonVisible || itemView.swipeOngoing)
                    return
                _nativeParent = marker.parent
                _nativeParentX = marker.x
                _nativeParentY = marker.y
                var root = QtHandler.sceneRoot()
                var place = mapToItem(root, 0, 0)
                marker.parent = root
                marker.x = place.x
                marker.y = place.y
                marker.visible = true
                drag.target = marker
                marker.Drag.supportedActions = Qt.MoveAction
                marker.Drag.proposedAction = Qt.MoveAction
                marker.Drag.dragType = Drag.Internal
                marker.Drag.keys = itemView.composeDragKeys()
                marker.Drag.mimeData = itemView.composeDragMimeData()
                itemView.inDragOperation = true
                itemView.opacity = 0.01
                marker.Drag.hotSpot = Qt.point(mouse.x, mouse.y)
                dragScrollTimer.start()
                marker.Drag.start(Qt.MoveAction)
            }

            // Ends a running drag, dropping it or not; the row shows again
            // either way, also when nothing takes the drop.
            function endDrag(dropIt) {
                if (!itemView.inDragOperation)
                    return
                dragScrollTimer.stop()
                if (dropIt)
                    marker.Drag.drop()
                marker.Drag.active = false
                itemView.inDragOperation = false
                marker.visible = false
                marker.parent = _nativeParent !== undefined ? _nativeParent : itemView
                marker.x = _nativeParentX
                marker.y = _nativeParentY
                itemView.opacity = 1
            }

            function cancelDrag() {
                trace("cancelDrag")
                endDrag(false)
                _dragStartedHere = false
            }

            // A release, or a gesture the toolkit took away: a partial swipe
            // closes, the list scrolls again, a drag ends and a fold made for
            // it is undone.
            function endGesture(dropIt) {
                if (itemView.accessoryButtonPartiallyVisible && !itemView.accessoryButtonFullyVisible
                        && itemView.swipeOngoing)
                    QtHandler.hideAccessoryButtons()
                QtHandler.unlockScrollInList()
                endDrag(dropIt)
                if (itemView.itemHasChildren && itemView.itemIsCollapsed && itemView.itemCollapseIsTemporaryForDrag) {
                    itemView.itemCollapseIsTemporaryForDrag = false
                    QtHandler.expandItem(itemView.itemUID, itemView.itemProjectUID)
                }
                itemView.inLongPressOperation = false
                _dragStartedHere = false
            }

            onPressed: {
                trace("onPressed")
                _dragStartedHere = false
                origin = Qt.point(mouse.x, mouse.y)
                if (itemView.accessoryButtonVisible) {
                    mouse.accepted = false
                    QtHandler.hideAccessoryButtons()
                    return
                }
                QtHandler.endSwipeForAllNodes(itemView)
                itemView.swipeOngoing = false
                itemView.swipeStarted = false
                // The handle zone at the row's start, the width of the grip.
                if (itemView._platformOS === "winrt" && mouse.x <= 10 * itemView.pixelScaleFactor) {
                    _dragStartedHere = true
                    itemView.inLongPressOperation = true
                    _nativeParent = undefined
                    mouse.accepted = true
                    return
                }
                if (mouse.x < itemView.leadingBoundary()) {
                    mouse.accepted = false
                    return
                }
                _nativeParent = undefined
            }

            onPressAndHold: {
                trace("onPressAndHold")
                if (itemView.accessoryButtonVisible || itemView.swipeOngoing)
                    return
                if (itemView.itemHasChildren && !itemView.itemIsCollapsed) {
                    itemView.itemIsCollapsed = true
                    itemView.itemCollapseIsTemporaryForDrag = true
                    QtHandler.collapseItem(itemView.itemUID, itemView.itemProjectUID)
                }
                _dragStartedHere = true
                itemView.inLongPressOperation = true
                origin = Qt.point(mouse.x, mouse.y)
            }

            onPositionChanged: {
                if (_dragStartedHere && !itemView.inDragOperation && !itemView.swipeOngoing) {
                    marker._mobileDragInsetStartX = mouse.x
                    marker._mobileDragInsetDragItemStartX = mapToItem(QtHandler.sceneRoot(), 0, 0).x
                    startDragForAction(mouse)
                } else if (!itemView.inDragOperation) {
                    itemView.runSwipeSteps(mouse.x, origin.x, dragThreshold)
                } else {
                    marker._mobileDragInsetCurrentX = mouse.x
                    if (itemView.itemCurrentListUID !== "INTERNAL REVIEW NEXT STEPS" && mouse.x > 0)
                        marker.x = marker._mobileDragInsetDragItemStartX
                }
            }

            onReleased: {
                trace("onReleased")
                endGesture(true)
            }

            onCanceled: {
                trace("onCanceled")
                endGesture(false)
            }

            onClicked: {
                trace("onClicked")
                if (itemView.swipeStarted) {
                    itemView.endSwipeAction()
                    return
                }
                if (itemView.accessoryButtonVisible) {
                    QtHandler.hideAccessoryButtons()
                    QtHandler.unlockScrollInList()
                    return
                }
                if (mouse.x < itemView.leadingBoundary()) {
                    mouse.accepted = false
                    return
                }
                itemView.changeSelectionToMe(0)
                if (QtHandler.autoshowTaskInspector())
                    QtHandler.showTaskInspector()
            }

            onDoubleClicked: {
                trace("onDoubleClicked")
                itemView.handleDoubleClickAction()
            }
        }
    }

    // The desktop style's grip, shown while the pointer is over the row;
    // it lies inside the hover area, so pointing at it leaves the row
    // hovered. It lies below the row's content: the toolkit gives hover to
    // the topmost taker only, and the chips, the check box and the note
    // symbol keep their own hover tint.
    MouseArea {
        id: itemHoverArea
        objectName: "itemHoverArea"
        anchors.fill: parent
        z: -1
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        visible: !itemView.mobileDragStyle && itemView.itemIsDragable && !itemView.isPartOfDashboard
        onContainsMouseChanged: itemView.showDragHandle(containsMouse)

        Loader {
            id: dragHandle
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 10 * itemView.pixelScaleFactor
            height: 7 * itemView.pixelScaleFactor
            active: false
            sourceComponent: Rectangle {
                id: dragHandleIndicator_
                objectName: "dragHandleIndicator_"

                property bool dragHandleActive: false
                property color hoveredIndicatorColor: "#444444"
                property color regularIndicatorColor: "#aaaaaa"
                property color indicatorColor: dragHandleActive ? hoveredIndicatorColor : regularIndicatorColor

                color: "transparent"
                visible: false

                Rectangle {
                    anchors.top: parent.top
                    width: parent.width
                    height: 1
                    color: dragHandleIndicator_.indicatorColor
                }

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: dragHandleIndicator_.indicatorColor
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: dragHandleIndicator_.indicatorColor
                }

                MouseArea {
                    objectName: "dragHandleMouseArea"
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    hoverEnabled: true
                    cursorShape: Qt.OpenHandCursor
                    onEntered: dragHandleIndicator_.dragHandleActive = true
                    onExited: dragHandleIndicator_.dragHandleActive = false
                }
            }
        }
    }

    // The fold button of a task with subtasks in an outline, made while it
    // shows: a flat list never makes one.
    Loader {
        id: foldButton
        anchors.right: widgetFrame.right
        anchors.rightMargin: itemView.layoutCollapsedIndicatorStyle === 0 ? 0 : 7 * itemView.pixelScaleFactor
        anchors.top: parent.top
        active: itemView.currentProjectType !== 2 && !itemView.isFlatModel && itemView.itemHasChildren
                && itemView.itemUID !== Rows.recentlyCompletedUID
        sourceComponent: Rectangle {
            id: expandCollapseIndicator
            objectName: "expandCollapseIndicator"
            width: itemView.foldButtonWidth()
            height: itemView.titleHeight + itemView.platformHeightAdjust()
            color: "transparent"

            Image {
                objectName: "expandCollapseIndicatorImage"
                property bool isOpened: !itemView.itemIsCollapsed
                anchors.centerIn: parent
                width: 16 * itemView.pixelScaleFactor
                height: 16 * itemView.pixelScaleFactor
                source: "qrc:/Elements/png/" + (isOpened ? "carretDown" : "carretLeft")
                        + widgetFrame.indicatorColor + itemView.hidpi + ".png"
            }

            MouseArea {
                objectName: "expandCollapseIndicatorMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                hoverEnabled: true
                onEntered: {
                    if (itemView.uiStyle === 0)
                        expandCollapseIndicator.color = "#30000000"
                    else if (itemView.uiStyle === 1)
                        expandCollapseIndicator.color = "#30ffffff"
                }
                onExited: expandCollapseIndicator.color = "transparent"
                onClicked: {
                    expandCollapseIndicator.color = "transparent"
                    if (itemView.itemIsCollapsed)
                        QtHandler.expandItem(itemView.itemUID, itemView.itemProjectUID)
                    else
                        QtHandler.collapseItem(itemView.itemUID, itemView.itemProjectUID)
                }
            }
        }
    }

    // Over everything: the clicks of a fully open swipe button.
    Loader {
        id: swipeButtonClickAreas
        active: itemView.mobileDragStyle && itemView.accessoryButtonFullyVisible && !itemView.swipeOngoing
        sourceComponent: Item {
            width: itemView.width
            height: itemView.height

            MouseArea {
                objectName: "swipeButtonLeftSideMouseArea"
                property Item button: itemView.swipeButton("left")
                x: button.x
                y: button.y
                width: button.width
                height: button.height
                acceptedButtons: Qt.LeftButton
                visible: button.visible
                enabled: visible
                onClicked: {
                    itemView.trace("swipeButtonLeftSide_ onClicked")
                    QtHandler.toggleCompletedForIndex(itemView.itemModelIndex)
                    QtHandler.hideAccessoryButtons()
                    QtHandler.unlockScrollInList()
                }
            }

            MouseArea {
                objectName: "swipeButtonRightSideMouseArea"
                property Item button: itemView.swipeButton("right")
                x: button.x
                y: button.y
                width: button.width
                height: button.height
                acceptedButtons: Qt.LeftButton
                visible: button.visible
                enabled: visible
                onClicked: {
                    itemView.trace("swipeButtonRightSide_ onClicked")
                    if (itemView.itemDeleted)
                        QtHandler.undeleteItem(itemView.itemUID)
                    else
                        QtHandler.deleteItem(itemView.itemUID)
                    QtHandler.hideAccessoryButtons()
                    QtHandler.unlockScrollInList()
                }
            }
        }
    }

    Timer {
        id: dragScrollTimer
        objectName: "dragScrollTimer"
        interval: 50
        repeat: true
        running: false
        onTriggered: QtHandler.dragScrollTreeTrigger()
    }

    // ------------------------------------------------------ made on demand

    Component {
        id: progressPillComponent

        Rectangle {
            height: itemView.pillHeight + 2
            width: height
            radius: height
            border.width: 1
            border.color: itemView.pillBorderColor
            color: "transparent"

            ProgressCircle {
                objectName: "progressCircle"
                anchors.centerIn: parent
                height: parent.height - 2 * itemView.pixelScaleFactor
                width: height
                percentValue: itemView.itemProgress
                outlineColor: "#c0c0c0"
                fillColor: "#c0c0c0"
                inset: 2 * itemView.pixelScaleFactor
                pixelScaleFactor: itemView.pixelScaleFactor
            }
        }
    }

    Component {
        id: dragOverMarkerFrameComponent

        Rectangle {
            objectName: "dragOverMarkerFrame"
            anchors.fill: parent
            anchors.margins: -1 * itemView.pixelScaleFactor
            radius: itemView.backgroundRadius
            smooth: radius !== 0
            clip: true
            color: "transparent"
            border.width: itemView.showDragOverMarker ? 2 * itemView.pixelScaleFactor : 0
            border.color: itemView.showDragOverMarker ? "#0354bd" : "transparent"
        }
    }

    Component {
        id: dragOverMarkerFrameAboveComponent

        Item {
            Rectangle {
                objectName: "dragOverMarkerFrameAbove"
                x: widgetFrame.x - 2 * itemView.pixelScaleFactor
                width: widgetFrame.x + widgetFrame.width - x
                y: widgetFrame.y - 1 * itemView.pixelScaleFactor - height
                height: 2 * itemView.pixelScaleFactor
                radius: itemView.backgroundRadius
                smooth: radius !== 0
                clip: true
                color: "#0354bd"
            }
        }
    }

    Component {
        id: dragOverMarkerFrameBelowComponent

        Item {
            Rectangle {
                objectName: "dragOverMarkerFrameBelow"
                x: widgetFrame.x + (itemView.isFlatModel ? -2 * itemView.pixelScaleFactor
                                                          : QtHandler.treeItemSpacingX() - 2 * itemView.pixelScaleFactor)
                width: widgetFrame.x + widgetFrame.width - x
                y: widgetFrame.y + widgetFrame.height + 1 * itemView.pixelScaleFactor
                height: 2 * itemView.pixelScaleFactor
                radius: itemView.backgroundRadius
                smooth: radius !== 0
                clip: true
                color: "#0354bd"
            }
        }
    }
}
