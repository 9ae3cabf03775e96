import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0
import "qrc:/QMLUI/imports/KDComponents.2"
import "qrc:/QMLUI/Map/Widgets"

// One node of the mind map and the work breakdown: a task, or the header
// node of the project, context or recently completed group the diagram
// shows. The scene controller writes the values and calls the functions by
// name; the node hands every user action back to the controller.
Rectangle {
    id: itemView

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
    property int itemProjectType: 0
    property string itemKanbanUID: ""
    property string itemKanbanName: ""
    property int itemAIDType: 0
    property int itemPriority: 0
    property int itemFlag: 0
    property int itemBackgroundColor: 0
    property int itemProgress: 0
    property string itemDuration: ""
    property int itemAttachmentCount: 0
    property bool itemHasNote: false
    property string itemNote: ""
    property string itemNotePreview: ""
    property string itemReviewDTS: ""
    property string itemStartDTS: ""
    property string itemEndDTS: ""
    property bool itemHasChildren: false
    property bool itemIsCollapsed: false
    property bool itemIsReadOnly: false
    property string itemCurrentListUID: ""
    property int itemStatus: 0
    property int itemRunstatus: 0
    property int contextPillCount: 0
    property bool _itemIsSectionHeader: false
    property int _itemLevel: 0
    property int currentProjectType: 0

    // Further values the controller loads into every node; this node shows
    // none of them.
    property bool isFlatModel: false
    property string itemIconPathSelected: ""
    property string itemInformOnProgress: ""
    property int itemDurationInMinutes: 0
    property string itemCompletedDTS: ""
    property string itemCompletedSQLDTS: ""
    property string itemCreatedDTS: ""
    property string itemReviewSQLDTS: ""
    property bool itemReviewDTSIsOverdue: false
    property int itemReviewDayIndex: 0
    property int itemReviewHourIndex: 0
    property int itemReviewMinuteIndex: 0
    property int itemReviewYear: 0
    property int itemReviewMonth: 0
    property int itemReviewDay: 0
    property int itemReviewHour: 0
    property int itemReviewMinutes: 0
    property string itemStartSQLDTS: ""
    property bool itemStartDTSIsOverdue: false
    property int itemStartYear: -1
    property int itemStartMonth: -1
    property int itemStartDay: -1
    property string itemEndSQLDTS: ""
    property bool itemEndDTSIsOverdue: false
    property int itemEndYear: -1
    property int itemEndMonth: -1
    property int itemEndDay: -1
    property string itemRepeatPattern: ""
    property string itemRepeatReviewDTS: ""
    property int itemRepeatReviewIcon: 0

    // The view's styles.
    property real pixelScaleFactor: qtPixelScaleFactor
    property int mapStyle: 0
    property int nodeStyle: 0
    property int colorMarkerStyle: 0
    property int textColorStyle: 1
    property int numberOfPreviewLines: -1
    // Whether the info strip under the title shows; the controller makes
    // the row's context pills only then.
    readonly property bool pillStripShown: numberOfPreviewLines >= 0 && itemType === ""

    // Sizes, fonts and colours every part reads.
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property int titleHeight: 28 * pixelScaleFactor
    property int pillHeight: 14 * pixelScaleFactor
    property color pillBorderColor: "#42ffffff"
    property bool _globalPillActionEnabled: !isTouchPlatform
    property bool isTouchPlatform: kdPlatformOS === "android" || kdPlatformOS === "ios"
    property color deactivatedTextColor: "#9a9a9a"
    property int layoutFontSize: pixelScaleFactor * (kdPlatformOS === "osx" ? 14 : (isTouchPlatform || kdPlatformOS === "winrt" ? 15 : 13))
    property font layoutFont: KDTheme.labelFontForNode(_itemIsSectionHeader, _itemLevel, layoutFontSize)
    property int sectionHeaderFontSize: layoutExpanded ? pixelScaleFactor * (kdPlatformOS === "winrt" ? 17 : 15) : layoutFontSize
    property font sectionHeaderFont: KDTheme.thinFont(sectionHeaderFontSize)
    property int layoutPreviewFontSize: kdPlatformOS === "windows" ? pixelScaleFactor * 10
                                        : (kdPlatformOS === "winrt" ? 9 : (isTouchPlatform ? 12 : 11))
    property font layoutPreviewFont: KDTheme.previewFontForNode(layoutPreviewFontSize)
    property color layoutNotePreviewColor: deactivatedTextColor
    property int layoutDurationFontSize: pixelScaleFactor * (kdPlatformOS === "osx" ? 10 : 7)
    property font layoutDurationFont: KDTheme.lightFont(layoutDurationFontSize)
    property int platformInset: kdPlatformOS === "windows" ? 0 : pixelScaleFactor
    property int layoutFooterFontSize: pixelScaleFactor * 10 + platformInset
    property font layoutFooterFont: KDTheme.lightFont(layoutFooterFontSize)
    property int longPressInfoFontSize: pixelScaleFactor * 17
    property font longPressInfoFont: KDTheme.lightFont(longPressInfoFontSize)
    property int layoutBorderWidth: pixelScaleFactor
    property bool layoutExpanded: numberOfPreviewLines > 0
    property int layoutDisplayNotePreviewLines: numberOfPreviewLines
    property int layoutCollapsedIndicatorStyle: 0

    // The look updateNodeLayout writes.
    property int backgroundRadius: 0
    property color labelColor: "#444444"
    property color specialBackgroundColor: KDTheme.uiDarkTableHeaderBackgroundColor()
    property color divisionLineColor: "#c8c7cc"

    // State.
    property bool isSelected: false
    property bool isPartOfMultiselection: false
    property bool isEditable: true
    property bool isEditing: false
    property bool isModified: false
    property bool isDragable: true
    property bool inDragOperation: false
    property bool showDragOverMarker: false
    property int showDragOverMarkerInSegment: 0
    property bool mobileDragStyle: KDTheme.uiFeatureMobileDrag()

    property alias dragViewReference: itemViewDragFrame

    color: "transparent"
    border.width: 0
    border.color: "#444444"
    focus: isSelected
    width: Math.floor(300 * pixelScaleFactor)
    height: contentAreaColumn_.implicitHeight

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // ------------------------------------------------ the controller's calls

    function setTitle(title) {
        trace("ItemViewBasic setTitle " + title)
        itemTitle = title
    }

    function setStatus(status) { itemStatus = status }
    function setRunstatus(runstatus) { itemRunstatus = runstatus }
    function setCollapsedIndicatorStyle(style) { layoutCollapsedIndicatorStyle = style }
    function disableEditMode() { isEditable = false }
    function disableDragMode() { isDragable = false }
    function enableEditMode() { isEditable = true }
    function remove() { destroy() }
    function initFromDefaults() {}
    function setNodePreviewFont(previewfont) {}

    function setNodeLabelFont(nodefont) {
        trace("setNodeLabelFont " + nodefont.family + " " + nodefont.pixelSize + "px " + nodefont.weight)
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
        trace("QML++++++++ ItemViewBasic startEdit()")
        itemTitleInput.setFocus()
        itemTitleInput.activateControl(true)
    }

    // A commit may be refused without a word (a read-only project); a stored
    // title reloads the node at once, so the field then shows what is stored.
    function endEdit(success) {
        if (success) {
            if (itemTitleInput.text !== itemTitleInput.defaultText) {
                QtHandler.dataChangedByIndex(itemModelIndex, itemType, "name", itemTitleInput.text)
                itemTitleInput.text = itemTitle
            }
        } else {
            itemTitleInput.text = itemTitleInput.defaultText
        }
        itemTitleInput.deactivateControl()
        isEditing = false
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

    // The node becomes the selection unless it already belongs to it, and
    // takes the keys either way.
    function changeSelectionToMe(modifiers) {
        if (!isSelected && !isPartOfMultiselection)
            QtHandler.changeSelectionByIndex(itemType, itemModelIndex, modifiers)
        forceActiveFocus()
    }

    function updateNodeLayout() {
        trace("updateNodeLayout " + itemTitle)
        labelColor = textColorStyle === 0 ? "white" : "black"
        applyColorCode()
        applyNodeStyle()
        if (itemDeleted)
            widgetFrame.color = "#80ff0000"
        height = layoutHeight()
        trace("SET ITEM HEIGHT TO " + height + " FOR " + itemTitle)
    }

    function applyColorCode() {
        var coloured = itemBackgroundColor > 0
        if (colorMarkerStyle === 0) {
            itemColorMarker.visible = false
            widgetFrame.color = coloured ? KDTheme.backgroundColorForIndex(itemBackgroundColor, false) : "white"
            itemColorMarker.color = "transparent"
            return
        }
        widgetFrame.color = "white"
        itemColorMarker.visible = coloured
        if (coloured)
            itemColorMarker.color = KDTheme.barColorForIndex(itemBackgroundColor, false)
    }

    function applyNodeStyle() {
        var completedGroup = itemUID === "INTERNAL RECENTLY COMPLETED"
        if (nodeStyle === 0 || nodeStyle === 2) {
            backgroundRadius = nodeStyle === 0 ? 3 : 0
            layoutBorderWidth = 0
            if (itemType !== "") {
                widgetFrame.color = completedGroup ? "transparent" : specialBackgroundColor
                labelColor = "white"
            }
        } else if (nodeStyle === 1) {
            backgroundRadius = 0
            layoutBorderWidth = 0
            if (colorMarkerStyle === 1 || completedGroup)
                widgetFrame.color = "transparent"
        }
    }

    // The height is summed from the parts, not taken from the column, so the
    // controller can read it right after the call.
    function layoutHeight() {
        var task = itemType === ""
        if (numberOfPreviewLines === 0)
            return titleHeight + (task ? pillRowClipper.height : projectFooterSection.height)
        if (numberOfPreviewLines < 0)
            return titleHeight
        note.height = layoutPreviewFont.pixelSize * 1.2 * layoutDisplayNotePreviewLines
        return titleHeight + (task ? pillRowClipper.height : 0) + titleToContentSeparatorLine_.height
                + note.height + (task ? taskFooterSection.height : projectFooterSection.height)
    }

    // ------------------------------------------------------------ drag data

    function composeDragMimeData() {
        trace("ItemViewBasic composeDragMimeData")
        if (isPartOfMultiselection)
            return QtHandler.multiSelectionDragData()
        if (itemType == "")
            return { "vantorelle/aiitems_id": itemUID, "vantorelle/drag/source/aiprojects_uid": itemProjectUID,
                     "vantorelle/drag/source/type": currentProjectType }
        if (itemType === "I")
            return { "vantorelle/drag/source/aiprojects_uid": itemProjectUID,
                     "vantorelle/drag/source/type": currentProjectType }
        return {}
    }

    function composeDragKeys() {
        trace("ItemViewBasic composeDragKeys")
        if (isPartOfMultiselection)
            return QtHandler.multiSelectionDragKeys()
        if (itemType == "")
            return ["vantorelle/aiitems_id", "vantorelle/drag/source/aiprojects_uid", "vantorelle/drag/source/type"]
        if (itemType === "I")
            return ["vantorelle/drag/source/aiprojects_uid", "vantorelle/drag/source/type"]
        return []
    }

    function cancelDrag() {
        trace("ItemViewBasic cancelDrag()")
        itemViewDragFrame.Drag.cancel()
        inDragOperation = false
    }

    // A double click on a header node would open the list's inspector, but
    // header nodes take no clicks at all.
    function handleDoubleClick() {
        if (itemType !== "") {
            QtHandler.showLibraryInspector()
        } else if (QtHandler.itemDoubleClickDefaultBehaviour() === 1) {
            QtHandler.showTaskInspector()
        } else {
            itemTitleInput.activateControl(true)
        }
    }

    // The press-and-hold drag of touch platforms runs the attached drag.
    function startHoldDrag(mouse) {
        var drag = itemViewDragFrame.Drag
        drag.supportedActions = Qt.MoveAction
        drag.proposedAction = Qt.MoveAction
        drag.dragType = Drag.Internal
        drag.keys = composeDragKeys()
        drag.mimeData = composeDragMimeData()
        drag.hotSpot.x = mouse.x
        drag.hotSpot.y = mouse.y
        itemMouseArea.drag.target = itemViewDragFrame
        inDragOperation = true
        QtHandler.hideTaskInspector()
        drag.start(Qt.MoveAction)
    }

    function finishHoldDrag(mouse) {
        if (itemMouseArea.drag.target === undefined)
            QtHandler.dropNodeAt(itemView, mouse.x, mouse.y)
        else
            itemViewDragFrame.Drag.drop()
        itemMouseArea.drag.target = undefined
        inDragOperation = false
    }

    // ------------------------------------------------------------- handlers

    onItemBackgroundColorChanged: updateNodeLayout()
    onLayoutPreviewFontChanged: updateNodeLayout()
    onItemTitleChanged: itemTitleInput.text = itemTitle
    onInDragOperationChanged: {
        trace("ItemViewBasic onInDragOperationChanged " + inDragOperation)
        if (inDragOperation) {
            QtHandler.initMapDragSource(itemView)
            dragScrollTimer.start()
        } else {
            dragScrollTimer.stop()
        }
        QtHandler.setInDragModeForContainer(inDragOperation)
    }

    // ----------------------------------------------------------------- items

    Rectangle {
        id: itemViewDragFrame
        objectName: "itemViewDragFrame"

        property string mySourceType: "T"
        property string myName: itemView.itemTitle
        property string myUID: itemView.itemUID
        property string myProjectUID: itemView.itemProjectUID
        property string mySuperUID: itemView.itemSuperUID
        property alias myItemHasChildren: itemView.itemHasChildren
        property alias myItemView: itemView
        property int mpx: 0
        property int mpy: 0

        width: itemView.width
        height: itemView.height
        color: "#404394fd"
        visible: false
        radius: itemView.backgroundRadius
        border.width: 2 * itemView.pixelScaleFactor
        border.color: "#0354bd"

        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: itemView.longPressInfoFont
            text: qsTr("Drag to rearrange")
        }

        states: State {
            when: itemView.inDragOperation
            PropertyChanges {
                target: itemViewDragFrame
                visible: true
                z: 100
                x: itemView.x
                y: itemView.y
            }
            ParentChange {
                target: itemViewDragFrame
                parent: itemView.parent
            }
        }
    }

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

            MouseArea {
                id: itemMouseArea
                objectName: "itemMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                visible: itemView.itemType === ""
                enabled: visible
                drag.target: !itemView.mobileDragStyle && itemView.itemType == "" && itemView.isDragable
                             ? itemViewDragFrame : undefined
                // The task area's flickable would take a node's drag for a
                // flick of the whole diagram.
                preventStealing: !itemView.mobileDragStyle && itemView.isDragable

                onPressed: {
                    itemView.trace("ItemViewBasic itemMouseArea onPressed")
                    if (!itemView.mobileDragStyle) {
                        itemViewDragFrame.Drag.hotSpot.x = mouse.x
                        itemViewDragFrame.Drag.hotSpot.y = mouse.y
                    }
                    mouse.accepted = true
                    QtHandler.initDropTargetMarker(mouse.x, mouse.y, itemView)
                }
                onPositionChanged: {
                    if (!itemView.inDragOperation)
                        return
                    itemView.trace("ItemViewBasic itemMouseArea onPositionChanged")
                    var mapped = mapToItem(itemView.parent, mouse.x, mouse.y)
                    QtHandler.updateMapDropTargetMarker(mapped.x, mapped.y, itemView)
                    itemViewDragFrame.mpx = mapped.x
                    itemViewDragFrame.mpy = mapped.y
                }
                onPressAndHold: {
                    itemView.trace("ItemViewBasic itemMouseArea onPressAndHold")
                    if (itemView.mobileDragStyle)
                        itemView.startHoldDrag(mouse)
                    mouse.accepted = true
                }
                onReleased: {
                    itemView.trace("ItemViewBasic itemMouseArea onReleased")
                    QtHandler.removeMapDropTargetMarker()
                    if (itemView.itemType !== "" || !itemView.inDragOperation)
                        return
                    if (itemView.mobileDragStyle)
                        itemView.finishHoldDrag(mouse)
                    else
                        QtHandler.dropNodeAt(itemView, mouse.x, mouse.y)
                }
                onClicked: {
                    itemView.trace("ItemViewBasic itemMouseArea onClicked")
                    itemView.changeSelectionToMe(mouse.modifiers)
                    mouse.accepted = true
                }
                onDoubleClicked: {
                    itemView.trace("ItemViewBasic itemMouseArea onDoubleClicked")
                    itemView.handleDoubleClick()
                }
                drag.onActiveChanged: {
                    itemView.trace("ItemViewBasic itemMouseArea onActiveChanged " + drag.active)
                    itemView.inDragOperation = drag.active
                }
            }

            MouseArea {
                id: itemRightMouseArea
                objectName: "itemRightMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                visible: itemMouseArea.visible
                enabled: visible
                onClicked: {
                    itemView.trace("QML::ItemViewBasic onClicked itemRightMouseArea: " + itemView.x + "/" + itemView.y
                                   + " - " + itemView.width + "x" + itemView.height)
                    itemView.changeSelectionToMe(0)
                    QtHandler.showContextMenu(mouse.x, mouse.y, itemView.x, itemView.y, itemView.itemModelIndex)
                    mouse.accepted = true
                }
            }

            Column {
                id: contentAreaColumn_
                objectName: "contentAreaColumn_"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                spacing: 0

                Item {
                    id: titleAreaForHeader_
                    objectName: "titleAreaForHeader_"
                    width: parent.width
                    height: itemView.titleHeight
                    visible: itemView.itemType !== ""

                    Text {
                        objectName: "headerTitle"
                        anchors.fill: parent
                        text: itemView.itemTitle
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: itemView.labelColor
                        font: itemView.sectionHeaderFont
                        renderType: itemView._globalFontRenderType
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }

                Item {
                    id: titleAreaForTask_
                    objectName: "titleAreaForTask_"
                    width: parent.width
                    height: itemView.titleHeight
                    visible: itemView.itemType === ""

                    Row {
                        id: leftInfoPillRow
                        objectName: "leftInfoPillRow"
                        anchors.left: parent.left
                        anchors.leftMargin: 4 * itemView.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 0

                        // A click only selects the node: no controller
                        // offers a priority picker.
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

                        Rectangle {
                            objectName: "singleLineImportantPillRect"
                            anchors.verticalCenter: parent.verticalCenter
                            height: itemView.pillHeight + 2
                            width: height
                            radius: height
                            color: KDTheme.uiFlagAsImportantBackgroundColor()
                            border.width: 1
                            border.color: "white"
                            visible: (itemView.itemFlag & 1) !== 0 && itemView.numberOfPreviewLines < 0

                            Image {
                                anchors.centerIn: parent
                                width: 12 * itemView.pixelScaleFactor
                                height: 12 * itemView.pixelScaleFactor
                                source: parent.visible ? "qrc:/Elements/png/iconmonstr-star-2-12White" + itemView.hidpi + ".png" : ""
                            }
                        }

                        Rectangle {
                            objectName: "singleLineUrgentPillRect"
                            anchors.verticalCenter: parent.verticalCenter
                            height: itemView.pillHeight + 2
                            width: height
                            radius: height
                            color: KDTheme.uiFlagAsUrgentBackgroundColor()
                            border.width: 1
                            border.color: "white"
                            visible: (itemView.itemFlag & 2) !== 0 && itemView.numberOfPreviewLines < 0

                            Image {
                                anchors.centerIn: parent
                                width: 12 * itemView.pixelScaleFactor
                                height: 12 * itemView.pixelScaleFactor
                                source: parent.visible ? "qrc:/Elements/png/iconmonstr-rocket-13-12White" + itemView.hidpi + ".png" : ""
                            }
                        }
                    }

                    ItemViewTextInput {
                        id: itemTitleInput
                        objectName: "itemTitleInput"
                        holdsName: true

                        // The title as loaded: what a cancelled edit restores
                        // and a commit is compared with.
                        property string defaultText: itemView.itemTitle

                        anchors.top: parent.top
                        anchors.topMargin: 1 * itemView.pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1 * itemView.pixelScaleFactor
                        anchors.left: leftInfoPillRow.visible ? leftInfoPillRow.right : parent.left
                        anchors.leftMargin: 2 * itemView.pixelScaleFactor
                        anchors.right: rightBoundInfoTags.left
                        pixelScaleFactor: itemView.pixelScaleFactor
                        enabled: true
                        editable: itemView.isEditable && !itemView.itemIsReadOnly
                        text: itemView.itemTitle
                        font: itemView.layoutFont
                        textColor: itemView.labelColor
                        _globalFontRenderType: itemView._globalFontRenderType
                        smooth: false
                        clip: true

                        onTextChanged: itemView.isModified = true
                        onIsActiveChanged: {
                            if (isActive)
                                itemView.isEditing = true
                        }
                        onReturnPressed: itemView.endEdit(true)
                        onFocusLost: itemView.endEdit(true)
                        onEscapePressed: itemView.endEdit(false)
                        onFocusReceived: {
                            if (!itemView.isSelected)
                                itemView.isSelected = true
                            if (editable)
                                activateControl(true)
                        }
                    }

                    Item {
                        id: rightBoundInfoTags
                        objectName: "rightBoundInfoTags"
                        anchors.right: parent.right
                        anchors.rightMargin: 4 * itemView.pixelScaleFactor
                        anchors.verticalCenter: itemTitleInput.verticalCenter
                        width: rightBoundInfoTagsRow.implicitWidth
                        height: 18 * itemView.pixelScaleFactor

                        Row {
                            id: rightBoundInfoTagsRow
                            objectName: "rightBoundInfoTagsRow"
                            anchors.right: parent.right
                            height: parent.height
                            spacing: 2 * itemView.pixelScaleFactor

                            Item {
                                width: 16 * itemView.pixelScaleFactor
                                height: parent.height
                                visible: itemView.itemAttachmentCount > 0 && itemView.itemType === ""

                                Image {
                                    id: itemAttachmentImage
                                    objectName: "itemAttachmentImage"
                                    anchors.centerIn: parent
                                    width: 14 * itemView.pixelScaleFactor
                                    height: 13 * itemView.pixelScaleFactor
                                    smooth: true
                                    source: parent.visible ? "qrc:/IconSetScreenDark/Regular/png/770-mini-paper-clip"
                                                             + itemView.hidpi + ".png" : ""

                                    MouseArea {
                                        id: itemAttachmentMouseArea
                                        objectName: "itemAttachmentMouseArea"
                                        anchors.fill: parent
                                        acceptedButtons: Qt.LeftButton
                                        visible: !itemView.isTouchPlatform
                                        onPressed: {
                                            itemView.changeSelectionToMe(0)
                                            QtHandler.goToAttachmentForItem(itemView.itemUID)
                                        }
                                    }
                                }
                            }

                            Item {
                                width: itemDurationLabel.implicitWidth + 4 * itemView.pixelScaleFactor
                                height: parent.height
                                visible: itemView.itemDuration.length > 0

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

                            Item {
                                width: 16 * itemView.pixelScaleFactor
                                height: parent.height
                                visible: itemView.itemHasNote

                                KDNoteButton {
                                    id: itemNoteImage
                                    objectName: "itemNoteImage"
                                    anchors.centerIn: parent
                                    width: 12 * itemView.pixelScaleFactor
                                    height: 12 * itemView.pixelScaleFactor
                                    pixelScaleFactor: itemView.pixelScaleFactor
                                    onClicked: {
                                        itemView.changeSelectionToMe(0)
                                        if (!itemView.isTouchPlatform)
                                            QtHandler.showCommentInspectorForItem(itemView.itemUID)
                                    }
                                }
                            }
                        }
                    }
                }

                Item {
                    id: pillRowClipper
                    objectName: "pillRowClipper"
                    width: parent.width - 4 * itemView.pixelScaleFactor
                    height: itemView.pillHeight + 6 * itemView.pixelScaleFactor
                    visible: itemView.pillStripShown
                    clip: true

                    Row {
                        id: infoPillRow
                        objectName: "infoPillRow"
                        anchors.left: parent.left
                        anchors.leftMargin: 4 * itemView.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        height: itemView.pillHeight
                        spacing: 2 * itemView.pixelScaleFactor

                        Rectangle {
                            objectName: "importantPillRect"
                            anchors.verticalCenter: parent.verticalCenter
                            height: itemView.pillHeight + 2
                            width: height
                            radius: height
                            color: KDTheme.uiFlagAsImportantBackgroundColor()
                            border.width: 1
                            border.color: itemView.pillBorderColor
                            visible: (itemView.itemFlag & 1) !== 0

                            Image {
                                anchors.centerIn: parent
                                width: 12 * itemView.pixelScaleFactor
                                height: 12 * itemView.pixelScaleFactor
                                source: parent.visible ? "qrc:/Elements/png/iconmonstr-star-2-12White" + itemView.hidpi + ".png" : ""
                            }
                        }

                        Rectangle {
                            objectName: "urgentPillRect"
                            anchors.verticalCenter: parent.verticalCenter
                            height: itemView.pillHeight + 2
                            width: height
                            radius: height
                            color: KDTheme.uiFlagAsUrgentBackgroundColor()
                            border.width: 1
                            border.color: itemView.pillBorderColor
                            visible: (itemView.itemFlag & 2) !== 0

                            Image {
                                anchors.centerIn: parent
                                width: 12 * itemView.pixelScaleFactor
                                height: 12 * itemView.pixelScaleFactor
                                source: parent.visible ? "qrc:/Elements/png/iconmonstr-rocket-13-12White" + itemView.hidpi + ".png" : ""
                            }
                        }

                        Rectangle {
                            id: progressPillRect
                            objectName: "progressPillRect"
                            anchors.verticalCenter: parent.verticalCenter
                            height: itemView.pillHeight + 2
                            width: height
                            radius: height
                            color: "transparent"
                            border.width: 1
                            border.color: itemView.pillBorderColor
                            visible: itemView.itemProgress > 1

                            Loader {
                                anchors.centerIn: parent
                                active: parent.visible
                                sourceComponent: ProgressCircle {
                                    objectName: "progressCircle"
                                    height: progressPillRect.height - 2 * itemView.pixelScaleFactor
                                    width: height
                                    percentValue: itemView.itemProgress
                                    outlineColor: "#c0c0c0"
                                    fillColor: "#c0c0c0"
                                    inset: 2 * itemView.pixelScaleFactor
                                    pixelScaleFactor: itemView.pixelScaleFactor
                                }
                            }
                        }

                        Rectangle {
                            id: projectPillRect
                            objectName: "projectPillRect"
                            anchors.verticalCenter: parent.verticalCenter
                            height: itemView.pillHeight
                            width: projectPill.width
                            color: "transparent"
                            visible: itemView.itemProjectName !== ""

                            // Inert in the project's own list; the lane pill
                            // also leads to the project.
                            ItemContextPill {
                                id: projectPill
                                objectName: "projectPill"
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                height: itemView.pillHeight
                                pixelScaleFactor: itemView.pixelScaleFactor
                                pillLocked: true
                                pillActionLabel: qsTr(">>>")
                                pillSubject: itemView.itemProjectName
                                pillActionEnabled: itemView._globalPillActionEnabled
                                                   && itemView.itemProjectUID !== itemView.itemCurrentListUID
                                onLockedPillTriggered: QtHandler.goToProject(itemView.itemProjectUID)
                            }
                        }

                        Rectangle {
                            id: kanbanPillRect
                            objectName: "kanbanPillRect"
                            anchors.verticalCenter: parent.verticalCenter
                            height: itemView.pillHeight
                            width: kanbanPill.width
                            color: "transparent"
                            visible: itemView.itemKanbanName !== "" && itemView.itemKanbanUID !== ""

                            // Inert in the project's own list; the lane pill
                            // also leads to the project.
                            ItemContextPill {
                                id: kanbanPill
                                objectName: "kanbanPill"
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                height: itemView.pillHeight
                                pixelScaleFactor: itemView.pixelScaleFactor
                                pillLocked: true
                                pillActionLabel: qsTr(">>>")
                                pillSubject: itemView.itemKanbanName
                                pillActionEnabled: itemView._globalPillActionEnabled
                                                   && itemView.itemProjectUID !== itemView.itemCurrentListUID
                                onLockedPillTriggered: QtHandler.goToProject(itemView.itemProjectUID)
                            }
                        }
                    }

                    Row {
                        id: contextPillRect
                        objectName: "contextPillRect"

                        property real pixelScaleFactor: itemView.pixelScaleFactor
                        property real pillHeight: itemView.pillHeight

                        anchors.left: infoPillRow.right
                        anchors.leftMargin: 4 * itemView.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.verticalCenter: infoPillRow.verticalCenter
                        height: itemView.pillHeight
                        spacing: 4 * itemView.pixelScaleFactor
                        clip: true
                        visible: itemView.contextPillCount > 0
                    }
                }

                Rectangle {
                    id: titleToContentSeparatorLine_
                    objectName: "titleToContentSeparatorLine_"
                    x: itemView.platformInset
                    width: parent.width - 2 * itemView.platformInset
                    height: 1
                    color: itemView.itemType === "" ? itemView.divisionLineColor : background.color
                    visible: itemView.numberOfPreviewLines > 0
                }

                Column {
                    id: detailsAreaColumn_
                    objectName: "detailsAreaColumn_"
                    width: parent.width
                    smooth: false
                    visible: itemView.numberOfPreviewLines >= 0

                    Text {
                        id: note
                        objectName: "note"
                        x: 3 * itemView.pixelScaleFactor
                        width: parent.width - 6 * itemView.pixelScaleFactor
                        visible: itemView.numberOfPreviewLines > 0
                        text: visible ? itemView.itemNotePreview : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: Math.max(1, itemView.layoutDisplayNotePreviewLines)
                        elide: Text.ElideNone
                        clip: true
                        smooth: true
                        color: itemView.layoutNotePreviewColor
                        font: itemView.layoutPreviewFont
                        renderType: Text.QtRendering
                    }

                    Item {
                        id: taskFooterSection
                        objectName: "taskFooterSection"
                        width: parent.width
                        height: 39 * itemView.pixelScaleFactor
                        visible: itemView.numberOfPreviewLines > 0 && itemView.itemType === ""

                        // Made only while shown: a diagram holds thousands of nodes.
                        Loader {
                            anchors.fill: parent
                            active: parent.visible
                            sourceComponent: Item {
                                Rectangle {
                                    objectName: "durationSegmentBorderTopLineRectangle"
                                    x: itemView.platformInset
                                    width: parent.width - 2 * itemView.platformInset
                                    anchors.bottom: parent.bottom
                                    anchors.bottomMargin: 35 * itemView.pixelScaleFactor
                                    height: 1
                                    color: itemView.itemType === "" ? itemView.divisionLineColor : background.color
                        
                            }
                        }
                    }

                        Rectangle {
                            objectName: "durationSegmentBorderMidLineRectangle1"
                            x: itemView.width / 2
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 18 * itemView.pixelScaleFactor
                            width: 1
                            height: 17 * itemView.pixelScaleFactor
                            color: itemView.divisionLineColor
                        }

                        // The duration cell's 2 is not scaled, unlike the progress cell's.
                        Text {
                            objectName: "durationHR"
                            x: 2 * itemView.pixelScaleFactor
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 18 * itemView.pixelScaleFactor
                            width: itemView.width / 2 - 2
                            height: 15 * itemView.pixelScaleFactor
                            text: itemView.itemDuration === "" ? "-" : itemView.itemDuration
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignTop
                            clip: true
                            font: itemView.layoutFooterFont
                            renderType: itemView._globalFontRenderType
                        }

                        Text {
                            objectName: "progressHR"
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 18 * itemView.pixelScaleFactor
                            width: itemView.width / 2 - 2 * itemView.pixelScaleFactor
                            height: 15 * itemView.pixelScaleFactor
                            text: itemView.itemProgress + " %"
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignTop
                            clip: true
                            font: itemView.layoutFooterFont
                            renderType: itemView._globalFontRenderType
                        }

                        Rectangle {
                            objectName: "dateSegmentBorderTopLineRectangle"
                            x: itemView.platformInset
                            width: parent.width - 2 * itemView.platformInset
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 17 * itemView.pixelScaleFactor
                            height: 1
                            color: itemView.itemType === "" ? itemView.divisionLineColor : background.color
                        }

                        Rectangle {
                            objectName: "dateSegmentBorderMidLineRectangle1"
                            x: itemView.width / 3
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: itemView.platformInset
                            width: 1
                            height: 17 * itemView.pixelScaleFactor
                            color: itemView.divisionLineColor
                        }

                        Rectangle {
                            objectName: "dateSegmentBorderMidLineRectangle2"
                            anchors.right: parent.right
                            anchors.rightMargin: itemView.width / 3
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: itemView.platformInset
                            width: 1
                            height: 17 * itemView.pixelScaleFactor
                            color: itemView.divisionLineColor
                        }

                        // The left cell holds the start date and the middle one the review date.
                        Text {
                            objectName: "reviewDTSHR"
                            x: 2 * itemView.pixelScaleFactor
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 1 * itemView.pixelScaleFactor
                            width: itemView.width / 3 - 2 * itemView.pixelScaleFactor
                            height: 15 * itemView.pixelScaleFactor
                            text: itemView.itemStartDTS
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignTop
                            clip: true
                            font: itemView.layoutFooterFont
                            renderType: itemView._globalFontRenderType
                        }

                        Text {
                            objectName: "startDTSHR"
                            x: itemView.width / 3
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 1 * itemView.pixelScaleFactor
                            width: itemView.width / 3 - 2 * itemView.pixelScaleFactor
                            height: 15 * itemView.pixelScaleFactor
                            text: itemView.itemReviewDTS
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignTop
                            clip: true
                            font: itemView.layoutFooterFont
                            renderType: itemView._globalFontRenderType
                        }

                        Text {
                            objectName: "endDTSHR"
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 1 * itemView.pixelScaleFactor
                            width: itemView.width / 3 - 2 * itemView.pixelScaleFactor
                            height: 15 * itemView.pixelScaleFactor
                            text: itemView.itemEndDTS
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignTop
                            clip: true
                            font: itemView.layoutFooterFont
                            renderType: itemView._globalFontRenderType
                        }
                    }

                    Item {
                        id: projectFooterSection
                        objectName: "projectFooterSection"
                        width: parent.width
                        height: 23 * itemView.pixelScaleFactor
                        visible: itemView.numberOfPreviewLines >= 0 && itemView.itemType !== ""

                        // Made only while shown: a diagram holds thousands of nodes.
                        Loader {
                            anchors.fill: parent
                            active: parent.visible
                            sourceComponent: Item {
                                Rectangle {
                                    objectName: "updateSegmentBorderTopLineRectangle"
                                    x: itemView.platformInset
                                    width: parent.width - 2 * itemView.platformInset
                                    y: 2 * itemView.pixelScaleFactor
                                    height: 1
                                    color: "#12000000"
                        
                            }
                        }
                    }

                        Text {
                            objectName: "pstartDTSHR"
                            x: 2 * itemView.pixelScaleFactor
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 2 * itemView.pixelScaleFactor
                            width: itemView.width / 2 - 2 * itemView.pixelScaleFactor
                            height: 15 * itemView.pixelScaleFactor
                            text: itemView.itemStartDTS
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignTop
                            clip: true
                            font: itemView.layoutFooterFont
                            renderType: itemView._globalFontRenderType
                            color: "white"
                        }

                        Text {
                            objectName: "pendDTSHR"
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 2 * itemView.pixelScaleFactor
                            width: itemView.width / 2 - 2 * itemView.pixelScaleFactor
                            height: 15 * itemView.pixelScaleFactor
                            text: itemView.itemEndDTS
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignTop
                            clip: true
                            font: itemView.layoutFooterFont
                            renderType: itemView._globalFontRenderType
                            color: "white"
                        }
                    }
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
        width: 2 * itemView.pixelScaleFactor
        visible: itemView.itemType === ""
    }

    Rectangle {
        id: dragOverMarkerFrame
        objectName: "dragOverMarkerFrame"

        property int inset: (itemView.backgroundRadius === 0 ? -2 : -1) * itemView.pixelScaleFactor

        anchors.fill: parent
        anchors.margins: inset
        radius: itemView.backgroundRadius
        color: "#404394fd"
        border.width: itemView.showDragOverMarker ? 2 * itemView.pixelScaleFactor : 0
        border.color: itemView.showDragOverMarker ? "#0354bd" : "transparent"
        smooth: radius !== 0
        clip: true
        visible: kdPlatformOS !== "winrt" && itemView.showDragOverMarker && !itemView.inDragOperation
                 && itemView.showDragOverMarkerInSegment === 0
    }

    Rectangle {
        id: itemDropAreaDragOverMarker_
        objectName: "itemDropAreaDragOverMarker_"
        anchors.fill: itemDropArea_
        radius: itemView.backgroundRadius
        color: "#404394fd"
        border.width: 2 * itemView.pixelScaleFactor
        border.color: "#0354bd"
        smooth: radius !== 0
        clip: true
        visible: itemDropArea_.inDragOverOperation
    }

    // Only the "winrt" platform drops a node onto another here; elsewhere
    // the controller works the drop out from the dragged node's release.
    DropArea {
        id: itemDropArea_
        objectName: "itemDropArea_"

        property bool inDragOverOperation: false

        anchors.fill: parent
        visible: kdPlatformOS === "winrt"
        enabled: visible

        onEntered: {
            itemView.trace("QML::ItemViewBasic::itemDropArea_ V4 onEntered " + drag.x + "/" + drag.y + ": " + drag.formats)
            inDragOverOperation = true
            drag.accept(Qt.MoveAction)
        }
        onPositionChanged: {
            itemView.trace("QML::ItemViewBasic::itemDropArea_ V4 onPositionChanged " + drag.x + "/" + drag.y)
            inDragOverOperation = true
        }
        onExited: {
            itemView.trace("QML::ItemViewBasic::itemDropArea_ V4 onExited")
            inDragOverOperation = false
        }
        // Only a node's drag frame carries a node to move.
        onDropped: {
            itemView.trace("QML::ItemViewBasic::itemDropArea_ V4 onDropped " + drop.x + "/" + drop.y + ": " + drop.formats)
            inDragOverOperation = false
            var source = drop.source
            if (source && source.myItemView)
                QtHandler.dropNodeOnNode(source.myItemView, itemView.itemUID, itemView.itemProjectUID)
        }
    }

    Rectangle {
        id: selectionMarker
        objectName: "selectionMarker"

        property int inset: (itemView.backgroundRadius === 0 ? -2 : -1) * itemView.pixelScaleFactor

        anchors.fill: widgetFrame
        anchors.margins: inset
        color: "transparent"
        radius: itemView.backgroundRadius
        visible: itemView.isSelected
        border.width: itemView.isSelected ? 2 * itemView.pixelScaleFactor : 0
        border.color: itemView.isSelected ? "#4d9adf" : (itemView.itemType !== "" ? background.color : "transparent")
    }

    Rectangle {
        id: expandCollapseIndicator
        objectName: "expandCollapseIndicator"
        anchors.right: parent.left
        anchors.rightMargin: (itemView.layoutCollapsedIndicatorStyle === 0 ? 2 : -7) * itemView.pixelScaleFactor
        anchors.top: parent.top
        anchors.topMargin: itemView.layoutCollapsedIndicatorStyle === 0 ? itemView.height / 2 - height / 2
                                                                        : -7 * itemView.pixelScaleFactor
        width: 14 * itemView.pixelScaleFactor
        height: 14 * itemView.pixelScaleFactor
        radius: 7
        color: "#707070"
        visible: itemView.itemHasChildren

        Image {
            objectName: "expandCollapseImage"
            anchors.fill: parent
            source: !parent.visible ? ""
                    : (itemView.itemIsCollapsed ? "qrc:/Elements/png/TreeExpand14px" : "qrc:/Elements/png/TreeCollapse14px")
                      + itemView.hidpi + ".png"
        }

        MouseArea {
            objectName: "expandCollapseMouseArea"
            anchors.fill: parent
            onClicked: {
                if (itemView.itemIsCollapsed)
                    QtHandler.expandItem(itemView.itemUID, itemView.itemProjectUID)
                else
                    QtHandler.collapseItem(itemView.itemUID, itemView.itemProjectUID)
            }
        }
    }

    Timer {
        id: dragScrollTimer
        objectName: "dragScrollTimer"
        interval: 50
        repeat: true
        running: false
        onTriggered: {
            QtHandler.dragScrollTrigger(itemView, itemViewDragFrame.x, itemViewDragFrame.y, itemViewDragFrame)
            itemViewDragFrame.update()
        }
    }
}
