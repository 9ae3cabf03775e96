// Expanding the repeating tasks of a heavy user's database (300 templates,
// bench/ design notes) over the date spans the lists show: a week, a month
// and a year. Every task is expanded with KDHelper::repeatOccurrencesInTimespan.
//
// The dashboard's Overdue panel of six rows over a small database whose
// daily series (one, then ten) were missed for two years, built after a
// write as after any change: every missed day is overdue.

#include "bench/benchdatabase.h"
#include "bench/benchrun.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/listmodelrequest.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "platform/localzonecache.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <memory>
#include <random>

namespace {

// One input of the expansion. A null end means a series without an end date. The pattern is a kind
// letter (d, w, m or y), a two-digit interval and, except for daily ones, further fields separated
// by colons.
struct RepeatingTask
{
    QDateTime start;
    QDateTime end;
    QString pattern;
};

// Pads with a leading zero, so 5 gives "05" and 14 stays "14".
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// 300 templates with a fixed seed: a third daily, a third weekly, the rest
// monthly and yearly, intervals 1 to 14 (weekly 1 to 4), start dates spread
// from 2012 to mid-2026, one in eight with an end date.
QVector<RepeatingTask> makeTasks()
{
    // Every pick draws from this one sequence, so adding, removing or moving a draw changes the
    // tasks after it, and occurrence counts can no longer be compared with earlier runs.
    std::mt19937 rng(20260601u);
    const auto pick = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    const QDate earliest(2012, 1, 1);
    // Both bounds of pick are inclusive, so the last day of June 2026 can be drawn too. A series
    // can therefore start after the week that is measured.
    const int span = int(earliest.daysTo(QDate(2026, 6, 30)));

    QVector<RepeatingTask> tasks;
    tasks.reserve(300);
    for (int i = 0; i < 300; ++i) {
        RepeatingTask task;
        const QDate startDate = earliest.addDays(pick(0, span));
        task.start = QDateTime(startDate, QTime(pick(6, 20), pick(0, 3) * 15));
        // The end lies 30 to 6000 days after the start, so a series may be over long before the
        // measured windows.
        if (pick(0, 7) == 0)
            task.end = QDateTime(startDate.addDays(pick(30, 6000)), QTime(23, 59, 59));

        // Remainders 0 and 1 make daily patterns, 2 and 3 weekly, 4 monthly and 5 yearly: 100,
        // 100, 50 and 50 of the 300 tasks.
        const int kind = i % 6;
        if (kind < 2) {
            const int n = kind == 0 ? pick(1, 3) : pick(4, 14);
            task.pattern = QLatin1Char('d') + twoDigits(n);
        } else if (kind < 4) {
            // Seven flags, each set with a chance of one in three, for example "w02:0100100".
            QString flags;
            int set = 0;
            for (int d = 0; d < 7; ++d) {
                const bool on = pick(0, 2) == 0;
                set += on;
                flags += on ? QLatin1Char('1') : QLatin1Char('0');
            }
            // About 6 percent of the draws, (2/3)^7, set no flag at all; one is then forced, so
            // that a weekly pattern has at least one day.
            if (set == 0)
                flags[pick(0, 6)] = QLatin1Char('1');
            task.pattern = QLatin1Char('w') + twoDigits(pick(1, 4)) + QLatin1Char(':') + flags;
        } else if (kind == 4) {
            // The range of the last field depends on this one: 0 to 30 when it is 0, otherwise 0
            // to 6. With interval 3, c = 0 and dd = 14 the pattern is "m03:0:14".
            const int c = pick(0, 5);
            const int dd = c == 0 ? pick(0, 30) : pick(0, 6);
            task.pattern = QLatin1Char('m') + twoDigits(pick(1, 6)) + QLatin1Char(':')
                + QString::number(c) + QLatin1Char(':') + twoDigits(dd);
        } else {
            const int c = pick(0, 5);
            const int dd = c == 0 ? pick(0, 30) : pick(0, 6);
            task.pattern = QLatin1Char('y') + twoDigits(pick(1, 3)) + QLatin1Char(':')
                + QString::number(c) + QLatin1Char(':') + twoDigits(pick(0, 11))
                + QLatin1Char(':') + twoDigits(dd);
        }
        tasks.append(task);
    }
    return tasks;
}

const QVector<RepeatingTask> &tasks()
{
    // Built on the first call and shared by the week, month and year runs. expandOver calls this
    // ahead of its loop, which keeps the generation out of the measured time.
    static const QVector<RepeatingTask> all = makeTasks();
    return all;
}

void expandOver(benchmark::State &state, const QDate &first, const QDate &last)
{
    const QVector<RepeatingTask> &all = tasks();
    const QDateTime windowStart(first, QTime(0, 0));
    const QDateTime windowEnd(last, QTime(23, 59, 59));
    qint64 occurrences = 0;
    for (auto _ : state) {
        // Reset on each pass, so that the counter reports one pass and not the sum over all
        // iterations.
        occurrences = 0;
        for (const RepeatingTask &task : all) {
            const QList<QDateTime> list = KDHelper::repeatOccurrencesInTimespan(
                task.start, task.end, task.pattern, windowStart, windowEnd);
            occurrences += list.size();
            benchmark::DoNotOptimize(list);
        }
    }
    state.counters["tasks"] = all.size();
    state.counters["occurrences"] = double(occurrences);
    // The total over all iterations, as a rate and then inverted, gives seconds per occurrence:
    // 2,000 occurrences in 500 passes taking one second make one microsecond each.
    state.counters["time_per_occurrence"] = benchmark::Counter(
        double(occurrences) * double(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ExpandRepeatingTasks_Week(benchmark::State &state)
{
    expandOver(state, QDate(2026, 6, 1), QDate(2026, 6, 7));
}

void BM_ExpandRepeatingTasks_Month(benchmark::State &state)
{
    expandOver(state, QDate(2026, 6, 1), QDate(2026, 6, 30));
}

void BM_ExpandRepeatingTasks_Year(benchmark::State &state)
{
    expandOver(state, QDate(2026, 1, 1), QDate(2026, 12, 31));
}

// Counted from the day of the run, negative for the past, so the rows stay overdue whenever the
// benchmark is run.
QString storedDay(int days, int hour)
{
    return KDHelper::dateTimeToSQLString(QDateTime(QDate::currentDate().addDays(days), QTime(hour, 0)));
}

// Ten daily series started two years ago, never done, and twenty plain
// overdue tasks; a benchmark uses the first `series` of them.
bool fillMissedSeries(QSqlDatabase db)
{
    // After a failed statement ok stays false: the loops stop, nothing is committed and the caller
    // gets false.
    bool ok = db.transaction()
        && BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values ('P', 'Garden')"));
    for (int i = 0; ok && i < 10; ++i)
        ok = BenchDatabase::exec(db,
                                 QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, repeat, start_dt) "
                                                "values (?, ?, 'P', 'd01', ?)"),
                                 {QStringLiteral("daily %1").arg(i), QStringLiteral("Water the plants %1").arg(i),
                                  storedDay(-730, 6 + i)});
    for (int i = 0; ok && i < 20; ++i)
        ok = BenchDatabase::exec(db,
                                 QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, review_dt) "
                                                "values (?, ?, 'P', ?)"),
                                 {QStringLiteral("late %1").arg(i), QStringLiteral("late %1").arg(i),
                                  storedDay(-1 - i, 9)});
    return ok && db.commit();
}

void BM_OverduePanelOfMissedSeries(benchmark::State &state)
{
    const QSqlDatabase db = BenchDatabase::master(QStringLiteral("missed.tdb"), fillMissedSeries);
    const int series = int(state.range(0));
    // Writes all ten rows, not just the first ones, so the outcome doesn't depend on the series
    // count of a previous run on the same database.
    for (int i = 0; i < 10; ++i)
        BenchDatabase::exec(db, QStringLiteral("update aiitems set repeat = ? where uid = ?"),
                            {i < series ? QStringLiteral("d01") : QString(), QStringLiteral("daily %1").arg(i)});
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A write that leaves the data as it was, kept out of the measured time.
        BenchDatabase::exec(db, QStringLiteral("update aiprojects set name = name where uid = 'P'"));
        state.ResumeTiming();
        ListModelRequest request = BenchDatabase::openList(SpecialLists::InternalReviewOverdue);
        request.loadflag = ListKind::DashboardPanel;
        request.recentlyCompleted = false;
        request.limitRows = 6;
        // The model is also destroyed within the measured time, at the end of each pass.
        const std::unique_ptr<ActionModel> model(request.build(db));
        rows = model->rowCount();
    }
    state.counters["rows"] = rows;
    state.counters["series"] = series;
}

}

BENCHMARK(BM_OverduePanelOfMissedSeries)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandRepeatingTasks_Week)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandRepeatingTasks_Month)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandRepeatingTasks_Year)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchRun::isolate();
    QCoreApplication app(argc, argv);
    LocalZoneCache::install(&app);
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so whatever is left is a mistyped or foreign
    // argument and ends the run with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
