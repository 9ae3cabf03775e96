import QtQuick 2.10

// The property contract the controller sets on a node or on the task
// inspector, and the functions of all three node documents. Calls go to
// `calls` as "name(arguments)".
Item {
    // Appended in place: a scene of thousands of nodes records a call on
    // each, and copying the list every time would cost more than the call.
    property var calls: []
    function record(name, args) {
        calls.push(name + "(" + (args === undefined ? "" : args.join(",")) + ")")
    }

    property string title: ""

    property string itemUID: ""
    property var itemModelIndex
    property bool isFlatModel: false
    property real pixelScaleFactor: 1
    property int numberOfPreviewLines: 0
    readonly property bool pillStripShown: numberOfPreviewLines >= 0 && itemType === ""
    property int currentProjectType: 0
    property int mapStyle: 0
    property int nodeStyle: 0
    property int colorMarkerStyle: 0
    property int textColorStyle: 0
    property bool itemIsReadOnly: false
    property bool _itemIsSectionHeader: false
    property int _itemLevel: 0
    property bool itemHasChildren: false
    property bool itemIsCollapsed: false
    property bool isPartOfDashboard: false
    property string panelUID: ""
    property int loadflag: 0
    property bool isSelected: false
    property bool isEditing: false
    property bool inDragOperation: false
    property bool showDragOverMarker: false
    property int showDragOverMarkerInSegment: 0
    // A drag item of a row: the node it belongs to and its parent task.
    property var myItemView: null
    property string mySuperUID: ""
    // The touch gesture's indent and the levels the controller allows.
    property int _mobileDragInsetStartX: 0
    property int _mobileDragInsetCurrentX: 0
    property int _mobileDragInsetLevelMin: -1
    property int _mobileDragInsetLevelMax: -1
    property int _mobileDragInsetLevelDefault: -1
    property int _mobileDragInsetLevelCurrent: -1

    property string itemProjectUID: ""
    property string itemType: ""
    property string itemIconPathSelected: ""
    property string itemCurrentListUID: ""
    property string itemTitle: ""
    property bool itemCompleted: false
    property bool itemDeleted: false
    property string itemSuperUID: ""
    property string itemProjectName: ""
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
    property int itemStartYear: -1
    property int itemStartMonth: -1
    property int itemStartDay: -1
    property int itemStartDTSIsOverdue: 0
    property string itemEndDTS: ""
    property string itemEndSQLDTS: ""
    property int itemEndYear: -1
    property int itemEndMonth: -1
    property int itemEndDay: -1
    property int itemEndDTSIsOverdue: 0
    property string itemRepeatPattern: ""
    property string itemRepeatReviewDTS: ""
    property int itemRepeatReviewIcon: -1
    property string itemCompletedDTS: ""
    property string itemCompletedSQLDTS: ""
    property string itemCreatedDTS: ""
    property int contextPillCount: -1
    property string thumbnailImageSource: "unset"

    // The task inspector's share of the contract.
    property bool itemIsLoading: false
    property var loadingSeenByInit: []
    property int protectionLevel: 0
    property string protectionLevelHR: ""
    property var progressHistoryModel
    function initUIFromValues() {
        loadingSeenByInit = loadingSeenByInit.concat([itemIsLoading])
        record("initUIFromValues")
    }

    function updateNodeLayout() { record("updateNodeLayout") }
    function setCollapsedIndicatorStyle(style) { record("setCollapsedIndicatorStyle", [style]) }
    function setTitle(text) { title = text; record("setTitle", [text]) }
    function setStatus(status) { record("setStatus", [status]) }
    function setRunstatus(status) { record("setRunstatus", [status]) }
    function disableEditMode() { record("disableEditMode") }
    function disableDragMode() { record("disableDragMode") }
    function select(multi) { isSelected = true; record("select", [multi]) }
    function deselect() { isSelected = false; record("deselect") }
    function startEdit() { isEditing = true; record("startEdit") }
    function endEdit(success) { isEditing = false; record("endEdit", [success]) }
    function cancelDrag() { record("cancelDrag") }
    function remove() { record("remove") }

    // A document handler that calls the controller and goes on afterwards,
    // as the row's own buttons do.
    function callController(slot) {
        QtHandler[slot]()
        record("after " + slot, [itemUID])
    }
}
