// The reminders over the heavy-user database (bench/heavydb.h, 50,000
// tasks): one registration, which builds today's Next Steps model and
// queues its events, under 100 ms, its model released (the resident memory
// after 100 registrations against after the first); a firing with 50
// events due, until all 50 pop-ups are shown, under 200 ms; and one step of
// the animation with ten pop-ups open, all ten moving and painted, under
// 16 ms. The clock is frozen, so the firing and the steps come when the
// benchmark moves it on.

#include "bench/heavylists.h"
#include "data/values/kdhelper.h"
#include "integration/reminders/kdloadremindersfromdatabase.h"
#include "integration/reminders/kdofficepopupwindow.h"
#include "integration/reminders/managerpopup.h"
#include "platform/fixedtaskbarlocator.h"
#include "platform/viewclock.h"

#include <QSettings>

#include <benchmark/benchmark.h>

namespace {
const QString kDueProject = QStringLiteral("BENCH REMINDERS");
const int kDue = 50;

QDateTime today(int hour, int minute)
{
    return QDateTime(QDate::currentDate(), QTime(hour, minute));
}

// The heavy-user database and 50 tasks due for review at 10:00 today.
bool fillWithDueTasks(QSqlDatabase db)
{
    if (!HeavyLists::fillHeavyUser(db)
        || !BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                {kDueProject, QStringLiteral("Reminders")}))
        return false;
    for (int i = 0; i < kDue; ++i) {
        if (!BenchDatabase::exec(db,
                                 QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, review_dt) "
                                                "values (?, ?, ?, ?)"),
                                 {QStringLiteral("BENCH REMINDER %1").arg(i), QStringLiteral("Reminder %1").arg(i),
                                  kDueProject, KDHelper::dateTimeToSQLString(today(10, 0))}))
            return false;
    }
    return true;
}

void closeAllPopups()
{
    for (KDOfficePopupWindow *popup : ManagerPopup::instance()->openPopups())
        popup->closePopup();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_RegisterNotifications(benchmark::State &state)
{
    BenchDatabase::master(QStringLiteral("reminders.tdb"), fillWithDueTasks);
    KDLoadRemindersFromDatabase scheduler;
    scheduler.registerNotifications();
    const qint64 first = BenchDatabase::residentBytes();
    int events = 0;
    for (auto _ : state) {
        scheduler.registerNotifications();
        events = scheduler.queue().size();
    }
    state.counters["events"] = events;
    state.counters["residentGrowthKiB"] = double(BenchDatabase::residentBytes() - first) / 1024;
}

void BM_FiringWithFiftyDue(benchmark::State &state)
{
    BenchDatabase::master(QStringLiteral("reminders.tdb"), fillWithDueTasks);
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ViewClock::freezeAt(today(9, 0).toUTC());
        KDLoadRemindersFromDatabase scheduler;
        scheduler.registerNotifications();
        state.ResumeTiming();
        ViewClock::advance(60 * 60 * 1000);
        QCoreApplication::sendPostedEvents();
        shown = ManagerPopup::instance()->openPopups().size();
        state.PauseTiming();
        closeAllPopups();
        ViewClock::release();
        state.ResumeTiming();
    }
    state.counters["shown"] = shown;
}

void BM_AnimationStepWithTenOpen(benchmark::State &state)
{
    ViewClock::freezeAt(today(9, 0).toUTC());
    QList<KDOfficePopupWindow *> popups;
    for (auto _ : state) {
        state.PauseTiming();
        closeAllPopups();
        for (int i = 0; i < 10; ++i)
            popups << KDOfficePopupWindow::showPopup(QIcon(), QStringLiteral("Reminder"), QStringLiteral("Garden"),
                                                     QStringLiteral("Bring the seeds."), -1, true);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        ViewClock::advance(16);
        for (KDOfficePopupWindow *popup : popups)
            popup->repaint();
        state.PauseTiming();
        popups.clear();
        state.ResumeTiming();
    }
    closeAllPopups();
    ViewClock::release();
}
}

BENCHMARK(BM_RegisterNotifications)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_FiringWithFiftyDue)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_AnimationStepWithTenOpen)->Unit(benchmark::kMillisecond)->Iterations(50);

// In the run's own folders: pop-ups stay until closed.
void prepare()
{
    TaskbarLocator::setInstance(new FixedTaskbarLocator(QRect(0, 0, 1920, 1040), QRect(0, 1040, 1920, 40)));
    QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"))
        .setValue(QStringLiteral("notificationOnScreenTime"), 0);
}

int main(int argc, char **argv)
{
    return HeavyLists::runGuiBenchmarks(argc, argv, prepare, "xcb");
}
