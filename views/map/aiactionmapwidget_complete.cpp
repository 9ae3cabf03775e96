/*
 * Sets and clears a task's completion date and brings the shown view in line with it. Requests
 * arrive by index or by uid and end in a write to the model, directly or through TaskCompletion.
 * The check box enters through toggleCompletedForIndex, whose deferred twin takes the direction
 * from the stored date. The write comes first, then the undo record where there is one, then the
 * refresh, because the later steps need to know what was really written. A question to the user
 * can let the list be read again, so rows are held across it.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/tasks/taskcompletion.h"
#include "data/values/kdhelper.h"
#include "platform/dialogservice.h"
#include "views/map/documentnames.h"
#include "views/map/heldrow.h"
#include "views/undoredoobject.h"

#include <QQuickItem>
#include <QTimer>

using namespace MapDocuments;

// Completing and reopening tasks. One row completed stacks an undo record,
// a subtree completed at once does not; every reopening stacks one, a
// chain of parents reopened with the task in the same record. The writes
// are TaskCompletion's.

namespace {
// Milliseconds for QTimer::singleShot: long enough to return to the event loop before the node is
// touched.
const int kNodeReloadDelay = 1;
const QString kAll = QStringLiteral("ALL");
const QString kCompletedField = QStringLiteral("completed_dt");

// Texts shorter than a date count as open.
bool isCompletedText(const QString &text)
{
    // An empty cell and a bare ten-character day such as 2024-05-01 both give false; eleven
    // characters are the least that pass.
    return text.size() >= 11;
}

// Callers may hold an index of another column of the row; the date is written to this cell
// whichever it was.
QModelIndex completedCell(const QModelIndex &index)
{
    return index.sibling(index.row(), ActionModel::CompletedDateColumn);
}

// Two indexes of one row differ if their columns differ, so both are brought to column 0 before
// they are compared. An invalid index stays invalid, and two invalid ones compare equal.
QModelIndex firstColumn(const QModelIndex &index)
{
    return index.isValid() ? index.sibling(index.row(), 0) : QModelIndex();
}
}

// The order of the tests matters: the index and the model are checked before the uid is read from
// the row and looked up in that model.
bool AIActionMapWidget::isWritableTaskRow(const QModelIndex &itemindex, ActionModel *model) const
{
    return itemindex.isValid() && model && !_readOnly
        && !KDHelper::isTaskReadOnly(model, cellText(itemindex, ActionModel::UIDColumn));
}

// Gives true without asking when the repeat cell is empty; otherwise only the confirm button gives
// true. The question runs while the caller waits, so a caller has to hold its row before the call
// and find it again afterwards.
bool AIActionMapWidget::confirmRepeatTemplate(const QModelIndex &itemindex, const QString &title,
                                              const QString &text, const QString &confirmLabel)
{
    return cellText(itemindex, ActionModel::RepeatColumn).isEmpty()
        || askQuestion(title, title, text, QString(), QString(), tr("Cancel"), confirmLabel)
        == DialogService::Confirm;
}

// Refusing the template question leaves the outcome empty: the loop below then stacks nothing and
// the context reload gets an empty list.
void AIActionMapWidget::completeItemAtIndex(const QModelIndex &itemindex, bool autoCompleteSubs)
{
    ActionModel *model = modelOf(itemindex);
    if (!isWritableTaskRow(itemindex, model))
        return;
    // Taken before the question, while the index is still known to be good.
    const HeldRow held(itemindex);
    TaskCompletion::Outcome outcome;
    if (confirmRepeatTemplate(itemindex, tr("You are completing a template"),
                              tr("This is a repeat template. By completing this entry all occurences will be "
                                 "marked as completed."),
                              tr("Complete"))) {
        // Through the row's own model: a panel's row is never taken for a
        // row of the shown list.
        const QModelIndex row = held.resolve();
        if (row.isValid())
            outcome = TaskCompletion(held.model()).completeRow(row, autoCompleteSubs);
    }
    // One record for each uid the write reports, going from an empty date to the date written, so
    // undo has the empty value to put back.
    for (const QString &uid : qAsConst(outcome.uids))
        emit undoableActionTriggered(new UndoRedoObject(UndoRecordKind::Completion, uid, kCompletedField,
                                                        QStringLiteral(""), outcome.completedAt, this, QVariant()));
    reloadContextCountForContextUIDList(outcome.contexts);
}

void AIActionMapWidget::completeItem(const QString &itemUID, bool autoCompleteSubs)
{
    // On the project dashboard the rows belong to the current panel, elsewhere to the shown list.
    ActionModel *model
        = _currentProjectUID == SpecialLists::InternalProjectDashboard ? modelForCurrentPanel() : _model.data();
    if (!model)
        return;
    // A task with a row takes the index path, with its template question and undo record. The rest
    // of the method serves tasks that have no row in this model.
    const QModelIndex row = model->indexForUID(itemUID, QString());
    if (row.isValid()) {
        completeItemAtIndex(row, autoCompleteSubs);
        return;
    }
    if (KDHelper::isTaskReadOnly(model, itemUID))
        return;
    // Open subtasks go along only if the caller allowed it; without that permission the user gets
    // a warning and nothing is written. With none open, completeTask gets false even when
    // autoCompleteSubs is true.
    const bool withSubtasks = model->hasOpenSubtasks(itemUID);
    if (withSubtasks && !autoCompleteSubs) {
        askQuestion(tr("Open subtasks found"), tr("Open subtasks found"),
                    tr("There are still open subtasks for one of the tasks you want to complete.<br><br>Complete "
                       "open subtasks first."),
                    QString(), QString(), tr("Cancel"), QString(), DialogBadge::Warning);
        return;
    }
    completeStateChangedForTasks(TaskCompletion(model).completeTask(itemUID, withSubtasks).uids);
}

// Announces changed tasks and redraws them; it writes no completion itself. Projects and contexts
// are gathered over all the uids first, so three tasks of one project lead to one
// projectInvalidated, not three.
void AIActionMapWidget::completeStateChangedForTasks(const QStringList &taskUIDs)
{
    ActionModel *lookup = _model ? _model.data() : modelForCurrentPanel();
    if (!lookup)
        return;
    QStringList uids = taskUIDs;
    uids.removeDuplicates();
    uids.removeAll(QString());
    QStringList projects;
    QStringList contexts;
    for (const QString &uid : qAsConst(uids)) {
        projects << lookup->getProjectUIDForUID(uid);
        // The first entry of a link is the context's uid. An empty link yields an empty string
        // here, which is skipped before the signal.
        for (const QStringList &link : lookup->getContextRACIUIDListForItemUID(uid, kAll))
            contexts << link.value(0);
    }
    projects.removeDuplicates();
    contexts.removeDuplicates();
    for (const QString &project : qAsConst(projects)) {
        if (!project.isEmpty())
            emit projectInvalidated(project);
    }
    for (const QString &context : qAsConst(contexts)) {
        if (!context.isEmpty())
            emit contextInvalidated(context);
    }
    for (const QString &uid : qAsConst(uids)) {
        if (_mapStyle != ViewStyle::Dashboard) {
            reloadTask(uid);
            continue;
        }
        ActionModel *panel = modelForCurrentPanel();
        if (!panel)
            return;
        // In a dashboard it is the supertask's row that is read again and repainted; where the
        // panel has no such row, nothing is redrawn for this uid.
        const QModelIndex parent = panel->indexForUID(lookup->getSuperUIDForUID(uid));
        if (parent.isValid()) {
            panel->reloadItemAtIndex(parent);
            update(parent);
        }
    }
}

void AIActionMapWidget::uncompleteItemAtIndex(const QModelIndex &itemindex)
{
    if (!itemindex.isValid() || _readOnly || !makeEditable(itemindex))
        return;
    ActionModel *model = modelOf(itemindex);
    // Date and uid are read before the write: afterwards the cell is empty and the old date, which
    // undo needs, is gone.
    const QString completed = cellText(itemindex, ActionModel::CompletedDateColumn);
    const QString uid = cellText(itemindex, ActionModel::UIDColumn);
    if (!isCompletedText(completed))
        return;
    // A null QDateTime clears the date. If the model refuses it, no undo record is stacked for a
    // change that did not happen.
    if (!model->setData(completedCell(itemindex), QVariant(QDateTime()), Qt::EditRole))
        return;
    recordReopening(uid, completed, QVariantMap());
    reloadNodeSoon(itemindex);
}

// The task's own completion is the record's value; the parents reopened
// with it come back with theirs.
void AIActionMapWidget::recordReopening(const QString &uid, const QString &completed, const QVariantMap &parents)
{
    emit undoableActionTriggered(new UndoRedoObject(UndoRecordKind::Completion, uid, kCompletedField, completed,
                                                    QStringLiteral(""), this,
                                                    parents.isEmpty() ? QVariant() : QVariant(parents)));
}

// Splits one outcome into the task's own old date and those of its parents, relying on uids and
// reopenedFrom running in step. With uids A, B, C, old dates a, b, c and uid B, own is 1: the
// record's value is b and the map holds A with a and C with c. Without a write, or without the
// task among the uids, there is no record.
void AIActionMapWidget::recordReopening(const QString &uid, const TaskCompletion::Outcome &reopened)
{
    const int own = reopened.uids.indexOf(uid);
    if (!reopened.written || own < 0)
        return;
    QVariantMap parents;
    for (int i = 0; i < reopened.uids.size(); ++i) {
        if (i != own)
            parents.insert(reopened.uids.at(i), reopened.reopenedFrom.value(i));
    }
    recordReopening(uid, reopened.reopenedFrom.value(own), parents);
}

void AIActionMapWidget::reloadNodeSoon(const QModelIndex &index)
{
    // A plain index must not be kept across the wait. The persistent one follows its row when rows
    // move and turns invalid when the row goes, and then nothing is reloaded.
    const QPersistentModelIndex row(index);
    QTimer::singleShot(kNodeReloadDelay, this, [this, row] {
        if (row.isValid())
            reloadNode(QModelIndex(row));
    });
}

// Completed supertasks always reopen with the task.
void AIActionMapWidget::uncompleteItem(const QString &itemUID, bool autoUncompleteSupers)
{
    Q_UNUSED(autoUncompleteSupers)
    if (!_model)
        return;
    const QModelIndex row = _model->indexForUID(itemUID, QString());
    // A row directly below the current one is reopened alone, through its index. A top-level row
    // with no current row also lands here, since both sides are then invalid.
    if (row.isValid() && firstColumn(row.parent()) == firstColumn(currentIndex())) {
        uncompleteItemAtIndex(row);
    } else if (!KDHelper::isTaskReadOnly(_model, itemUID)) {
        QStringList uids;
        if (_model->hasClosedSupertasks(itemUID))
            uids = _model->supertaskListForUID(itemUID);
        // The closed supertasks and the task go into one write, so that one undo record can cover
        // them all; the record finds the task by its uid, not by its place in the list.
        uids << itemUID;
        const TaskCompletion::Outcome reopened = TaskCompletion(_model).reopenTasks(uids);
        recordReopening(itemUID, reopened);
        showReopened(reopened.uids);
    }
    emit itemCountInListChanged(_model->getProjectUIDForUID(itemUID), QString());
    emit itemCountInListChanged(QString(), SpecialLists::GlobalCompleted);
}

// Changes single nodes only if every reopened task has one. As soon as one is missing, map styles
// and kanban rebuild from the list, since there is no node to update.
void AIActionMapWidget::showReopened(const QStringList &reopened)
{
    bool allShown = true;
    for (const QString &uid : reopened)
        allShown = allShown && nodeForUID(uid);
    switch (_mapStyle) {
    case ViewStyle::MindMap:
    case ViewStyle::WBS:
    case ViewStyle::Tree:
        if (allShown) {
            completeStateChangedForTasks(reopened);
        } else {
            // Pickers are closed before the list is read again and the nodes they may belong to
            // are replaced.
            closeAllPickers();
            _model->reloadItems();
            _model->reload();
        }
        break;
    case ViewStyle::Kanban:
        if (!allShown) {
            reloadKanbanBoard(true);
            break;
        }
        // All cards exist, so their two completion properties are set in place and the board is
        // not rebuilt.
        for (const QString &uid : reopened) {
            QQuickItem *card = nodeForUID(uid);
            setOnItem(card, TaskItem::kItemCompleted, false);
            setOnItem(card, TaskItem::kItemCompletedDTS, QString());
        }
        break;
    case ViewStyle::Dashboard:
        completeStateChangedForTasks(reopened);
        break;
    default:
        break;
    }
}

void AIActionMapWidget::toggleCompletedForIndex(const QModelIndex &itemindex)
{
    // The deferred twin takes no arguments, so the index reaches it through this member.
    _toggleCompletedIndex = inspectedTaskIndex(liveIndexOf(itemindex));
    deferToTwin(kNodeReloadDelay, &AIActionMapWidget::_toggleCompletedForIndex);
}

void AIActionMapWidget::_toggleCompletedForIndex()
{
    const QModelIndex index = _toggleCompletedIndex;
    if (_readOnly || !makeEditable(index))
        return;
    ActionModel *model = modelOf(index);
    // Read before the toggle: the question in toggleToCompleted can leave the index without its
    // row, while the uid still serves the signals below.
    const QString uid = cellText(index, ActionModel::UIDColumn);
    if (isCompletedText(cellText(index, ActionModel::CompletedDateColumn)))
        toggleToOpen(model, index, uid);
    else
        toggleToCompleted(model, index, uid);
    emit itemCountInListChanged(uid, QString());
    emit itemCountInListChanged(QString(), SpecialLists::GlobalCompleted);
    updateTopViewTotals();
}

// Without open subtasks this is an ordinary completion of one row. With them the user either
// completes the whole subtree, without an undo record, or leaves everything as it is.
void AIActionMapWidget::toggleToCompleted(ActionModel *model, const QModelIndex &index, const QString &uid)
{
    if (!model->hasOpenSubtasks(uid)) {
        completeItemAtIndex(index, false);
        return;
    }
    const HeldRow held(index);
    const int answer = askQuestion(
        tr("Open subtasks found"), tr("Open subtasks found"),
        tr("There are still open subtasks for the task you want to complete.<br><br>Click 'Auto-Complete' to "
           "automatically mark all open subtasks as completed. This action cannot be undone."),
        QString(), QString(), tr("Cancel"), tr("Auto-Complete"));
    // The list may have been read again or released while the user chose.
    if (!held.model())
        return;
    if (answer != DialogService::Confirm) {
        // The check box shows the stored, open state again.
        reloadNodeSoon(held.resolve());
        return;
    }
    // Written by uid through the held model, so the row need not be found again after the
    // question.
    completeStateChangedForTasks(TaskCompletion(held.model()).completeTask(uid, true).uids);
}

// With closed supertasks the whole chain is reopened in one write; otherwise only this row's date
// is cleared.
void AIActionMapWidget::toggleToOpen(ActionModel *model, const QModelIndex &index, const QString &uid)
{
    if (model->hasClosedSupertasks(uid)) {
        QStringList uids{uid};
        uids << model->supertaskListForUID(uid);
        const TaskCompletion::Outcome reopened = TaskCompletion(model).reopenTasks(uids);
        recordReopening(uid, reopened);
        completeStateChangedForTasks(reopened.uids);
        return;
    }
    // Kept for the undo record before the next line clears it.
    const QString completed = cellText(index, ActionModel::CompletedDateColumn);
    if (!model->setData(completedCell(index), QVariant(QDateTime()), Qt::EditRole))
        return;
    recordReopening(uid, completed, QVariantMap());
    reloadNodeSoon(index);
    // The chain above announces its contexts through completeStateChangedForTasks; the single row
    // has to refresh their counts here.
    reloadContextCountForContextUIDList(model->getContextUIDListForItemUID(uid, kAll));
}
