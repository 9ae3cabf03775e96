/*
 * Turns picked menu entries into field writes on the selected rows, or into signals that ask
 * another controller to act. The type, priority, colour, duration and progress slots pass through
 * selectionSetFieldToValue, writeField and writeRows to one TaskFieldWrites call, and announce
 * then reports the written rows. The flag toggle joins that path at writeRows, or writes the
 * target alone. Model, selection and target are shared state from the building of the menu and are
 * read when a slot runs, so guards come before their use. The add slots differ: they emit from a
 * timer.
 */
#include "views/dock/aiactiondockcontextmenuproxy.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/taskfieldwrites.h"
#include "data/values/kdhelper.h"
#include "views/dock/contextmenuvalues.h"
#include "views/map/rowselection.h"
#include "platform/viewclock.h"
#include "platform/viewtimer.h"

#include <QAction>
#include <QItemSelectionModel>

#include <functional>

// The slots of the menu entries and the writes on the selection. They run
// inside the menu's event loop and act on the state stored when it was
// built; once its model is gone they do nothing.

namespace {
// Milliseconds between picking an add entry and the emit of its signal; the picked slot itself
// returns at once.
const int kAddDelayMs = 10;
}

// The selected rows of the stored model; rows of any other model are not
// ours to write.
QModelIndexList AIActionDockContextMenuProxy::selectedRows() const
{
    QModelIndexList rows;
    // Both are weak pointers that turn null when their object is destroyed, so an empty list also
    // means that the model is gone. Slots that test only for an empty list rely on this.
    if (!m_model || !m_selectionModel)
        return rows;
    for (const QModelIndex &row : RowSelection::rows(m_selectionModel)) {
        // A selection model can be given another model while m_model stays as stored, so each row
        // is checked by itself.
        if (row.model() == m_model)
            rows << row;
    }
    return rows;
}

void AIActionDockContextMenuProxy::selectionSetFieldToValue(const QString &field, const QVariant &value,
                                                            bool emitUpdateSignal)
{
    writeField(field, value, emitUpdateSignal);
}

// One statement and one change-log row per written row, all in one
// transaction; rows of read-only projects are skipped. The rows are
// announced once the transaction has ended.
void AIActionDockContextMenuProxy::writeField(const QString &field, const QVariant &value, bool emitUpdateSignal)
{
    // The lambda holds value by reference, so it is valid only while this call runs and must not
    // be kept for later.
    writeRows(field, [&value](const QModelIndex &) { return value; }, emitUpdateSignal);
}

void AIActionDockContextMenuProxy::writeRows(const QString &field,
                                             const std::function<QVariant(const QModelIndex &)> &valueFor,
                                             bool emitUpdateSignal)
{
    // valueFor gets the index of a cell and returns its new value, so it can work from the present
    // one through data(), as the flag toggle does. The rows are collected before the write starts.
    announce(TaskFieldWrites(m_model).write(selectedRows(), field, valueFor), emitUpdateSignal);
}

// A failed write stored nothing and its rows show what is stored: they
// are announced all the same.
void AIActionDockContextMenuProxy::announce(const TaskFieldWrites::Outcome &outcome, bool emitUpdateSignal)
{
    if (!emitUpdateSignal)
        return;
    // Handling one signal may remove rows, so each persistent index is tested just before its own
    // emit, not all of them beforehand.
    for (const QPersistentModelIndex &row : outcome.rows) {
        if (row.isValid())
            emit updateItemDisplay(row);
    }
}

// --- review dates ---

void AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToHourMenu(QAction *tAction)
{
    if (!m_model || !tAction)
        return;
    // The first character is the segment and the hour starts at the third; the character between
    // is ignored. Data such as "2:15" gives segment 2 and hour 15, so the review falls two days
    // from now at 15:00. Text that is no number reads as 0.
    const QString data = tAction->data().toString();
    const int segment = data.left(1).toInt();
    const int hour = data.mid(2).toInt();
    QDateTime review = reviewDTSForSegment(segment);
    // The segment's date-time carries the present time of day; this replaces all of it, minutes
    // and seconds included.
    review.setTime(QTime(hour, 0));
    emit setReviewDateForSelectionRequested(review);
}

void AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToDateMenu(QAction *tAction)
{
    if (!m_model || !tAction)
        return;
    QDateTime review = tAction->data().toDateTime();
    // The entry supplies the day and the clock supplies the hour, cut to the full hour: a pick
    // made at 14:37 gives 14:00 on the chosen day.
    review.setTime(QTime(ViewClock::currentDateTime().time().hour(), 0));
    emit setReviewDateForSelectionRequested(review);
}

void AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToSomeday()
{
    // No date is sent as a null date-time, so receivers of this signal must accept one.
    if (m_model)
        emit setReviewDateForSelectionRequested(QDateTime());
}

// --- type, priority, colour, flag ---

void AIActionDockContextMenuProxy::selectedItemMakeAction()
{
    selectedItemAIDChanged(0);
}

void AIActionDockContextMenuProxy::selectedItemMakeInformation()
{
    selectedItemAIDChanged(1);
}

void AIActionDockContextMenuProxy::selectedItemMakeDecision()
{
    selectedItemAIDChanged(2);
}

void AIActionDockContextMenuProxy::selectedItemAIDChanged(int aid)
{
    // The three type slots above end here with 0, 1 or 2; the number is stored as it is given.
    selectionSetFieldToValue(QStringLiteral("task_type"), aid);
}

void AIActionDockContextMenuProxy::selectedItemMakePriorityLow()
{
    // The four priority slots store ranks that rise from 0 for low to 3 for high.
    selectionSetFieldToValue(QStringLiteral("priority"), 0);
}

void AIActionDockContextMenuProxy::selectedItemMakePriorityNormal()
{
    selectionSetFieldToValue(QStringLiteral("priority"), 1);
}

void AIActionDockContextMenuProxy::selectedItemMakePriorityMedium()
{
    selectionSetFieldToValue(QStringLiteral("priority"), 2);
}

void AIActionDockContextMenuProxy::selectedItemMakePriorityHigh()
{
    selectionSetFieldToValue(QStringLiteral("priority"), 3);
}

void AIActionDockContextMenuProxy::colorMarkerSelected(QAction *markerAction)
{
    if (!markerAction || selectedRows().isEmpty())
        return;
    // The entry's text is the key for the colour, so the menu's labels and the mapping in
    // ContextMenuValues must change together. The result is stored in the consulted field.
    selectionSetFieldToValue(QStringLiteral("consulted"), ContextMenuValues::colorMarkerForText(markerAction->text()));
}

// One selected row: the target's flag bit flips, the urgent bit stays.
// Several: every row becomes flagged and keeps its urgent bit.
void AIActionDockContextMenuProxy::selectedItemToggleFlagging()
{
    if (!m_model || !m_target.isValid())
        return;
    if (selectedRows().size() != 1) {
        // Setting the lowest bit is the same however often it is done: 0 becomes 1, 2 becomes 3,
        // and 1 and 3 stay. A mixed selection therefore ends up flagged throughout.
        writeRows(QStringLiteral("flagged"), [](const QModelIndex &cell) { return cell.data().toInt() | 1; }, true);
        return;
    }
    // Exclusive or turns only the lowest bit: 2 becomes 3, and 3 becomes 2 again. The row written
    // is the stored target, not one read from the selection.
    announce(TaskFieldWrites(m_model).write({QModelIndex(m_target)}, QStringLiteral("flagged"),
                                            [](const QModelIndex &cell) { return cell.data().toInt() ^ 1; }),
             true);
}

// --- value submenus ---

void AIActionDockContextMenuProxy::durationSelected(QAction *action)
{
    if (!action || selectedRows().isEmpty())
        return;
    const QString duration = ContextMenuValues::durationForText(action->text());
    // False holds back updateItemDisplay for these rows; the duration signal below is the only
    // notice sent, and it follows the write.
    selectionSetFieldToValue(QStringLiteral("duration"), duration, false);
    emit setDurationForSelectionRequested(duration);
}

void AIActionDockContextMenuProxy::progressSelected(QAction *action)
{
    if (!action || selectedRows().isEmpty())
        return;
    const int progress = ContextMenuValues::progressForText(action->text());
    // Unlike a duration, progress is announced twice: row by row through updateItemDisplay, then
    // once for the selection.
    selectionSetFieldToValue(QStringLiteral("progresspercent"), progress);
    emit setProgressForSelectionRequested(progress);
}

// --- requests ---

void AIActionDockContextMenuProxy::edit()
{
    if (m_model)
        emit editSelectedItemRequested();
}

void AIActionDockContextMenuProxy::showTaskInspector()
{
    emit showTaskInspectorRequested();
}

void AIActionDockContextMenuProxy::showCommentInspector()
{
    // The target may be a cell in any column, so the uid is read from its sibling in the uid
    // column of the same row.
    if (m_model && m_target.isValid())
        emit showCommentInspectorRequested(m_target.sibling(m_target.row(), ActionModel::UIDColumn).data().toString());
}

void AIActionDockContextMenuProxy::gotoSelectedItemsProject()
{
    // A valid index without an internal pointer is turned away too, before any column of its row
    // is read.
    if (!m_model || !m_target.isValid() || !QModelIndex(m_target).internalPointer())
        return;
    emit goToProjectRequested(
        m_target.sibling(m_target.row(), ActionModel::getColumnIndexForField(QStringLiteral("aiprojects_uid")))
            .data()
            .toString());
}

void AIActionDockContextMenuProxy::convertSelectedItemToProject()
{
    if (!m_model || !m_target.isValid() || !QModelIndex(m_target).internalPointer())
        return;
    const QString uid = m_target.sibling(m_target.row(), ActionModel::UIDColumn).data().toString();
    // A row without a uid sends no request, as the receiver would have nothing to find the task
    // by.
    if (!uid.isEmpty())
        emit convertItemToProjectRequested(uid);
}

void AIActionDockContextMenuProxy::contextMenuAddAttachment()
{
    if (m_model)
        emit addAttachmentToSelection();
}

void AIActionDockContextMenuProxy::contextMenuSaveAttachments()
{
    if (m_model)
        emit saveAttachmentsForSelectionRequested();
}

void AIActionDockContextMenuProxy::contextMenuDeleteSelectedItem()
{
    if (m_model)
        emit delSelectedItemRequested();
}

// The new task is made once the menu has closed.
void AIActionDockContextMenuProxy::contextMenuAddAction()
{
    // The later signal carries no row or uid, so it does not depend on the target or selection of
    // the menu.
    ViewTimer::singleShot(kAddDelayMs, this, &AIActionDockContextMenuProxy::_contextMenuAddAction);
}

void AIActionDockContextMenuProxy::contextMenuAddInformation()
{
    ViewTimer::singleShot(kAddDelayMs, this, &AIActionDockContextMenuProxy::_contextMenuAddInformation);
}

void AIActionDockContextMenuProxy::contextMenuAddDecision()
{
    ViewTimer::singleShot(kAddDelayMs, this, &AIActionDockContextMenuProxy::_contextMenuAddDecision);
}

void AIActionDockContextMenuProxy::_contextMenuAddAction()
{
    emit newItemAsAction();
}

void AIActionDockContextMenuProxy::_contextMenuAddInformation()
{
    emit newItemAsInformation();
}

void AIActionDockContextMenuProxy::_contextMenuAddDecision()
{
    emit newItemAsDecision();
}
