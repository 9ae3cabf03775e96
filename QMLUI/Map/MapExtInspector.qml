import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The task inspector in the right side bar: the values of the task the
// scene controller loaded, row by row, with the signals the container
// serves and the row positions its pickers point at.
//
// Not built yet: the header with its title editor, the field editors and
// their in-place pickers, the note, attachment, subtask and progress rows,
// the swipe-out on touch platforms and the text commands (nothing is ever
// edited here, so they find no text).
Item {
    id: mapExtInspector
    objectName: "mapExtInspector"
    clip: true

    // What the host sets.
    property real pixelScaleFactor: 1.0
    property int layoutFontBaseSize: 13
    property var _rootView: null
    property bool inspectorDarkUIStyle: false
    property bool useInPlacePickers: true

    // The task, as the scene controller loads it.
    property bool itemIsLoading: false
    property var itemModelIndex
    property bool itemIsReadOnly: false
    property string itemUID: ""
    property string itemCurrentListUID: ""
    property string itemTitle: ""
    property bool itemCompleted: false
    property bool itemDeleted: false
    property string itemSuperUID: ""
    property string itemProjectUID: ""
    property string itemProjectName: ""
    property string itemType: ""
    property string itemKanbanUID: ""
    property string itemKanbanName: ""
    property int itemFlag: 0
    property int itemPriority: 0
    property int itemAIDType: 0
    property int itemAttachmentCount: 0
    property bool itemHasNote: false
    property string itemNotePreview: ""
    property string itemNote: ""
    property int itemBackgroundColor: 0
    property int itemProgress: 0
    property string itemDuration: ""
    property int itemDurationInMinutes: 0
    property string itemInformOnProgress: ""
    property bool itemHasChildren: false
    property int itemProjectType: 0
    property string itemReviewDTS: ""
    property string itemReviewSQLDTS: ""
    property int itemReviewDayIndex: 0
    property int itemReviewHourIndex: 0
    property int itemReviewMinuteIndex: 0
    property int itemReviewDTSIsOverdue: 0
    property int itemReviewYear: 0
    property int itemReviewMonth: 0
    property int itemReviewDay: 0
    property int itemReviewHour: 0
    property int itemReviewMinutes: 0
    property string itemStartDTS: ""
    property string itemStartSQLDTS: ""
    property int itemStartYear: 0
    property int itemStartMonth: 0
    property int itemStartDay: 0
    property int itemStartDTSIsOverdue: 0
    property string itemEndDTS: ""
    property string itemEndSQLDTS: ""
    property int itemEndYear: 0
    property int itemEndMonth: 0
    property int itemEndDay: 0
    property int itemEndDTSIsOverdue: 0
    property string itemRepeatPattern: ""
    property string itemRepeatReviewDTS: ""
    property int itemRepeatReviewIcon: -1
    property string itemCompletedDTS: ""
    property string itemCreatedDTS: ""
    property int protectionLevel: 0
    property string protectionLevelHR: ""
    property var progressHistoryModel: null
    property int contextPillCount: 0
    property int raci_R_PillCount: 0
    property int raci_A_PillCount: 0
    property int raci_C_PillCount: 0
    property int raci_I_PillCount: 0
    property bool isEditing: false

    // Where the rows lie, for the pickers that point at them.
    property int labelLineHeight: rowHeight
    property int reviewLineY: reviewRow.y
    property int attachmentLineY: attachmentRow.y
    property int contextLineY: contextRow.y
    property int raciLineY: raciRow.y
    property int timelineLineY: timelineRow.y
    property int securityLineY: securityRow.y
    property int projectLineY: projectRow.y
    property int kanbanLineY: kanbanRow.y
    property int subtasksLineY: subtasksRow.y

    property int rowHeight: 28 * pixelScaleFactor
    property color textColor: inspectorDarkUIStyle ? "white" : "black"
    property color labelColor: inspectorDarkUIStyle ? "#a0a0a0" : "#6d6d72"

    signal requestSlideOut()
    signal showReviewPicker()
    signal showRepeatPicker()
    signal showContextPicker(string contextType)
    signal showStartDatePicker()
    signal showDueDatePicker()
    signal showDurationPicker()
    signal showProtectionPicker()
    signal showProjectPicker()
    signal showKanbanPicker()
    signal showSubtasksPicker()
    signal updateReviewPicker(string newDTS)
    signal updateRepeatPicker(string newPattern)
    signal updateRepeatInfo(string hrPattern)
    signal updateStartDatePicker(string newDTS)
    signal updateDueDatePicker(string newDTS)
    signal updateDurationPicker(int durationInMinutes)
    signal updateProtectionPicker(int newProtectionLevel)
    signal updateProjectPicker(string newProjectUID)
    signal updateKanbanPicker(string newKanbanUID)
    signal updateContextPicker(string contextType)
    signal updateSubtasksPicker()

    onItemReviewSQLDTSChanged: updateReviewPicker(itemReviewSQLDTS)
    onItemRepeatPatternChanged: updateRepeatPicker(itemRepeatPattern)
    onItemRepeatReviewDTSChanged: updateRepeatInfo(itemRepeatReviewDTS)
    onItemStartSQLDTSChanged: updateStartDatePicker(itemStartSQLDTS)
    onItemEndSQLDTSChanged: updateDueDatePicker(itemEndSQLDTS)
    onItemDurationInMinutesChanged: updateDurationPicker(itemDurationInMinutes)
    onProtectionLevelChanged: updateProtectionPicker(protectionLevel)
    onItemProjectUIDChanged: updateProjectPicker(itemProjectUID)
    onItemKanbanUIDChanged: updateKanbanPicker(itemKanbanUID)

    // The rows follow their values through bindings; the pickers of the
    // context and role rows are told to reload.
    function initUIFromValues() {
        ["", "R", "A", "C", "I"].forEach(function(contextType) { updateContextPicker(contextType) })
    }

    function hideAllPicker() {}
    function reviewAllDataForChanges() {}
    function deactivateEdit() { isEditing = false }
    function editTitle() {}
    function hasSelectedText() { return false }
    function selectedText() { return "" }
    function deleteSelectedText() {}
    function pasteText(text) {}
    function selectAll() {}
    function undo() {}
    function redo() {}
    function isUndoAvailable() { return false }
    function isRedoAvailable() { return false }

    // Presses on the inspector stay in it.
    MouseArea {
        anchors.fill: parent
        onWheel: wheel.accepted = true
    }

    Column {
        id: inspectorRows
        anchors.fill: parent
        anchors.margins: 12 * pixelScaleFactor
        spacing: 2 * pixelScaleFactor

        Text {
            id: titleRow
            objectName: "inspectorTitleRow"
            width: parent.width
            text: itemTitle
            textFormat: Text.PlainText
            color: textColor
            font: KDTheme.lightFont(layoutFontBaseSize + 4 * pixelScaleFactor)
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }

        InspectorRow { id: reviewRow; label: qsTr("Review"); value: itemReviewDTS }
        InspectorRow { id: repeatRow; label: qsTr("Repeat"); value: itemRepeatReviewDTS }
        InspectorRow { id: timelineRow; label: qsTr("Start"); value: itemStartDTS }
        InspectorRow { id: dueRow; label: qsTr("Due"); value: itemEndDTS }
        InspectorRow { id: durationRow; label: qsTr("Duration"); value: itemDuration }
        InspectorRow { id: contextRow; label: qsTr("Contexts"); pillRectName: "extInspectorContextPillRect" }
        Item {
            id: raciRow
            width: parent.width
            height: raciColumn.height
            Column {
                id: raciColumn
                width: parent.width
                InspectorRow { label: qsTr("Responsible"); pillRectName: "extInspectorRACI_R_PillRect" }
                InspectorRow { label: qsTr("Accountable"); pillRectName: "extInspectorRACI_A_PillRect" }
                InspectorRow { label: qsTr("Consulted"); pillRectName: "extInspectorRACI_C_PillRect" }
                InspectorRow { label: qsTr("Informed"); pillRectName: "extInspectorRACI_I_PillRect" }
            }
        }
        InspectorRow { id: projectRow; label: qsTr("Project"); value: itemProjectName }
        InspectorRow { id: kanbanRow; label: qsTr("Lane"); value: itemKanbanName }
        InspectorRow { id: securityRow; label: qsTr("Protection"); value: protectionLevelHR }
        InspectorRow { id: subtasksRow; label: qsTr("Subtasks"); value: itemHasChildren ? qsTr("Open subtasks") : "" }
        InspectorRow { id: attachmentRow; label: qsTr("Attachments"); value: itemAttachmentCount > 0 ? String(itemAttachmentCount) : "" }
    }

    // One row: its label, and either its value or the area its pills go to.
    component InspectorRow: Item {
        id: inspectorRow

        property string label: ""
        property string value: ""
        property string pillRectName: ""

        width: inspectorRows.width
        height: Math.max(mapExtInspector.rowHeight, pills.height)

        Text {
            id: rowLabel
            width: 96 * mapExtInspector.pixelScaleFactor
            height: mapExtInspector.rowHeight
            verticalAlignment: Text.AlignVCenter
            text: inspectorRow.label
            color: mapExtInspector.labelColor
            font: KDTheme.lightFont(mapExtInspector.layoutFontBaseSize)
            elide: Text.ElideRight
        }

        Text {
            anchors.left: rowLabel.right
            anchors.right: parent.right
            height: mapExtInspector.rowHeight
            verticalAlignment: Text.AlignVCenter
            visible: inspectorRow.pillRectName === ""
            text: inspectorRow.value
            textFormat: Text.PlainText
            color: mapExtInspector.textColor
            font: KDTheme.lightFont(mapExtInspector.layoutFontBaseSize)
            elide: Text.ElideRight
        }

        Flow {
            id: pills
            objectName: inspectorRow.pillRectName
            anchors.left: rowLabel.right
            anchors.right: parent.right
            visible: inspectorRow.pillRectName !== ""
            spacing: 4 * mapExtInspector.pixelScaleFactor
        }
    }
}
