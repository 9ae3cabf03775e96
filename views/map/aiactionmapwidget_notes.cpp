#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"

#include <QQuickItem>

// Note edits from the inspectors are held, one task note and one project
// or context note, and written when the user moves on.

namespace {

QString storedNote(const ActionModel *model, const QModelIndex &row)
{
    return model->index(row.row(), ActionModel::CommentColumn, row.parent()).data(Qt::EditRole).toString();
}
}

void AIActionMapWidget::cachedCommentChangedByIndex(const QModelIndex &index, const QString &newValue)
{
    if (_reloadIsRunning || !index.isValid() || _readOnly || !makeEditable(index))
        return;
    // The row belongs to the model that showed it, a panel's as well.
    auto *model = qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(index.model()));
    if (!model || storedNote(model, index) == newValue)
        return;
    _cachedCommentUID = uidOf(index);
    m_cachedCommentModel = model;
    _cachedComment = newValue;
    _cachedCommentPending = true;
}

void AIActionMapWidget::cachedProjectCommentChanged(const QString &projectuid, const QString &newValue)
{
    if (_reloadIsRunning || _readOnly || !_model)
        return;
    const QString stored = _currentProjectType == ListKind::Context
        ? _model->getContextCommentForContextUID(projectuid)
        : _model->getProjectCommentForProjectUID(projectuid);
    if (stored == newValue)
        return;
    _cachedListCommentUID = projectuid;
    _cachedListComment = newValue;
    _cachedListCommentPending = true;
}

void AIActionMapWidget::cachedContextCommentChanged(const QString &contextuid, const QString &newValue)
{
    if (_reloadIsRunning || _readOnly || !_model)
        return;
    if (_model->getContextCommentForContextUID(contextuid) == newValue)
        return;
    _cachedListCommentUID = contextuid;
    _cachedListComment = newValue;
    _cachedListCommentPending = true;
}

void AIActionMapWidget::saveCachedUpdate()
{
    if ((!_cachedCommentPending && !_cachedListCommentPending) || _reloadIsRunning)
        return;
    if (_cachedCommentPending && !saveHeldTaskNote())
        return;
    if (_cachedListCommentPending && _model) {
        const bool written = _currentProjectType == ListKind::Context
            ? _model->setContextCommentForContextUID(_cachedListCommentUID, _cachedListComment)
            : _model->setProjectCommentForProjectUID(_cachedListCommentUID, _cachedListComment);
        // A refused write stays held for the next save.
        if (written)
            _cachedListCommentPending = false;
    }
}

// The held note goes to its own task, found again by uid in the model that
// showed it; a task no longer there is written nowhere. False when the
// save stops for want of a model.
bool AIActionMapWidget::saveHeldTaskNote()
{
    ActionModel *model = m_cachedCommentModel ? m_cachedCommentModel.data() : _model.data();
    if (!model)
        return false;
    const QModelIndex row = model->indexForUID(_cachedCommentUID);
    if (!row.isValid() || storedNote(model, row) == _cachedComment) {
        _cachedCommentPending = false;
        return true;
    }
    if (!taskIsWritable(_cachedCommentUID) || !model->setRichCommentForUID(_cachedCommentUID, _cachedComment))
        return true;
    _cachedCommentPending = false;
    // The shown list shows the task too.
    if (_model && _model != model)
        _model->reloadItemWithUID(_cachedCommentUID, false);
    return true;
}

void AIActionMapWidget::clearCommentForItem(const QString &uid)
{
    _clearCommentUID = uid;
    QTimer::singleShot(1, this, &AIActionMapWidget::_clearCommentForItem);
}

void AIActionMapWidget::_clearCommentForItem()
{
    closeAllPickers();
    const QString uid = _clearCommentUID;
    if (uid.isEmpty())
        return;
    // Kept across the question, during which the list may be released.
    const QPointer<ActionModel> model = usesPanelSelection() ? modelForCurrentPanel() : _model.data();
    const QModelIndex index = model ? model->indexForUID(uid) : QModelIndex();
    // A read-only task is not asked about: its note stays as it is.
    if (!index.isValid() || !taskIsWritable(uid))
        return;
    if (selectionCount() != 1)
        changeSelectionByIndex(QString(), index, 0);
    const QString title = tr("Clear comment");
    const int answer = askQuestion(
        title, title,
        tr("Do you really want to clear the comment field for this task? This action cannot be undone."), QString(),
        QString(), tr("Cancel"), tr("Clear comment"));
    if (answer != 1 || !model)
        return;
    saveCachedUpdate();
    if (!model->setRichCommentForUID(uid, QString()))
        return;
    refreshClearedTask(model, uid);
    if (_mapStyle == ViewStyle::Dashboard || _mapStyle == ViewStyle::Kanban || _mapStyle == ViewStyle::Eisenhower)
        loadInspectorValues();
}

// The written row was re-read by the model; the node follows.
void AIActionMapWidget::refreshClearedTask(ActionModel *model, const QString &uid)
{
    if (_mapStyle == ViewStyle::Kanban) {
        auto *cardModel = qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(_kanbanLastSelectionIndex.model()));
        if (cardModel && cardModel != model)
            cardModel->reloadItemWithUID(uid, false);
        if (cardModel)
            reloadNode(cardModel->indexForUID(uid));
        return;
    }
    if (_model && _model != model)
        _model->reloadItemWithUID(uid, false);
    update(model->indexForUID(uid));
}

void AIActionMapWidget::clearCommentForProjectOrContext(const QString &projectUID)
{
    _clearCommentUID = projectUID;
    QTimer::singleShot(1, this, &AIActionMapWidget::_clearCommentForProjectOrContext);
}

void AIActionMapWidget::_clearCommentForProjectOrContext()
{
    closeAllPickers();
    // A read-only shared project is not asked about: its note stays.
    if (!mayChangeProperties(_clearCommentUID))
        return;
    const QString title = tr("Clear comment");
    const int answer
        = askQuestion(title, title, tr("Do you really want to clear this comment field? This action cannot be undone."),
                      QString(), QString(), tr("Cancel"), tr("Clear comment"));
    if (answer != 1)
        return;
    saveCachedUpdate();
    if (_model) {
        if (_currentProjectType == ListKind::Context) {
            _model->setContextCommentForContextUID(_clearCommentUID, QString());
            reloadValuesForContextSettingsInspector();
        } else {
            _model->setProjectCommentForProjectUID(_clearCommentUID, QString());
            reloadValuesForProjectSettingsInspector();
        }
    }
    _cachedListComment.clear();
    _cachedListCommentPending = false;
}

