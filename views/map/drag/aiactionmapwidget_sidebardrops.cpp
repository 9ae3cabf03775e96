#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "views/kdqmlhelper.h"
#include "views/map/drag/dragformats.h"
#include "views/undoredoobject.h"

#include <QTimer>

// Tasks dropped on the filter bar's date and duration buttons: a period
// button reschedules their review to the end of its period, a duration
// button gives them its upper minute value. One undo record per task.
// Links, promised files and calendar entries are handed on to the list
// controller with the button's review date or duration.

namespace {
const int kReloadDelay = 50;
const QString kReviewField = QStringLiteral("review_dt");
const QString kDurationField = QStringLiteral("duration");

// The review date a period button gives: the end of its period at 09:00.
QDateTime reviewForPeriod(const QDateTime &start, const QDateTime &end)
{
    const QDateTime last = end.isValid() ? end : start;
    return QDateTime(last.date(), QTime(9, 0));
}
}

QString AIActionMapWidget::sidebarDropTaskUID(const QString &uid, bool shownOnly)
{
    const QModelIndex index = _model->indexForUID(uid, QString());
    QString resolved;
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
    const bool period = start.isValid() || end.isValid();
    if (!period && duration < 0 && durationEnd < 0)
        return;
    const QString field = period ? kReviewField : kDurationField;
    const QDateTime review = reviewForPeriod(start, end);
    const QString value = period ? KDHelper::dateTimeToSQLString(review) : QString::number(durationEnd);
    for (const QString &uid : uids) {
        const QString old = period ? _model->getReviewDateForUID(uid) : _model->getDurationForUID(uid);
        emit undoableActionTriggered(new UndoRedoObject(UndoRecordKind::DateOrDuration, uid, field, old, value, this));
    }
    if (uids.size() == 1)
        period ? _model->setReviewDateForUID(review, uids.first()) : _model->setDurationForUID(value, uids.first());
    else
        period ? _model->setReviewDateForUIDList(review, uids) : _model->setDurationForUIDList(value, uids);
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
        const QString uid = sidebarDropTaskUID(itemUID, true);
        if (!uid.isEmpty())
            uids << uid;
    }
    dropTasksOnSidebar(start, end, duration, durationEnd, uids, forceReload);
}

// --- links, promised files and calendar entries on a button ---

namespace {
const int kBarHandOffDelay = 10;

// A period button gives its start (or end) as the review date, a duration
// button its upper (or lower) minute value.
DropOverrides overridesForButton(const QDateTime &start, const QDateTime &end, int duration, int durationEnd)
{
    DropOverrides overrides;
    overrides.review = start.isValid() ? start : end;
    if (durationEnd >= 0)
        overrides.duration = durationEnd;
    else if (duration >= 0)
        overrides.duration = duration;
    return overrides;
}

DropOverrides inboxOverridesForButton(const QDateTime &start, const QDateTime &end, int duration, int durationEnd)
{
    DropOverrides overrides = overridesForButton(start, end, duration, durationEnd);
    overrides.project = SpecialLists::GlobalInbox;
    overrides.dropOnTopView = true;
    return overrides;
}
}

void AIActionMapWidget::dropURLOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                                         const QString &url, const QString &urlname, const QString &comment)
{
    if (_readOnly)
        return;
    queueDropHandOff(DragFormats::linksDrop(url, urlname, comment), QPointF(), Qt::LinkAction, kBarHandOffDelay,
                     inboxOverridesForButton(start, end, duration, durationEnd));
}

void AIActionMapWidget::dropPromisedFileOnSidebar(const QDateTime &start, const QDateTime &end, int duration,
                                                  int durationEnd, const QString &urlcount,
                                                  const QString &contenttype, const QString &encodedurls)
{
    if (_readOnly)
        return;
    queueDropHandOff(DragFormats::promisedFilesDrop(urlcount, contenttype, encodedurls), QPointF(), Qt::LinkAction,
                     kBarHandOffDelay, inboxOverridesForButton(start, end, duration, durationEnd));
}

// The list controller puts the entry's task at the top of the shown list.
void AIActionMapWidget::dropKDCALOnSidebar(const QDateTime &start, const QDateTime &end, int duration,
                                           int durationEnd, const QString &url, const QString &urlname,
                                           const QString &comment)
{
    Q_UNUSED(comment)
    if (_readOnly)
        return;
    queueDropHandOff(DragFormats::calendarEntryDrop(urlname, url), QPointF(), Qt::LinkAction, kBarHandOffDelay,
                     overridesForButton(start, end, duration, durationEnd));
}
