import QtQuick 2.10

// The first of the documents a list row (ItemViewTree.qml) is built on.
// The script engine finds room for a few small stores of values faster
// than for one of nearly two hundred, which took a third of the making of
// a row in a long list: so the row's values are spread over this short
// chain, and the row itself declares little more than its functions.
Rectangle {
    // The task's values.
    property var itemModelIndex
    property string itemCurrentListUID
    property string itemTitle
    property bool itemCompleted: false
    property bool itemDeleted: false
    property string itemType
    property string itemUID
    property string itemProjectUID
    property string itemSuperUID
    property int itemAIDType: 0
    property int itemAttachmentCount: 0
    property bool itemHasNote: false
    property string itemNote
    property string itemNotePreview
    property int itemBackgroundColor: 0
    property int itemStatus: 0
    property int itemRunstatus: 0
    property string itemIconPathSelected
    property int itemProgress: 0
    property string itemDuration
    property string itemInformOnProgress
    property int itemProjectType: 0
    property string itemProjectName
    property string itemKanbanUID
    property string itemKanbanName
    property string itemCompletedDTS
    // The completion date as stored, for the completion chip's day.
    property string itemCompletedSQLDTS
    property string itemReviewSQLDTS
    property string itemReviewDTS
    property string itemStartSQLDTS
    property string itemStartDTS
    property string itemEndSQLDTS
    property string itemEndDTS
    property bool itemReviewDTSIsOverdue: false
    property bool itemStartDTSIsOverdue: false
    property bool itemEndDTSIsOverdue: false
    property int itemFlag: 0
    property int itemPriority: 0
    property string itemRepeatReviewDTS
    property int itemRepeatReviewIcon: 0
    property bool itemHasChildren: false
    property bool itemIsCollapsed: false
    property bool itemCollapseIsTemporaryForDrag: false
    property int layoutCollapsedIndicatorStyle: 0
}
