/*
 * Applies a drop on a sidebar button to the tasks dropped there. Both drop slots first end a
 * running edit and clear the selection, then return if the widget is read-only, nothing was
 * dropped or there is no model. Each uid goes through sidebarDropTaskUID, which returns an empty
 * string for a task that may not be changed, and the rest reach dropTasksOnSidebar. That method
 * picks one field for the whole batch and emits the undo records before it writes to the model,
 * because the records need the old values.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "views/kdqmlhelper.h"
#include "views/undoredoobject.h"

#include <QTimer>

// Tasks dropped on the filter bar's date and duration buttons: a period
// button reschedules their review to the end of its period, a duration
// button gives them its upper minute value. One undo record per task.

namespace {
const int kBarDropAction = 7;
const int kReloadDelay = 50;
const QString kReviewField = QStringLiteral("review_dt");
const QString kDurationField = QStringLiteral("duration");

// The review date a period button gives: the end of its period at 09:00.
QDateTime reviewForPeriod(const QDateTime &start, const QDateTime &end)
{
    // A period from 3 to 9 March gives 9 March at 09:00; with only a start of 3 March it gives 3
    // March. Two invalid dates give an invalid result, which the caller leaves unused on a
    // duration drop.
    const QDateTime last = end.isValid() ? end : start;
    return QDateTime(last.date(), QTime(9, 0));
}
}

QString AIActionMapWidget::sidebarDropTaskUID(const QString &uid, bool shownOnly)
{
    const QModelIndex index = _model->indexForUID(uid, QString());
    QString resolved;
    // A row that is missing or cannot be made editable yields nothing when shownOnly is set;
    // otherwise the uid passed in is tried as it stands.
    if (index.isValid() && makeEditable(index))
        resolved = uidOf(index);
    else if (!shownOnly)
        resolved = uid;
    // Whatever list shows it, only the task's own project decides.
    return !resolved.isEmpty() && taskIsWritable(resolved) ? resolved : QString();
}

void AIActionMapWidget::dropTasksOnSidebar(const QDateTime &start, const QDateTime &end, int duration,
                                           int durationEnd, const QStringList &uids, bool forceReload)
{
    if (uids.isEmpty())
        return;
    // One valid date is enough to make this a review drop, and the duration arguments are then
    // ignored.
    const bool period = start.isValid() || end.isValid();
    if (!period && duration < 0 && durationEnd < 0)
        return;
    const QString field = period ? kReviewField : kDurationField;
    const QDateTime review = reviewForPeriod(start, end);
    const QString value = period ? KDHelper::dateTimeToSQLString(review) : QString::number(durationEnd);
    for (const QString &uid : uids) {
        // Read before the setters below run; afterwards the record would hold the new value as the
        // old one.
        const QString old = period ? _model->getReviewDateForUID(uid) : _model->getDurationForUID(uid);
        emit undoableActionTriggered(new UndoRedoObject(kBarDropAction, uid, field, old, value, this));
    }
    if (uids.size() == 1)
        period ? _model->setReviewDateForUID(review, uids.first()) : _model->setDurationForUID(value, uids.first());
    else
        period ? _model->setReviewDateForUIDList(review, uids) : _model->setDurationForUIDList(value, uids);
    // Without forceReload the values are written, but this method refreshes no view.
    if (!forceReload)
        return;
    _model->reloadItems();
    scheduleReload(kReloadDelay);
    if (KDQMLHelper::isMyDayViewVisible())
        KDQMLHelper::updateMyDayModel();
}

void AIActionMapWidget::dropItemOnSidebar(const QDateTime &start, const QDateTime &end, int duration,
                                          int durationEnd, const QString &itemUID, const QString &projectUID,
                                          bool forceReload)
{
    Q_UNUSED(projectUID)
    endEdit(true);
    clearSelection();
    if (_readOnly || itemUID.isEmpty() || !_model)
        return;
    // With false, a task that has no row in the model can still be dropped, as long as its project
    // is writable.
    const QString uid = sidebarDropTaskUID(itemUID, false);
    if (!uid.isEmpty())
        dropTasksOnSidebar(start, end, duration, durationEnd, {uid}, forceReload);
}

void AIActionMapWidget::dropItemListOnSidebar(const QDateTime &start, const QDateTime &end, int duration,
                                              int durationEnd, const QStringList &itemUIDs, bool forceReload)
{
    endEdit(true);
    clearSelection();
    if (_readOnly || itemUIDs.isEmpty() || !_model)
        return;
    QStringList uids;
    for (const QString &itemUID : itemUIDs) {
        // With true, uids without an editable row are left out and the others still go through. If
        // none remain, dropTasksOnSidebar returns at its first check.
        const QString uid = sidebarDropTaskUID(itemUID, true);
        if (!uid.isEmpty())
            uids << uid;
    }
    dropTasksOnSidebar(start, end, duration, durationEnd, uids, forceReload);
}
