// Expanding the repeating tasks of a heavy user's database (300 templates,
// bench/ design notes) over the date spans the lists show: a week, a month
// and a year. Every task is expanded with KDHelper::repeatOccurrencesInTimespan.

#include "data/values/kdhelper.h"
#include "platform/localzonecache.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <random>

namespace {

struct RepeatingTask
{
    QDateTime start;
    QDateTime end;
    QString pattern;
};

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// 300 templates with a fixed seed: a third daily, a third weekly, the rest
// monthly and yearly, intervals 1 to 14 (weekly 1 to 4), start dates spread
// from 2012 to mid-2026, one in eight with an end date.
QVector<RepeatingTask> makeTasks()
{
    std::mt19937 rng(20260601u);
    const auto pick = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    const QDate earliest(2012, 1, 1);
    const int span = int(earliest.daysTo(QDate(2026, 6, 30)));

    QVector<RepeatingTask> tasks;
    tasks.reserve(300);
    for (int i = 0; i < 300; ++i) {
        RepeatingTask task;
        const QDate startDate = earliest.addDays(pick(0, span));
        task.start = QDateTime(startDate, QTime(pick(6, 20), pick(0, 3) * 15));
        if (pick(0, 7) == 0)
            task.end = QDateTime(startDate.addDays(pick(30, 6000)), QTime(23, 59, 59));

        const int kind = i % 6;
        if (kind < 2) {
            const int n = kind == 0 ? pick(1, 3) : pick(4, 14);
            task.pattern = QLatin1Char('d') + twoDigits(n);
        } else if (kind < 4) {
            QString flags;
            int set = 0;
            for (int d = 0; d < 7; ++d) {
                const bool on = pick(0, 2) == 0;
                set += on;
                flags += on ? QLatin1Char('1') : QLatin1Char('0');
            }
            if (set == 0)
                flags[pick(0, 6)] = QLatin1Char('1');
            task.pattern = QLatin1Char('w') + twoDigits(pick(1, 4)) + QLatin1Char(':') + flags;
        } else if (kind == 4) {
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

}

BENCHMARK(BM_ExpandRepeatingTasks_Week)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandRepeatingTasks_Month)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandRepeatingTasks_Year)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LocalZoneCache::install(&app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
