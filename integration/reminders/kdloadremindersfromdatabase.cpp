/*
 * Turns the dated tasks of a day into pop-ups and one morning notification. registerNotifications
 * reads today's events into m_queue and arms the reminder timer; its firing shows what came due
 * and arms the timer again from the same queue, which stays as it is until the next registration.
 * m_lastCheck links the rounds: arming sets it, and the next firing looks from there up to its own
 * time. The briefing runs beside this with a timer of its own and shares the task query and the
 * settings mask.
 */
#include "integration/reminders/kdloadremindersfromdatabase.h"

#include "data/tasks/speciallists.h"
#include "integration/reminders/kdofficepopupwindow.h"
#include "integration/reminders/reminderrules.h"
#include "platform/desktopnotifications.h"
#include "platform/viewclock.h"
#include "platform/viewtimer.h"

#include <QIcon>
#include <QSqlDatabase>

#include <limits>
#include <utility>

namespace {
const char kIcon[] = ":/DialogAndEditorIcons/png/CheckmarkWhite75px.png";
}

KDLoadRemindersFromDatabase::KDLoadRemindersFromDatabase(QObject *parent)
    : QObject(parent)
{
    connect(DesktopNotifications::instance(), &DesktopNotifications::activated, this,
            &KDLoadRemindersFromDatabase::briefingInvoked);
}

KDLoadRemindersFromDatabase::~KDLoadRemindersFromDatabase() = default;

// Nothing is registered with the desktop ahead of time here.
void KDLoadRemindersFromDatabase::clearAllRegisteredNotifications()
{
}

// The reminder queue and the briefing both take their events from this list, so they agree on what
// belongs to a day. The caller owns the model.
std::unique_ptr<ActionModel> KDLoadRemindersFromDatabase::nextStepsModel(const QDate &day, int mask)
{
    ListModelRequest request;
    request.list = SpecialLists::InternalReviewNextSteps;
    request.from = QDateTime(day, QTime(0, 0));
    request.till = QDateTime(day, QTime(23, 59));
    request.sortOrder = 3;
    request.inPlaceSubfolders = 3;
    request.reviewScope = mask;
    return std::unique_ptr<ActionModel>(request.build(QSqlDatabase::database(QStringLiteral("MASTER"))));
}

// The queue is read from the new model before the timer is armed, since arming looks for the next
// time in m_queue.
void KDLoadRemindersFromDatabase::registerNotifications()
{
    ++m_registrations;
    const int mask = ReminderRules::settingsMask();
    m_model = nextStepsModel(ViewClock::currentDateTime().date(), mask);
    m_queue = m_model->getNotificationListForModel();
    loadNextReminderTimerFromQueue();
}

// Without a next time the timer of an earlier queue is stopped.
void KDLoadRemindersFromDatabase::loadNextReminderTimerFromQueue()
{
    const QDateTime now = ViewClock::currentDateTime();
    const QDateTime next = ReminderRules::nextTime(m_queue, now, ReminderRules::settingsMask());
    // The next firing counts events as due from this moment on, even if no timer is armed now.
    m_lastCheck = now;
    if (next.isValid())
        setNextReminderTimer(next);
    else if (m_timer)
        m_timer->stop();
}

qint64 KDLoadRemindersFromDatabase::msecsUntil(const QDateTime &time)
{
    // A time already past gives 0, so the timer fires at the next chance. The upper bound, about
    // 24.8 days, keeps the cast to int in replaceTimer from overflowing.
    return qBound<qint64>(0, ViewClock::currentDateTime().msecsTo(time), std::numeric_limits<int>::max());
}

// A new precise timer to that time in place of the one before, which may be
// the timer whose handler runs now.
ViewTimer *KDLoadRemindersFromDatabase::replaceTimer(ViewTimer *previous, const QDateTime &time,
                                                     void (KDLoadRemindersFromDatabase::*handler)())
{
    // deleteLater keeps the old timer alive until control is back in the event loop, so a handler
    // it called can return through it; stop keeps it silent until then.
    if (previous) {
        previous->stop();
        previous->deleteLater();
    }
    auto *timer = new ViewTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &ViewTimer::timeout, this, handler);
    timer->start(int(msecsUntil(time)));
    return timer;
}

void KDLoadRemindersFromDatabase::setNextReminderTimer(const QDateTime &time)
{
    m_timer = replaceTimer(m_timer, time, &KDLoadRemindersFromDatabase::nextReminderTimerFired);
}

void KDLoadRemindersFromDatabase::nextReminderTimerFired()
{
    if (m_timer)
        m_timer->stop();
    const QDateTime now = ViewClock::currentDateTime();
    // The mask is asked for again here, not kept from registration, so this firing goes by the
    // present answer.
    const int mask = ReminderRules::settingsMask();
    for (const ActionModel::NotificationEvent &event : qAsConst(m_queue)) {
        if (ReminderRules::isShown(ReminderRules::firingKind(event, m_lastCheck, now), mask))
            showNotification(event);
    }
    // This has to follow the loop: it moves m_lastCheck forward. With a last check at 09:00 and a
    // firing at 09:30, the loop must still see 09:00, or the events between the two would count as
    // seen.
    loadNextReminderTimerFromQueue();
}

void KDLoadRemindersFromDatabase::showNotification(const ActionModel::NotificationEvent &event)
{
    showNotification(event.name.isEmpty() ? tr("untitled") : event.name,
                     event.projectName.isEmpty() ? tr("No project assigned.") : event.projectName,
                     event.note.isEmpty() ? tr("No description available.") : event.note, event.uid,
                     event.projectUID);
}

void KDLoadRemindersFromDatabase::showNotification(const QString &title, const QString &subtitle,
                                                   const QString &content, const QString &taskuid,
                                                   const QString &projectuid)
{
    Q_UNUSED(projectuid)
    const int displayTime = ReminderRules::displayTime(ReminderRules::displayTimeSetting());
    KDOfficePopupWindow *popup = KDOfficePopupWindow::showPopup(QIcon(QLatin1String(kIcon)), title, subtitle,
                                                                content, displayTime, true);
    // The object name carries the task's uid to officePopupClicked, which gets just the pop-up.
    popup->setObjectName(taskuid);
    connect(popup, &KDOfficePopupWindow::popupClicked, this, &KDLoadRemindersFromDatabase::officePopupClicked);
    // Closed pop-ups delete themselves and leave null pointers behind; dropping them here keeps
    // the list from growing with each reminder.
    m_popups.removeAll(QPointer<KDOfficePopupWindow>());
    m_popups << popup;
}

void KDLoadRemindersFromDatabase::closeAllPopups()
{
    // The list is emptied before the first pop-up closes, so nothing that closing sets off can
    // change the list being walked.
    const QList<QPointer<KDOfficePopupWindow>> shown = std::exchange(m_popups, {});
    for (const QPointer<KDOfficePopupWindow> &popup : shown) {
        if (popup)
            popup->closePopup();
    }
}

// The uid is read before the pop-up goes.
void KDLoadRemindersFromDatabase::officePopupClicked(KDOfficePopupWindow *popup)
{
    const QString uid = popup->objectName();
    popup->closePopup();
    emit reminderPopupActivated(uid);
}

// Every edit registers again, and the briefing's day is mostly tomorrow:
// its events are read when it is first asked for or delivered, not at each
// registration.
void KDLoadRemindersFromDatabase::registerDailyBriefing()
{
    const QDateTime time = DailyBriefing::briefingTime(ViewClock::currentDateTime());
    m_briefingTime = time;
    // Drops the briefing composed for the earlier time; the next call of briefing() composes one
    // for m_briefingTime.
    m_briefingComposed = false;
    m_briefingTimer = replaceTimer(m_briefingTimer, time, &KDLoadRemindersFromDatabase::deliverDailyBriefing);
}

DailyBriefing KDLoadRemindersFromDatabase::briefing() const
{
    // Before the first registration the time is invalid, and the empty default briefing is
    // returned without a query. The cache members are mutable so that this can stay const.
    if (!m_briefingComposed && m_briefingTime.isValid()) {
        const std::unique_ptr<ActionModel> model = nextStepsModel(m_briefingTime.date(), ReminderRules::settingsMask());
        m_briefing = DailyBriefing::compose(m_briefingTime, model->getNotificationListForModel());
        m_briefingComposed = true;
    }
    return m_briefing;
}

bool KDLoadRemindersFromDatabase::isBriefingWaiting() const
{
    return m_briefingTimer && m_briefingTimer->isActive();
}

void KDLoadRemindersFromDatabase::deliverDailyBriefing()
{
    const DailyBriefing due = briefing();
    // The stored time goes along as the tag, and briefingInvoked passes it on when the user
    // activates the notification.
    DesktopNotifications::instance()->notify(due.title, due.countText + QLatin1Char('\n') + due.body,
                                             due.storedTime);
}

void KDLoadRemindersFromDatabase::briefingInvoked(const QString &tag)
{
    if (!tag.isEmpty())
        emit dailyBriefingActivated(tag);
}
