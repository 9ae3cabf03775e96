/*
 * Moves tasks into the Trash, restores them, and runs the commands that work on whole lists.
 * Delete and restore requests are deferred: the public method stores the uid, if there is one, and
 * its twin does the work later. A selection of one joins the path of a single task, which in turn
 * chooses between trashing one row, with an undo record, and a whole subtree, without. After a
 * write come the signals for list counts and reloads, with context counts taken from the outcome.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/tasks/taskdeletion.h"
#include "data/values/kdhelper.h"
#include "platform/dialogservice.h"
#include "views/map/heldrow.h"
#include "views/map/rowselection.h"
#include "views/undoredoobject.h"

#include <QItemSelectionModel>

// Moving tasks to the Trash and back, and the trash commands. One row
// deleted or restored stacks an undo record; a subtree or a selection
// deleted at once does not. The writes are TaskDeletion's.

namespace {
const int kTwinDelay = 1;
const QString kDeletedField = QStringLiteral("deleted_flag");

// The two lists whose rows the trash commands change; while another list is shown, it need not be
// read again.
bool showsTrashOrArchive(const QString &list)
{
    return list == SpecialLists::GlobalCompleted || list == SpecialLists::GlobalDeleted;
}
}

// Returns uids and not indexes, so the result outlasts a reload of the list. Without a selection
// model it is empty.
QStringList AIActionMapWidget::getUIDListForSelection() const
{
    QStringList uids;
    const QItemSelectionModel *selection = selectionModelForCurrentPanel();
    if (!selection)
        return uids;
    for (const QModelIndex &row : RowSelection::rows(selection))
        uids << cellText(row, ActionModel::UIDColumn);
    return uids;
}

void AIActionMapWidget::delSelectedItem()
{
    deferToTwin(kTwinDelay, &AIActionMapWidget::_delSelectedItem);
}

void AIActionMapWidget::_delSelectedItem()
{
    const QString uid = currentUID();
    if (uid.isEmpty()) {
        showWarning(tr("No Task Selected"), tr("No Task Selected"),
                    tr("Select a task before pressing delete to remove it."));
        return;
    }
    if (_readOnly)
        return;
    // One selected row gets the single-task treatment, with its own questions and undo record;
    // deleteItem defers once more.
    if (selectionCount() == 1) {
        deleteItem(uid);
        return;
    }
    // What was selected when asked: the selection may change meanwhile.
    const QStringList selected = getUIDListForSelection();
    const int answer = askQuestion(
        tr("Delete multiple items"), tr("Delete multiple items"),
        tr("There are multiple items selected for deletion.<br><br>Click 'Auto-Delete' to automatically delete all "
           "selected tasks and open subtasks. This action cannot be undone."),
        QString(), QString(), tr("Cancel"), tr("Auto-Delete"));
    // Fetched only after the question, because the active list may have changed while it was open.
    ActionModel *model = activeModel();
    if (answer != DialogService::Confirm || !model)
        return;
    // The whole selection goes to the Trash in one call, after which the lists are told once for
    // all of it.
    const TaskDeletion::Outcome outcome = TaskDeletion(model).trashTasks(selected);
    for (const QString &task : selected)
        emit itemCountInListChanged(task, QString());
    reloadContextCountForContextUIDList(outcome.contexts);
    emit itemListNeedsReload();
    emit itemCountInListChanged(QString(), SpecialLists::GlobalDeleted);
}

void AIActionMapWidget::deleteItem(const QString &uid)
{
    _deleteItemUID = uid;
    deferToTwin(kTwinDelay, &AIActionMapWidget::_deleteItem);
}

void AIActionMapWidget::_deleteItem()
{
    // A local copy: while the question below is open, another deleteItem may store a different uid
    // in the member.
    const QString uid = _deleteItemUID;
    // The pointer turns null if the model is destroyed during the question, which is why it is
    // tested again after the answer.
    const QPointer<ActionModel> model = activeModel();
    if (uid.isEmpty() || !model || KDHelper::isTaskReadOnly(model, uid))
        return;
    // Undeleted is wider than open. A task with two completed subtasks does not stop here: it
    // skips the question, goes on to the subtree write and gets no undo record.
    if (!model->hasUndeletedSubtasks(uid)) {
        // A task without a row gives an invalid index, which deleteItemAtIndex turns away.
        deleteItemAtIndex(model->indexForUID(uid, QString()));
        return;
    }
    // The question is about open subtasks: completed ones go with the task
    // unasked, as Auto-Delete takes them.
    if (model->hasOpenSubtasks(uid)) {
        const int answer = askQuestion(
            tr("Undeleted subtasks found"), tr("Undeleted subtasks found"),
            tr("There are still undeleted subtasks for the task you want to delete.<br><br>Click 'Auto-Delete' to "
               "automatically delete all open subtasks. This action cannot be undone."),
            QString(), QString(), tr("Cancel"), tr("Auto-Delete"));
        if (answer != DialogService::Confirm || !model)
            return;
    }
    reloadContextCountForContextUIDList(TaskDeletion(model).trashSubtree(uid).contexts);
    emit itemListNeedsReload();
    emit itemCountInListChanged(uid, QString());
    emit itemCountInListChanged(QString(), SpecialLists::GlobalDeleted);
}

// Trashes one row after the template question. If the user refuses, the context list stays empty,
// yet the Trash count is still announced.
void AIActionMapWidget::deleteItemAtIndex(const QModelIndex &itemindex)
{
    ActionModel *model = modelOf(itemindex);
    if (!isWritableTaskRow(itemindex, model))
        return;
    // Held before the question, as the index may no longer fit its row afterwards.
    const HeldRow held(itemindex);
    QStringList contexts;
    if (confirmRepeatTemplate(itemindex, tr("You are deleting a repeat template"),
                              tr("This is a repeat template. By deleting this entry all occurences will be "
                                 "marked as deleted."),
                              tr("Delete Template"))) {
        // Found again: the question's loop may have read the list anew.
        const QModelIndex row = held.resolve();
        if (row.isValid())
            contexts = _deleteItemAtIndex(row);
    }
    emit itemCountInListChanged(QString(), SpecialLists::GlobalDeleted);
    reloadContextCountForContextUIDList(contexts);
}

// Removed through the row's own model: a panel's row never takes the row
// of the shown list at the same number with it.
QStringList AIActionMapWidget::_deleteItemAtIndex(const QModelIndex &itemindex)
{
    // Read before the row is trashed; the index cannot be relied on for it later.
    const QString uid = cellText(itemindex, ActionModel::UIDColumn);
    const TaskDeletion::Outcome outcome = TaskDeletion(modelOf(itemindex)).trashRow(itemindex);
    // Without a write there is no undo record and no signal, and the caller gets no contexts to
    // reload.
    if (!outcome.written)
        return {};
    // Old value first, then the new one: undo goes back from 1 to 0.
    emit undoableActionTriggered(new UndoRedoObject(UndoRecordKind::Trash, uid, kDeletedField, QStringLiteral("0"),
                                                    QStringLiteral("1"), this, QVariant()));
    emit itemListNeedsReload();
    emit itemCountInListChanged(uid, QString());
    return outcome.contexts;
}

void AIActionMapWidget::undeleteItem(const QString &uid)
{
    // Handed over in a member because the twin takes no arguments; it has its own, so a pending
    // delete keeps its uid.
    _undeleteItemUID = uid;
    deferToTwin(kTwinDelay, &AIActionMapWidget::_undeleteItem);
}

// A restored task becomes a top-level task of its project. A task that is
// not shown, or not in the Trash, is left alone and nothing is reported.
void AIActionMapWidget::_undeleteItem()
{
    const QString uid = _undeleteItemUID;
    ActionModel *model = activeModel();
    if (uid.isEmpty() || !model || KDHelper::isTaskReadOnly(model, uid))
        return;
    const QModelIndex row = model->indexForUID(uid, QString());
    // Any flag other than empty or 0 counts as being in the Trash: 1 goes on to the restore, while
    // an empty text or 0 ends here.
    const QString flag = cellText(row, ActionModel::DeletedFlagColumn);
    if (!row.isValid() || flag.isEmpty() || flag == QLatin1String("0"))
        return;
    const TaskDeletion::Outcome outcome = TaskDeletion(model).restoreRow(row);
    if (!outcome.written)
        return;
    // The new value is empty, not 0; the test above treats both as not deleted.
    emit undoableActionTriggered(new UndoRedoObject(UndoRecordKind::Trash, uid, kDeletedField, QStringLiteral("1"),
                                                    QStringLiteral(""), this, QVariant()));
    emit itemListNeedsReload();
    emit itemCountInListChanged(uid, QString());
    reloadContextCountForContextUIDList(outcome.contexts);
}

// The outcome names the lists that need a new count, and each is announced. The view itself is
// reloaded only if it shows one of the two lists affected.
void AIActionMapWidget::emptyTrash()
{
    if (!projectModel())
        return;
    for (const QString &list : TaskDeletion(activeModel(), projectModel()).emptyTrash().lists)
        emit itemCountInListChanged(QString(), list);
    reloadShownTrashOrArchive();
}

void AIActionMapWidget::moveAllCompletedToTrash()
{
    if (!projectModel())
        return;
    // Same course as emptyTrash: the write finishes before the loop runs over the lists it
    // reports.
    for (const QString &list : TaskDeletion(activeModel(), projectModel()).moveAllCompletedToTrash().lists)
        emit itemCountInListChanged(QString(), list);
    reloadShownTrashOrArchive();
}

void AIActionMapWidget::reloadShownTrashOrArchive()
{
    if (!_model || !showsTrashOrArchive(_model->currentProjectUID()))
        return;
    // The rows are read before the view is rebuilt, otherwise it would be built from the old ones.
    _model->reloadItems();
    reload(false);
}

void AIActionMapWidget::moveAllOverdueToToday()
{
    if (!projectModel())
        return;
    projectModel()->moveAllOverdueToToday();
    // Asked for after the move. The two review lists are reloaded through the signal; in other
    // cases the project selection is applied anew.
    const QString list = _model ? _model->currentProjectUID() : QString();
    if (list == SpecialLists::InternalReviewNextSteps || list == SpecialLists::InternalReviewToday)
        emit itemListNeedsReload();
    else
        projectSelectionChanged(QStringLiteral("P"), true);
}
