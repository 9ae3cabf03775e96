#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "views/map/documentnames.h"

#include <QQuickItem>

using namespace MapDocuments;

// Single fields of tasks changed from the nodes, the task inspector and the
// pickers. A row is always read and written in the model it came from, so
// a panel's row never reaches another task of the shown list; a task of a
// read-only shared project is never written, and refusals stay silent: a
// refused field shows its stored value again.

namespace {
const int kImportant = 1;
const int kUrgent = 2;

// The cell of field in the row of index; invalid for an unknown field.
QModelIndex cellOf(const QModelIndex &index, const QString &field)
{
    const int column = ActionModel::getColumnIndexForField(field);
    return column < 0 ? QModelIndex() : index.sibling(index.row(), column);
}

QString storedText(const QModelIndex &cell)
{
    return cell.data(Qt::EditRole).toString();
}

// An empty text clears the column: it is stored as NULL.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QVariant::String) : QVariant(text);
}
}

ActionModel *AIActionMapWidget::listModel() const
{
    if (_currentProjectUID == SpecialLists::InternalProjectDashboard)
        return modelForCurrentPanel();
    return _model;
}

void AIActionMapWidget::dataChangedByIndex(const QModelIndex &handed, const QString &itemType, const QString &field,
                                           const QString &newValue)
{
    const QModelIndex index = itemType.isEmpty() ? inspectedTaskIndex(liveIndexOf(handed)) : liveIndexOf(handed);
    ActionModel *model = modelOf(index);
    if (!index.isValid() || !model)
        return;
    saveCachedUpdate();
    if (!makeEditable(index))
        return;
    if (itemType == QLatin1String("I")) {
        const QString uid = index.sibling(index.row(), ActionModel::UIDColumn).data().toString();
        if (uid.isEmpty() || KDHelper::isProjectReadOnly(model, false, uid))
            return;
        model->setProjectTitleForProjectUID(newValue, uid, true);
        emit projectInvalidated(uid);
        return;
    }
    if (!itemType.isEmpty() || _readOnly)
        return;
    const QModelIndex cell = cellOf(index, field);
    if (!cell.isValid() || storedText(cell) == newValue)
        return;
    if (!model->setData(cell, newValue, Qt::EditRole)) {
        // The inspector still shows what was typed; its values are the stored ones.
        if (QQuickItem *inspector = itemType.isEmpty() ? itemWithName(MapExtInspector::kObject) : nullptr)
            invokeOnItem(inspector, MapExtInspector::kInitUIFromValues);
        return;
    }
    // The shown list's own rows follow its change signal; a panel's do not.
    if (model != _model)
        reloadNode(cell);
    static const QStringList titleFields = {QStringLiteral("name"), QStringLiteral("review_dt"),
                                            QStringLiteral("start_dt"), QStringLiteral("end_dt")};
    if (titleFields.contains(field))
        emit itemTitleChanged();
    if (field == QLatin1String("kanban_uid") && isInspectorExpanded())
        loadInspectorValues();
}

void AIActionMapWidget::dateChanged(const QString &field, const QString &sqldts, bool updateProject)
{
    if (_reloadIsRunning)
        return;
    saveCachedUpdate();
    if (updateProject) {
        const QString uid = _currentProjectUID;
        if (!_model || KDHelper::isProjectReadOnly(_model, false, uid))
            return;
        if (field == QLatin1String("review_dt"))
            _model->setProjectReviewDTSForProjectUID(uid, sqldts);
        else if (field == QLatin1String("start_dt"))
            _model->setProjectStartDTSForProjectUID(uid, sqldts);
        else if (field == QLatin1String("end_dt"))
            _model->setProjectEndDTSForProjectUID(uid, sqldts);
        reloadValuesForProjectSettingsInspector();
        return;
    }
    const QModelIndex index = currentIndex();
    ActionModel *model = modelOf(index);
    const QModelIndex cell = cellOf(index, field);
    if (model && cell.isValid() && !KDHelper::isTaskReadOnly(model, uidOf(index)) && storedText(cell) != sqldts) {
        const QVariant value = sqldts.isEmpty() ? QVariant(QVariant::String)
                                                : QVariant(KDHelper::sqlStringToDateTime(sqldts));
        model->setData(cell, value, Qt::EditRole);
        reloadNode(index);
        emit itemDateChanged();
    }
    if (_currentProjectUID == SpecialLists::InternalProjectDashboard)
        refeshCurrentItemOnDashboards();
}

void AIActionMapWidget::repeatStringChanged(const QString &repeatString)
{
    if (_reloadIsRunning)
        return;
    const QModelIndex index = currentIndex();
    ActionModel *model = modelOf(index);
    if (!model || KDHelper::isTaskReadOnly(model, uidOf(index)))
        return;
    const QModelIndex cell = index.sibling(index.row(), ActionModel::RepeatColumn);
    if (storedText(cell) == repeatString)
        return;
    model->setData(cell, textOrNull(repeatString), Qt::EditRole);
    reloadNode(index);
}

void AIActionMapWidget::selectionSetFieldToValue(const QString &field, const QVariant &value)
{
    writeFieldOfCurrentTask(field, value);
}

// The current task found by uid in the list model; false when nothing was
// stored: the task is not there or the write was refused, and nothing is
// shown again.
bool AIActionMapWidget::writeFieldOfCurrentTask(const QString &field, const QVariant &value)
{
    const QString uid = currentUID();
    ActionModel *model = listModel();
    if (uid.isEmpty() || !model || ActionModel::getColumnIndexForField(field) < 0
        || KDHelper::isTaskReadOnly(model, uid))
        return false;
    const QModelIndex index = model->indexForUID(uid, QString());
    if (!index.isValid() || !model->setData(cellOf(index, field), value, Qt::EditRole))
        return false;
    if (model != _model)
        model->reloadItemAtIndex(index);
    update(index);
    return true;
}

void AIActionMapWidget::selectedItemAIDChanged(int aid)
{
    writeFieldOfCurrentTask(QStringLiteral("task_type"), aid);
}

void AIActionMapWidget::selectedItemPriorityChanged(int priority)
{
    writeFieldOfCurrentTask(QStringLiteral("priority"), priority);
}

void AIActionMapWidget::selectedItemDurationChanged(int minutes)
{
    if (writeFieldOfCurrentTask(QStringLiteral("duration"), minutes))
        updateTopViewTotals();
}

void AIActionMapWidget::selectedItemProgressChanged(int progress)
{
    if (writeFieldOfCurrentTask(QStringLiteral("progresspercent"), progress))
        updateTopViewTotals();
}

// A list holds the levels up to the one it was opened at: a task locked
// above it leaves the list at once. A level no password opens is refused,
// and the user is told so once the picker's call has returned.
void AIActionMapWidget::selectedItemProtectionLevelChanged(int level)
{
    if (!levelCanBeUnlocked(level)) {
        closeAllPickers();
        _levelWithoutPassword = level;
        deferToTwin(1, &AIActionMapWidget::_tellLevelWithoutPassword);
        return;
    }
    ActionModel *model = listModel();
    if (!writeFieldOfCurrentTask(QStringLiteral("protectionlevel"), level) || !model
        || level <= model->request().authenticationLevel)
        return;
    model->reloadItems();
    reload(true);
}

// --- the Eisenhower flags ---

void AIActionMapWidget::setFlagForItem(const QModelIndex &updateIndex, int flag)
{
    if (_readOnly || !makeEditable(updateIndex))
        return;
    writeFlag(updateIndex, flag);
}

void AIActionMapWidget::setImportantForItem(const QModelIndex &updateIndex, bool important)
{
    setFlagBit(updateIndex, kImportant, important);
}

void AIActionMapWidget::setUrgentForItem(const QModelIndex &updateIndex, bool urgent)
{
    setFlagBit(updateIndex, kUrgent, urgent);
}

void AIActionMapWidget::setFlagBit(const QModelIndex &handed, int bit, bool on)
{
    const QModelIndex updateIndex = inspectedTaskIndex(handed);
    if (_readOnly || !makeEditable(updateIndex))
        return;
    const int flagged = updateIndex.sibling(updateIndex.row(), ActionModel::FlaggedColumn).data().toInt();
    writeFlag(updateIndex, on ? (flagged | bit) : (flagged & ~bit));
}

// A task's quadrant follows its flags: the matrix is rebuilt around it.
void AIActionMapWidget::writeFlag(const QModelIndex &updateIndex, int flag)
{
    ActionModel *model = modelOf(updateIndex);
    const QString uid = uidOf(updateIndex);
    if (!model || uid.isEmpty())
        return;
    model->setData(updateIndex.sibling(updateIndex.row(), ActionModel::FlaggedColumn), flag, Qt::EditRole);
    if (_mapStyle == ViewStyle::Eisenhower) {
        reloadEisenhowerMatrix(true);
        selectItemByUID(uid, true);
    }
}

// --- assignments ---

void AIActionMapWidget::projectAssignmentChanged(const QString &uid)
{
    emit itemCountInListChanged(QString(), uid);
}

void AIActionMapWidget::contextAssignmentChanged(const QString &uid)
{
    ActionModel *model = listModel();
    const QModelIndex index = model ? model->indexForUID(currentUID(), QString()) : QModelIndex();
    if (index.isValid())
        update(index);
    if (_currentProjectUID == SpecialLists::InternalProjectDashboard)
        refeshCurrentItemOnDashboards();
    emit itemCountForContextUIDChanged(uid);
}

void AIActionMapWidget::contextAssignmentForCurrentProjectChanged(const QString &contextType)
{
    Q_UNUSED(contextType)
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::removeContextForTypeFromItem(const QString &pillUID, const QString &pillType,
                                                     const QString &itemUID)
{
    if (!_model || KDHelper::isTaskReadOnly(_model, itemUID))
        return;
    _model->removeContextForTypeFromUID(pillUID, itemUID, pillType);
    if (QQuickItem *node = nodeForUID(itemUID))
        reloadContextsForNode(node, TaskNode::kContextPills, QStringLiteral("ALL"));
    QQuickItem *inspector = itemWithName(MapExtInspector::kObject);
    if (inspector && inspector->property(TaskItem::kItemUID).toString() == itemUID) {
        reloadInspectorPills(inspector, itemUID);
        invokeOnItem(inspector, MapExtInspector::kInitUIFromValues);
    }
    emit itemCountForContextUIDChanged(pillUID);
}

void AIActionMapWidget::removeContextForTypeFromProject(const QString &pillUID, const QString &pillType,
                                                        const QString &itemUID)
{
    if (!_model || KDHelper::isProjectReadOnly(_model, false, itemUID))
        return;
    _model->removeContextForTypeFromProjectUID(pillUID, itemUID, pillType);
    loadRACIForProjectSettings(true);
}

// --- the top bar's totals ---

void AIActionMapWidget::setDuration(const QString &duration)
{
    _projectDurationText = duration;
    setOnItem(BarStack::kTopBar, MapExtTopBar::kProjectDuration, duration);
}

void AIActionMapWidget::setProgress(int progresspercent)
{
    _projectProgress = progresspercent;
    QQuickItem *topBar = itemWithName(BarStack::kTopBar);
    if (!topBar)
        return;
    setOnItem(topBar, MapExtTopBar::kProjectProgress,
              progresspercent > 0 ? QStringLiteral("%1%").arg(progresspercent) : QString());
    setOnItem(topBar, MapExtTopBar::kProjectProgressValue, progresspercent);
}
