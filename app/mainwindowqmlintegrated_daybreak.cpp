/*
 * Keeps whatever depends on the current date in step with it: a single-shot timer, a change of
 * zone or the application becoming active leads to dayBreakUpdate, which refreshes the dock, arms
 * the next timer and then brings badge, reminders and My Day up to date. Reminder requests pass
 * one pending flag, so a burst ends in a single registration. The remaining methods turn stored
 * settings into the badge number and the quick-add hot key of the taskbar object.
 */
#include "app/mainwindowqmlintegrated.h"

#include "app/preferenceshandler.h"
#include "app/startupglobals.h"
#include "data/db/kddebugstream.h"
#include "data/tasks/actionmodel.h"
#include "integration/reminders/kdloadremindersfromdatabase.h"
#include "integration/windowstaskbar.h"
#include "platform/localzonecache.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/aiquickaddinspector.h"
#include "views/kdmydayhandler.h"
#include "views/map/aiactionmapwidget.h"

#include <QTimer>

// The day-break timer, the taskbar badge and the quick-add hot key.

namespace {
const char kNextSteps[] = "INTERNAL REVIEW NEXT STEPS";
const char kInbox[] = "GLOBAL INBOX";

}

// The first instant whose local date is the next day. Usually midnight;
// where a zone skips midnight the day begins at the end of the gap. A
// search over the instants keeps it right in either case.
int MainWindowQMLIntegrated::msecsToNextLocalMidnight(const QDateTime &now)
{
    const QDate nextDay = now.date().addDays(1);
    qint64 low = 0;                         // still today
    // No local day lasts 26 hours, even with an hour put back, so the answer lies between the two
    // bounds. Halving 93,600,000 ms takes at most 27 rounds, and the result fits an int.
    qint64 high = qint64(26) * 3600 * 1000; // surely the next day
    while (high - low > 1) {
        const qint64 middle = (low + high) / 2;
        if (now.addMSecs(middle).date() >= nextDay)
            high = middle;
        else
            low = middle;
    }
    return int(qMax<qint64>(1, high));
}

void MainWindowQMLIntegrated::setNextDaybreakTimer()
{
    kdDebug() << "MainWindowQMLIntegrated::setNextDaybreakTimer";
    // One timer at a time: the one armed before goes with its successor.
    delete m_daybreakTimer;
    m_daybreakTimer = new QTimer(this);
    // Single shot because days differ in length: a change of clocks makes one of 23 or 25 hours,
    // so dayBreakUpdate measures the wait afresh.
    m_daybreakTimer->setSingleShot(true);
    connect(m_daybreakTimer, &QTimer::timeout, this, &MainWindowQMLIntegrated::dayBreakUpdate);
    m_daybreakTimer->start(msecsToNextLocalMidnight(QDateTime::currentDateTime()));
}

// A new system zone can move today and the next day break.
void MainWindowQMLIntegrated::followLocalZoneChanges()
{
    if (LocalZoneCache *zone = LocalZoneCache::instance())
        connect(zone, &LocalZoneCache::zoneChanged, this, &MainWindowQMLIntegrated::dayBreakUpdate,
                Qt::UniqueConnection);
}

void MainWindowQMLIntegrated::dayBreakUpdate()
{
    kdDebug() << "MainWindowQMLIntegrated::dayBreakUpdate";
    // An activation or a zone change arrives while the timer is still running.
    if (m_daybreakTimer && m_daybreakTimer->isActive())
        m_daybreakTimer->stop();
    if (m_actionDockWidget)
        m_actionDockWidget->dayBreakUpdate(true);
    setNextDaybreakTimer();
    updateAppBadge();
    // updateAppBadge has just asked for the same, so the pending flag turns this request away.
    reloadReminders();
    if (globalIsMyDayViewVisible())
        globalMyDayHandler()->updateModelForMyDay();
}

void MainWindowQMLIntegrated::applicationStateChanged(Qt::ApplicationState state)
{
    // Becoming active also catches up on a date change the timer could not report in time, as when
    // the machine slept.
    if (!m_startingUp && state == Qt::ApplicationActive)
        dayBreakUpdate();
}

// Every count, date and title signal asks; an edit or a drop sends several
// at once. Posted events are delivered before timers in the same pass, so
// the registration comes before the reminder timer can fire again.
void MainWindowQMLIntegrated::reloadReminders()
{
    kdDebug() << "MainWindowQMLIntegrated::reloadReminders";
    if (!m_reminders || m_remindersReloadPending)
        return;
    m_remindersReloadPending = true;
    QMetaObject::invokeMethod(
        this,
        [this]() {
            // Cleared before the work, so a request raised during it is posted anew and not lost.
            m_remindersReloadPending = false;
            m_reminders->clearAllRegisteredNotifications();
            m_reminders->registerNotifications();
            m_reminders->registerDailyBriefing();
        },
        Qt::QueuedConnection);
}

int MainWindowQMLIntegrated::appBadgeCount(int mode) const
{
    const QDate today = QDate::currentDate();
    ActionModel *model = m_actionDockWidget ? m_actionDockWidget->model() : nullptr;
    switch (mode) {
    case 1:
    case 2: {
        if (!model)
            return 0;
        // On 10 March, mode 1 asks for 10 March 00:00 to 23:59; mode 2 passes a null start and
        // ends at 10 March 00:00, which leaves what came before today.
        const QDateTime from = mode == 1 ? QDateTime(today, QTime(0, 0)) : QDateTime();
        const QDateTime till = QDateTime(today, mode == 1 ? QTime(23, 59) : QTime(0, 0));
        return model->getCountForModel(QString(), QLatin1String(kNextSteps), ListKind::Project, 0, QString(), from,
                                       till, 0, 1, 0, QString(), QString(), -1, -1);
    }
    case 3:
        return sceneController() ? sceneController()->projectCounterForUID(QLatin1String(kInbox)) : 0;
    default:
        return 0;
    }
}

void MainWindowQMLIntegrated::updateAppBadge()
{
    kdDebug() << "MainWindowQMLIntegrated::updateAppBadge";
    // Ahead of the Windows test, because the reminders do not depend on the taskbar.
    reloadReminders();
    if (!isWindows7OrLater())
        return;
    const int count = appBadgeCount(PreferencesHandler::settingValue(QStringLiteral("appIconBadge"), 1).toInt());
    if (m_taskBar)
        m_taskBar->setBadge(count);
    AIActionMapWidget *scene = sceneController();
    if (scene && scene->currentListUID() == QLatin1String(kNextSteps))
        scene->reloadCalendarBarCounters();
}

// An empty result means no hot key, either switched off or without a letter. With nothing stored
// the defaults give Ctrl+Shift+A.
QString MainWindowQMLIntegrated::globalHotkeyText()
{
    auto flag = [](const char *key, int defaultValue) {
        return PreferencesHandler::settingValue(QLatin1String(key), defaultValue).toInt() > 0;
    };
    if (PreferencesHandler::settingValue(QStringLiteral("globalHotkeyQuickAdd"), 1).toInt() == 0)
        return QString();
    QStringList parts;
    if (flag("globalHotkeyQuickAddMeta", 0))
        parts << QStringLiteral("Meta");
    if (flag("globalHotkeyQuickAddAlt", 0))
        parts << QStringLiteral("Alt");
    if (flag("globalHotkeyQuickAddCtrl", 1))
        parts << QStringLiteral("Ctrl");
    if (flag("globalHotkeyQuickAddShift", 1))
        parts << QStringLiteral("Shift");
    QString letter = PreferencesHandler::settingValue(QStringLiteral("globalHotkeyQuickAddLetter"),
                                                      QStringLiteral("A")).toString();
    // QKeySequence knows the space key by its name, not by the character.
    if (letter == QLatin1String(" "))
        letter = QStringLiteral("Space");
    if (!letter.isEmpty())
        parts << letter;
    else
        return QString();
    return parts.join(QLatin1Char('+'));
}

void MainWindowQMLIntegrated::setGlobalHotkey()
{
    kdDebug() << "MainWindowQMLIntegrated::setGlobalHotkey";
    const QString text = globalHotkeyText();
    const bool enabled = !text.isEmpty();
    if (!isWindows7OrLater() || !m_taskBar)
        return;
    // With the hot key off, the old sequence stays set and only the disabling below takes effect.
    if (enabled)
        m_taskBar->setShortcut(QKeySequence::fromString(text, QKeySequence::NativeText));
    m_taskBar->setEnabled(enabled);
}

void MainWindowQMLIntegrated::toggleQuickAddWindow()
{
    kdDebug() << "MainWindowQMLIntegrated::toggleQuickAddWindow";
    if (m_quickAddInspector && m_quickAddInspector->isVisible())
        m_quickAddInspector->hide();
    else
        showQuickAddWindow();
}
