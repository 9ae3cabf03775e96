#include "views/map/aiactionmapwidget.h"
#include "views/map/documentnames.h"
#include "views/map/rowselection.h"

#include "data/tasks/actionmodel.h"

#include <QItemSelectionModel>
#include <QQuickItem>

using namespace MapDocuments;

// The task inspector in the right side bar: whether it starts open, showing
// and hiding it, filling it with the current task, and the requests for the
// note editor of a task, a project or a context.

namespace {
const int kCommentInspectorDelay = 1;
const int kInPlacePickers = 1;
const QString kVisibleKey = QStringLiteral("SideBarInspectorVisible");
}

int AIActionMapWidget::onStartupShowTaskInspectorStyle() const
{
    return settingValue(QStringLiteral("itemUIShowInspectorOnStartup"), 1).toInt();
}

bool AIActionMapWidget::autoshowTaskInspector() const
{
    return settingValue(QStringLiteral("itemUIAutoshowInspector"), false).toBool();
}

bool AIActionMapWidget::autohideTaskInspector() const
{
    return settingValue(QStringLiteral("itemUIAutohideInspector"), false).toBool();
}

// 0 starts the side bar closed, 1 open; any other rule keeps the state it
// had when the program last closed.
void AIActionMapWidget::initInspector()
{
    const int rule = onStartupShowTaskInspectorStyle();
    if (rule == 0 || rule == 1)
        setSettingValue(kVisibleKey, rule);
    loadInspectorUIBackgroundStyle();
    loadInspectorUIStyle();
    if (_sceneRoot)
        invokeOnItem(_sceneRoot, MapExtContainer::kInitSideBarRight, {settingValue(kVisibleKey, false).toBool()});
}

void AIActionMapWidget::showTaskInspector()
{
    endEdit(true);
    invokeOnItem(_sceneRoot, MapExtContainer::kShowSideBarRight);
}

void AIActionMapWidget::hideTaskInspector()
{
    endEdit(true);
    invokeOnItem(_sceneRoot, MapExtContainer::kHideSideBarRight);
}

void AIActionMapWidget::toggleTaskInspector()
{
    endEdit(true);
    invokeOnItem(_sceneRoot, MapExtContainer::kToggleSideBarRight);
}

bool AIActionMapWidget::isInspectorExpanded() const
{
    return _sceneRoot && invokeOnItem(_sceneRoot, MapExtContainer::kIsSideBarRightVisible).toBool();
}

void AIActionMapWidget::inspectorStatusChanged(bool display)
{
    setSettingValue(kVisibleKey, display);
}

void AIActionMapWidget::loadInspectorValues()
{
    if (!_sceneRoot)
        return;
    invokeOnItem(_sceneRoot, MapExtContainer::kLoadInspector);
    QQuickItem *inspector = itemWithName(MapExtInspector::kObject);
    if (!inspector)
        return;
    const bool inPlace = settingValue(QStringLiteral("itemValueSelectionUIStyle"), 0).toInt() == kInPlacePickers;
    setOnItem(inspector, MapExtInspector::kUseInPlacePickers, inPlace);
    QModelIndex index;
    if (usesPanelSelection()) {
        if (const QItemSelectionModel *selection = selectionModelForCurrentPanel())
            index = selection->currentIndex();
    } else if (_mapStyle == ViewStyle::Kanban) {
        index = _kanbanLastSelectionIndex;
    } else if (_selectionModel) {
        const QModelIndexList rows = RowSelection::rows(_selectionModel);
        if (rows.size() == 1)
            index = rows.first();
    }
    if (index.isValid())
        loadValuesInNode(inspector, QString(), index, true);
}

// The inspector hands back the persistent index it holds beside itemUID.
// Its edits go to that task: through the index while it still points at
// the task, else found by uid in the current list; never into a freed
// model or to another task in the same row. Any other index is the
// caller's own.
QModelIndex AIActionMapWidget::inspectedTaskIndex(const QModelIndex &handed) const
{
    const QQuickItem *inspector = namedItem(MapExtInspector::kObject);
    const QVariant held = readOnItem(inspector, TaskItem::kItemModelIndex);
    if (held.userType() != qMetaTypeId<QPersistentModelIndex>())
        return handed;
    const QPersistentModelIndex row = held.value<QPersistentModelIndex>();
    if (handed.isValid() && handed != QModelIndex(row))
        return handed;
    const QString uid = readOnItem(inspector, TaskItem::kItemUID).toString();
    if (row.isValid() && uidOf(row) == uid)
        return row;
    ActionModel *model = listModel();
    return model && !uid.isEmpty() ? model->indexForUID(uid, QString()) : QModelIndex();
}

void AIActionMapWidget::qmlShareCurrentTaskButtonPressed()
{
    emit sendCurrentTaskByMailButtonPressed();
}

void AIActionMapWidget::showCommentInspectorForItem(const QString &uid)
{
    closeAllPickers(nullptr, false);
    if (uid.isEmpty())
        return;
    if (selectionCount() != 1)
        changeSelectionByIndex(QString(), _model ? _model->indexForUID(uid, QString()) : QModelIndex(), 0,
                               QString(), nullptr);
    _commentInspectorItemUID = uid;
    QTimer::singleShot(kCommentInspectorDelay, this, &AIActionMapWidget::_showCommentInspectorForItem);
}

void AIActionMapWidget::_showCommentInspectorForItem()
{
    emit showCommentInspectorRequested(_commentInspectorItemUID);
}

void AIActionMapWidget::showCommentInspectorForProject(const QString &uid)
{
    closeAllPickers(nullptr, false);
    if (!uid.isEmpty())
        emit showCommentInspectorForProjectRequested(uid);
}

void AIActionMapWidget::showCommentInspectorForContext(const QString &uid)
{
    closeAllPickers(nullptr, false);
    if (!uid.isEmpty())
        emit showCommentInspectorForContextRequested(uid);
}
