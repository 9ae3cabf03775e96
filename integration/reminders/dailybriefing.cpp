#include "integration/reminders/dailybriefing.h"

#include "data/values/kdhelper.h"

#include <QCoreApplication>

namespace {
// The context lupdate gives the tr() calls of this class's functions.
QString tr(const char *text)
{
    return QCoreApplication::translate("DailyBriefing", text);
}

const QTime kBriefingTime(8, 55);

// The date that puts the event on the day: an event may be due by its
// start or due date alone.
QDateTime eventTime(const ActionModel::NotificationEvent &event)
{
    for (const QDateTime &date : {event.instanceDate, event.reviewDate, event.startDate, event.dueDate}) {
        if (date.isValid())
            return date;
    }
    return QDateTime();
}
}

QDateTime DailyBriefing::briefingTime(const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    const QDate day = local.time() < kBriefingTime ? local.date() : local.date().addDays(1);
    return QDateTime(day, kBriefingTime);
}

DailyBriefing DailyBriefing::compose(const QDateTime &time, const QList<ActionModel::NotificationEvent> &events)
{
    DailyBriefing briefing;
    briefing.day = time.date();
    briefing.time = time;
    briefing.storedTime = KDHelper::dateTimeToSQLString(time);
    briefing.title = tr("Daily Briefing");
    if (events.isEmpty())
        briefing.countText = tr("You have no events today.");
    else if (events.size() == 1)
        briefing.countText = tr("You have one event today.");
    else
        briefing.countText = tr("You have %1 events today.").arg(events.size());
    briefing.body = tr("Tap to access your daily briefing.");
    if (!events.isEmpty()) {
        const ActionModel::NotificationEvent &first = events.first();
        // Notification servers read the body as markup: a name shows as typed.
        const QString name = first.name.isEmpty() ? tr("untitled") : first.name.toHtmlEscaped();
        briefing.body = tr("Your first event is ") + QLatin1Char('\'') + name + QLatin1Char('\'') + QLatin1Char(' ')
            + tr("at") + QLatin1Char(' ') + eventTime(first).toString(QStringLiteral("HH:mm"))
            + QStringLiteral(". ") + briefing.body;
    }
    return briefing;
}
