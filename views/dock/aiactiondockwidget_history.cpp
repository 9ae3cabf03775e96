#include "views/dock/aiactiondockwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/tasks/taskfieldwrites.h"
#include "data/values/historyobject.h"
#include "data/values/kdhelper.h"
#include "platform/dialogservice.h"
#include "views/map/rowselection.h"
#include "views/undoredoobject.h"

#include <QItemSelectionModel>
#include <QTimer>

// The back and forward history, search start and reset, and the item
// operations of the task menu, undo and redo and the action bar.

namespace {
const int kMaxHistory = 11;
const int kEditAfterSelectDelay = 100;
const int kSceneReloadAfterReviewDelay = 10;
// The calling document returns before the question appears.
const int kConfirmationDelay = 1;

UndoRedoObject *reviewUndo(const QString &uid, const QString &oldValue, const QDateTime &newReviewDT, QObject *parent)
{
    return new UndoRedoObject(UndoRecordKind::DateOrDuration, uid, QStringLiteral("review_dt"), oldValue,
                              KDHelper::dateTimeToSQLString(newReviewDT), parent, QVariant());
}
}

// --- history ---

void AIActionDockWidget::addToHistory(const QString &selectionUID, ListKind loadflag, int aidfilterPreset, int order,
                                      const QDateTime &start, const QDateTime &end, int durationstart, int durationend)
{
    // Only the uid counts: a new span or filter on the same list is no new place.
    if (selectionUID.isEmpty() || selectionUID == SpecialLists::InternalContexts)
        return;
    if (!m_projectUIDHistory.isEmpty() && m_projectUIDHistory.last()->selectionUID() == selectionUID)
        return;
    m_projectUIDHistory.append(
        new HistoryObject(selectionUID, int(loadflag), aidfilterPreset, order, start, end, durationstart, durationend));
}

void AIActionDockWidget::addToHistory(const QString &selectionUID, ListKind loadflag, int aidfilterPreset, int order)
{
    addToHistory(selectionUID, loadflag, aidfilterPreset, order, QDateTime(), QDateTime(), -1, -1);
}

void AIActionDockWidget::trimHistory(QList<HistoryObject *> &history)
{
    while (history.size() > kMaxHistory)
        delete history.takeFirst();
}

void AIActionDockWidget::updateHistoryStatus()
{
    trimHistory(m_projectUIDHistory);
    trimHistory(m_projectUIDForwardHistory);
    m_mapWidget->setPrevHistoryCount(m_projectUIDHistory.size());
    m_mapWidget->setNextHistoryCount(m_projectUIDForwardHistory.size());
}

void AIActionDockWidget::reloadPrevFromHistory()
{
    if (m_projectUIDHistory.size() < 2)
        return;
    m_projectUIDForwardHistory.append(m_projectUIDHistory.takeLast());
    loadFromHistoryObject(m_projectUIDHistory.last());
}

void AIActionDockWidget::reloadNextFromHistory()
{
    if (m_projectUIDForwardHistory.isEmpty())
        return;
    // The reload appends the list to the back history again.
    HistoryObject *next = m_projectUIDForwardHistory.takeLast();
    loadFromHistoryObject(next);
    delete next;
}

void AIActionDockWidget::loadFromHistoryObject(HistoryObject *lastProject)
{
    reloadItemsBySelection(lastProject->selectionUID(), ListKind(lastProject->loadflag()),
                           lastProject->aidfilterPreset(), lastProject->order(), QString(),
                           AIActionMapWidget::KD_GroupingStyle_Ungrouped);
}

// --- search ---

void AIActionDockWidget::startSearch()
{
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::resetSearch(bool reload)
{
    m_mapWidget->setSearchText(QString());
    m_mapWidget->deactivateSearch();
    if (reload)
        reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::resetSearch()
{
    resetSearch(true);
}

// --- item operations ---

void AIActionDockWidget::edit()
{
    // A read-only shared project refuses with the helper's message.
    if (!KDHelper::isProjectReadOnly(m_model, true, m_lastSelectionUID))
        m_mapWidget->edit();
}

void AIActionDockWidget::editCurrentSelection()
{
    edit();
}

void AIActionDockWidget::update(const QModelIndex &index)
{
    if (index.isValid())
        m_mapWidget->update(index);
}

void AIActionDockWidget::updateAndSelect(const QModelIndex &index, bool enableEdit)
{
    if (!index.isValid()) {
        m_mapWidget->deselectAll(QString());
        return;
    }
    updateAndSelect(index.sibling(index.row(), ActionModel::UIDColumn).data().toString(), enableEdit);
}

void AIActionDockWidget::updateAndSelect(const QModelIndex &index)
{
    updateAndSelect(index, false);
}

void AIActionDockWidget::clearSceneSelection()
{
    if (m_mapWidget->selectionModel())
        m_mapWidget->selectionModel()->clearSelection();
    m_mapWidget->hideContextMenu();
}

void AIActionDockWidget::updateAndSelect(const QString &uid, bool enableEdit)
{
    clearSceneSelection();
    m_mapWidget->reload(true);
    m_mapWidget->selectItemByUID(uid, false);
    if (enableEdit)
        QTimer::singleShot(kEditAfterSelectDelay, m_mapWidget, &AIActionMapWidget::edit);
}

void AIActionDockWidget::deselectAll()
{
    m_mapWidget->deselectAll(QString());
}

void AIActionDockWidget::delSelectedItem()
{
    m_mapWidget->delSelectedItem();
}

bool AIActionDockWidget::deleteItemWithUID(const QString &uid)
{
    const bool written = m_model->checkAndMarkAsDeleted(uid);
    afterTrashChange(uid);
    return written;
}

bool AIActionDockWidget::undoDeleteItemWithUID(const QString &uid)
{
    const bool written = m_model->undeleteItem(uid);
    afterTrashChange(uid);
    return written;
}

// The shown project reloads; the library recounts the task's lists.
void AIActionDockWidget::afterTrashChange(const QString &uid)
{
    if (m_model->getProjectUIDForUID(uid) == m_lastSelectionUID)
        reloadWithFilterApplied(true, false);
    emit itemCountInListChanged(uid, QString());
    emit itemCountInListChanged(QString(), SpecialLists::GlobalDeleted);
    m_mapWidget->reloadContextCountForContextUIDList(m_model->getContextUIDListForItemUID(uid, QStringLiteral("ALL")));
}

void AIActionDockWidget::setReviewDateForSelection(const QDateTime &nextReviewDate)
{
    const QModelIndexList rows = selectedRows();
    if (rows.isEmpty())
        return;
    m_mapWidget->prepareModelChange();
    // A read-only shared task keeps its date; one undo record per row
    // written.
    const TaskFieldWrites::Outcome outcome
        = TaskFieldWrites(m_model).write(rows, QStringLiteral("review_dt"), nextReviewDate);
    if (outcome.written) {
        for (int i = 0; i < outcome.uids.size(); ++i)
            emit undoableActionTriggered(
                reviewUndo(outcome.uids.at(i), outcome.oldValues.at(i).toString(), nextReviewDate, this));
    }
    if (m_lastSelectionUID == SpecialLists::InternalReviewNextSteps)
        composeAndSetLayout();
    QTimer::singleShot(kSceneReloadAfterReviewDelay, m_mapWidget, [scene = m_mapWidget] { scene->reload(); });
    emit itemDateChanged();
}

void AIActionDockWidget::updateReviewDate(const QModelIndex &index, const QDateTime &newReviewDT,
                                          bool createUndoObject)
{
    const QModelIndex review =
        index.sibling(index.row(), ActionModel::getColumnIndexForField(QStringLiteral("review_dt")));
    const QString oldValue = review.data(Qt::EditRole).toString();
    const QString uid = index.sibling(index.row(), ActionModel::UIDColumn).data().toString();
    m_model->setData(review, newReviewDT, Qt::EditRole);
    if (createUndoObject)
        emit undoableActionTriggered(reviewUndo(uid, oldValue, newReviewDT, this));
}

void AIActionDockWidget::updateDurationForSelection(const QString &durationString)
{
    Q_UNUSED(durationString) // the menu has written it
    if (m_lastSelectionUID == SpecialLists::InternalReviewDuration) {
        reloadWithFilterApplied(true, false);
        return;
    }
    updateSelectedRows();
}

void AIActionDockWidget::updateProgressForSelection(int progress)
{
    Q_UNUSED(progress) // the menu has written it
    updateSelectedRows();
}

void AIActionDockWidget::updateSelectedRows()
{
    m_mapWidget->updateRows(selectedRows());
    m_mapWidget->updateTopViewTotals();
}

QModelIndex AIActionDockWidget::currentIndex() const
{
    const QModelIndex index = m_mapWidget->currentIndex();
    return index.model() ? index : QModelIndex();
}

QModelIndexList AIActionDockWidget::selectedRows() const
{
    return RowSelection::rows(m_mapWidget->selectionModel());
}

QStringList AIActionDockWidget::getUIDListForSelection() const
{
    QStringList uids;
    for (const QModelIndex &row : selectedRows())
        uids << row.sibling(row.row(), ActionModel::UIDColumn).data().toString();
    return uids;
}

// --- the trash commands ---

void AIActionDockWidget::emptyTrash()
{
    QTimer::singleShot(kConfirmationDelay, this, &AIActionDockWidget::_emptyTrash);
}

void AIActionDockWidget::moveAllCompletedToTrash()
{
    QTimer::singleShot(kConfirmationDelay, this, &AIActionDockWidget::_moveAllCompletedToTrash);
}

void AIActionDockWidget::_emptyTrash()
{
    if (askToConfirm(tr("Empty Trash"),
                     tr("Do you really want to permanently delete all items from the Trash? This action cannot be "
                        "undone."),
                     tr("Empty Trash"))
        == DialogService::Confirm)
        m_mapWidget->emptyTrash();
}

void AIActionDockWidget::_moveAllCompletedToTrash()
{
    if (askToConfirm(tr("Move all Completed items to Trash"),
                     tr("Do you really want to move all Completed items to the Trash? This action cannot be "
                        "undone."),
                     tr("Move to Trash"))
        == DialogService::Confirm)
        m_mapWidget->moveAllCompletedToTrash();
}

// The title doubles as the text; no help button.
int AIActionDockWidget::askToConfirm(const QString &title, const QString &informativeText,
                                     const QString &confirmButton) const
{
    return m_mapWidget->askQuestion(title, title, informativeText, QString(), QString(), tr("Cancel"),
                                    confirmButton);
}
