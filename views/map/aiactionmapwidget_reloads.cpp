#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "views/map/documentnames.h"

#include <QQuickItem>
#include <QTimer>

using namespace MapDocuments;

// After a change to one task only its node is refreshed where that shows
// the change; a missing node or several changed rows rebuild the view.

namespace {
const int kRebuildDelay = 50;
const int kRestackDelay = 1;
}

// A panel's node keeps the row of its own panel's model: a change sent
// through another panel is re-read there, so the node never points at a
// row of a model that does not show it.
void AIActionMapWidget::refreshNodeValues(QQuickItem *node, const QModelIndex &index)
{
    const QString type = node->property(TaskItem::kItemType).toString();
    const QModelIndex own = modelIndexOf(node);
    ActionModel *ownModel = modelOf(own);
    if (own.isValid() && ownModel && own.model() != index.model()) {
        ownModel->reloadItemAtIndex(own);
        loadValuesInNode(node, type, own);
        return;
    }
    loadValuesInNode(node, type, index);
}

void AIActionMapWidget::loadInspectorWhenSelected(QQuickItem *node)
{
    if (node->property(TaskNode::kIsSelected).toBool())
        loadInspectorValues();
}

void AIActionMapWidget::reloadNode(const QModelIndex &index)
{
    saveCachedUpdate();
    if (_nodemap.isEmpty())
        return;
    const QString uid = uidOf(index);
    emit itemNeedsReload(uid);
    if (_model && _model->currentProjectUID() == SpecialLists::InternalProjectDashboard) {
        for (QQuickItem *node : qAsConst(_nodemap)) {
            if (!node || node->property(TaskItem::kItemUID).toString() != uid)
                continue;
            refreshNodeValues(node, index);
            loadInspectorWhenSelected(node);
        }
        return;
    }
    // A shown occurrence that just became a task of its own: its planned
    // row takes the new task.
    followTaskOfRow(index);
    if (replanUnmadeRow(index))
        return;
    // Its item still carries the repeating task's uid: its row finds it.
    QQuickItem *node = nodeForUID(uid);
    if (!node && !usesPanelSelection())
        node = nodeForIndex(index);
    if (_mapStyle == ViewStyle::Kanban) {
        if (!node) {
            reloadKanbanBoard(true);
            return;
        }
        refreshNodeValues(node, index);
        loadInspectorWhenSelected(node);
        return;
    }
    if (!node) {
        if (isFoldedAway(index))
            reloadInspectorShowing(uid);
        else
            scheduleReload(kRebuildDelay);
        return;
    }
    const double before = node->height();
    refreshNodeValues(node, index);
    invokeOnItem(node, TaskNode::kUpdateNodeLayout);
    const double after = node->height();
    loadInspectorWhenSelected(node);
    adjustNodeToWidth(node, -1);
    if (after != before)
        QTimer::singleShot(kRestackDelay, this, &AIActionMapWidget::adjustNodemapByImplicitHeight);
}

// A task below a folded row has no row to bring up to date: the unfold
// makes it from the model as it is then. A rebuild would remake every row
// of the list for nothing.
bool AIActionMapWidget::isFoldedAway(const QModelIndex &index) const
{
    if (_mapStyle != ViewStyle::Tree || !_model || index.model() != _model)
        return false;
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) {
        if (!childrenAreBuilt(above, cellText(above, ActionModel::UIDColumn),
                              cellText(above, ActionModel::ProjectUIDColumn)))
            return true;
    }
    return false;
}

void AIActionMapWidget::reloadInspectorShowing(const QString &uid)
{
    const QQuickItem *inspector = namedItem(MapExtInspector::kObject);
    if (inspector && readOnItem(inspector, TaskItem::kItemUID).toString() == uid)
        loadInspectorValues();
}

void AIActionMapWidget::reloadNode(const QString &uid)
{
    const QModelIndex index = _model ? _model->indexForUID(uid, QString()) : QModelIndex();
    if (index.isValid())
        reloadNode(index);
}

void AIActionMapWidget::reloadTask(const QString &uid)
{
    if (_currentProjectUID == SpecialLists::InternalProjectDashboard) {
        ActionModel *panel = modelForCurrentPanel();
        if (!panel)
            return;
        const QModelIndex index = panel->indexForUID(uid);
        if (index.isValid()) {
            panel->reloadItemAtIndex(index);
            update(index);
        }
    }
    if (_mapStyle == ViewStyle::Kanban) {
        ActionModel *cards = modelOf(_kanbanLastSelectionIndex);
        if (!cards)
            return;
        const QModelIndex index = cards->indexForUID(uid);
        if (index.isValid()) {
            cards->reloadItemAtIndex(index);
            reloadNode(index);
        }
        return;
    }
    if (!_model)
        return;
    const QModelIndex index = _model->indexForUID(uid);
    if (index.isValid()) {
        _model->reloadItemAtIndex(index);
        update(index);
    }
}

void AIActionMapWidget::reloadNodeAfterExternalValueChange(const QString &uid)
{
    if (_mapStyle == ViewStyle::Dashboard) {
        ActionModel *panel = modelForCurrentPanel();
        const QModelIndex index = panel ? panel->indexForUID(uid) : QModelIndex();
        if (index.isValid()) {
            panel->reloadItemAtIndex(index);
            update(index);
        }
        return;
    }
    ActionModel *model = _mapStyle == ViewStyle::Eisenhower ? modelForCurrentPanel() : _model.data();
    const QModelIndex index = model ? model->indexForUID(uid) : QModelIndex();
    if (index.isValid())
        reloadNode(index);
}

void AIActionMapWidget::modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    hideContextMenu();
    if (topLeft.parent() == bottomRight.parent() && topLeft.row() == bottomRight.row()) {
        reloadNode(topLeft);
        return;
    }
    if (_mapStyle == ViewStyle::Kanban)
        reloadKanbanBoard(true);
    else
        scheduleReload(kRebuildDelay);
}

// The root of a project's map shows its name, status and run status.
void AIActionMapWidget::reloadRootNode()
{
    if (_nodemap.isEmpty() || !_model)
        return;
    QQuickItem *root = _nodemap.first();
    if (!root || _model->currentLoadflag() != ListKind::Project)
        return;
    const QString uid = _model->currentProjectUID();
    invokeOnItem(root, TaskNode::kSetTitle, {QVariant(_model->getProjectNameForProjectUID(uid, true))});
    invokeOnItem(root, TaskNode::kSetStatus, {QVariant(_model->getProjectStatusForProjectUID(uid))});
    invokeOnItem(root, TaskNode::kSetRunstatus, {QVariant(_model->getProjectRunstatusForProjectUID(uid))});
}

void AIActionMapWidget::reloadContextCountForContextUIDList(const QStringList &uids)
{
    for (const QString &uid : uids)
        emit itemCountForContextUIDChanged(uid);
}

// --- the library trees ---

void AIActionMapWidget::reloadProject(const QString &uid)
{
    if (_projectModel) {
        _projectModel->setProjectSortOrder(_projectSortOrder);
        _projectModel->setProjectRunstatusFilter(_showPausedProjects, _showCanceledProjects, _showCompletedProjects);
        if (uid.isEmpty())
            _projectModel->reloadProjects();
        else
            _projectModel->reloadProjectFromDatabaseForUID(uid);
    }
    if (_focusModel)
        _focusModel->reloadFocuses();
}

void AIActionMapWidget::reloadContext(const QString &uid)
{
    if (!_contextModel)
        return;
    _contextModel->setContextSortOrder(_contextSortOrder);
    if (uid.isEmpty())
        _contextModel->reloadContexts();
    else
        _contextModel->reloadContextFromDatabaseForUID(uid);
}

void AIActionMapWidget::reloadFocus(const QString &uid)
{
    if (uid.isEmpty() && _focusModel)
        _focusModel->reloadSharedProjects();
}
